/*
 * Turns command-line text into numbers and runs count and read. parseInt does the strict parsing
 * and intOption adds an option's range. Both commands check their arguments before they open the
 * file, and return 0 when done or 1 when the file or puzzle cannot be read.
 */
#include <iostream>

#include "cli/cli_commands.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_writer.h"

namespace ketta::cli {

bool parseInt(const std::string& text, long long& out) {
    // At most 12 characters keep the value far inside long long, so std::stoll below cannot
    // overflow. A lone "-" and "+5" are refused.
    if (text.empty() || text.size() > 12) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return false;
    out = std::stoll(text);
    return true;
}

bool intOption(const ParsedArgs& args, const std::string& name, long long low, long long high,
               long long& out) {
    const std::string* text = args.value(name);
    // An absent option is no error: out keeps the default the caller put there.
    if (text == nullptr) return true;
    long long value = 0;
    if (!parseInt(*text, value) || value < low || value > high) return false;
    out = value;
    return true;
}

int cmdCount(const ParsedArgs& given) {
    const Args& args = given.positional;
    if (args.size() != 1) return UsageError("count");
    if (!checkReadable(args[0])) return 1;
    std::cout << CountPuzzles(args[0]) << "\n";
    return 0;
}

bool readPuzzleOrSay(PuzzleState& state, const std::string& file, int n) {
    const ReadOutcome outcome = ReadPuzzle(state, file, n);
    if (outcome.result == 0) return true;
    if (outcome.notFound)
        std::cerr << outcome.message << "\n";
    else
        std::cerr << "cannot read puzzle " << n << " of " << file << ": " << outcome.reason << "\n";
    return false;
}

int cmdRead(const ParsedArgs& given) {
    const Args& args = given.positional;
    long long n = 0;
    // Twelve characters can exceed an int, as 3000000000 does, so the range is checked before the
    // cast below.
    if (args.size() != 2 || !parseInt(args[1], n) || n < -2147483647LL || n > 2147483647LL)
        return UsageError("read");
    PuzzleState state;
    if (!readPuzzleOrSay(state, args[0], static_cast<int>(n))) return 1;
    std::cout << FormatPuzzleLine(state) << "\r\n";
    return 0;
}

}  // namespace ketta::cli
