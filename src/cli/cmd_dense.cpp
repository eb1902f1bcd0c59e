// kettavolo-cli dense: crowded random puzzles (generator/dense_family.h) as
// collection lines, for growing the stress sets of the solver. Puzzle i of a
// run comes from a seed of its own, so a set can be grown further or any of
// its puzzles made again alone.
#include <iostream>

#include "cli/cli_commands.h"
#include "generator/dense_family.h"

namespace ketta::cli {

int cmdDense(const ParsedArgs& args) {
    long long count = 0;
    if (args.positional.size() != 1 || !parseInt(args.positional[0], count) || count < 1)
        return UsageError("dense", "COUNT takes a number of 1 or more");
    std::uint64_t seed = 1;
    const std::string* seedText = args.value("--seed");
    if (seedText != nullptr && !parseSeed(*seedText, seed))
        return UsageError("dense", "--seed takes a whole number of 0 or more");
    for (long long i = 1; i <= count; ++i)
        std::cout << DensePuzzleLine(MakeDensePuzzle(PuzzleSeed(seed, i))) << "\r\n";
    return 0;
}

}  // namespace ketta::cli
