// Feeds arbitrary bytes to the colour scheme reader, looking up the block
// named by the first line, and, when it reads, writes the block, reads it
// back and compares the colours. The text itself need not come back: colour
// lines are read leniently (fractions, blanks, extra parts, parts out of
// range are held within 0..255), so only the colours are what must be kept.
// Slots 3 and 5 are derived from the parts of slots 2 and 4 as written, before
// they are held within range, so they come back only when those parts were in
// range; once written, a block reads back exactly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/scheme_block.h"
#include "fuzz_lines.h"

namespace {

using Colours = std::array<ketta::Colour, 14>;

bool partsInRange(const std::string& line) {
    int r = 0, g = 0, b = 0;
    if (!ketta::ParseSchemeColourLine(line, r, g, b)) return false;
    for (int part : {r, g, b})
        if (part < 0 || part > 255) return false;
    return true;
}

Colours readBack(const std::string& name, const Colours& colours) {
    const auto written =
        ketta::fuzz::splitLines(ketta::fuzz::joinLines(ketta::FormatSchemeBlock(name, colours)));
    Colours again{};
    if (!ketta::ReadSchemeBlock(written, name, again)) std::abort();
    return again;
}

bool sameSlots(const Colours& a, const Colours& b, bool withDerived) {
    for (int slot = 0; slot < ketta::SchemeSlotsRead; ++slot)
        if ((withDerived || (slot != 3 && slot != 5)) && a[slot] != b[slot]) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = ketta::fuzz::linesOf(data, size);
    if (lines.empty()) return 0;
    ketta::SchemeNamesIn(lines);
    // The name is the first line, so the block's slot n is line n + 1.
    const std::string& name = lines.front();
    Colours first{};
    if (!ketta::ReadSchemeBlock(lines, name, first)) return 0;
    const Colours second = readBack(name, first);
    if (!sameSlots(first, second, false)) std::abort();
    if (partsInRange(lines[3]) && first[3] != second[3]) std::abort();
    if (partsInRange(lines[5]) && first[5] != second[5]) std::abort();
    if (!sameSlots(readBack(name, second), second, true)) std::abort();
    return 0;
}
