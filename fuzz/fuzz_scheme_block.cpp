// Feeds arbitrary bytes to the colour scheme reader, looking up the block
// named by the first line, and, when it reads, writes the block, reads it
// back and compares the colours. The text itself need not come back: colour
// lines are read leniently (fractions, blanks, extra parts, parts out of
// range are held within 0..255), so only the colours are what must be kept.
// Parts are held within range as they are read, before slots 3 and 5 are
// derived from slots 2 and 4, so every slot comes back, derived ones too.
// Built with the sanitizers, a part near the integer limit that overflows in
// the derivation stops the run.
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

Colours readBack(const std::string& name, const Colours& colours) {
    const auto written =
        ketta::fuzz::splitLines(ketta::fuzz::joinLines(ketta::FormatSchemeBlock(name, colours)));
    Colours again{};
    if (!ketta::ReadSchemeBlock(written, name, again)) std::abort();
    return again;
}

bool sameSlots(const Colours& a, const Colours& b) {
    for (int slot = 0; slot < ketta::SchemeSlotsRead; ++slot)
        if (a[slot] != b[slot]) return false;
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
    if (!sameSlots(first, readBack(name, first))) std::abort();
    return 0;
}
