// Feeds arbitrary bytes to the configuration file reader and, when they read,
// writes the values, reads them back and compares. Every number and the
// puzzle file come back exactly. The scheme name is read as a field (blanks
// around it dropped, a comma ends it, quotes allow both) but written as it
// is, so a name with a comma or outer blanks, which only a quoted field can
// give, comes back shortened; the second write then reads back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/cfg_lines.h"
#include "fuzz_lines.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool nameSurvivesWriting(const std::string& name) {
    if (name.find(',') != std::string::npos) return false;
    return name.empty() || (!isBlank(name.front()) && !isBlank(name.back()));
}

ketta::CfgValues readBack(const ketta::CfgValues& values) {
    ketta::CfgValues again;
    const auto written = ketta::fuzz::splitLines(ketta::fuzz::joinLines(FormatCfgLines(values)));
    if (!ketta::ParseCfgLines(written, again)) std::abort();
    return again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ketta::CfgValues first;
    if (!ketta::ParseCfgLines(ketta::fuzz::linesOf(data, size), first)) return 0;
    const ketta::CfgValues second = readBack(first);
    ketta::CfgValues expected = first;
    if (!nameSurvivesWriting(first.SchemeFile)) expected.SchemeFile = second.SchemeFile;
    if (!(second == expected)) std::abort();
    if (!(readBack(second) == second)) std::abort();
    return 0;
}
