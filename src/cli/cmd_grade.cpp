// kettavolo-cli grade: for each puzzle of a collection file, how many
// solutions its numbers have (one, or two or more) and, with one, how hard it
// is.
#include <array>
#include <chrono>
#include <iostream>

#include "cli/cli_commands.h"
#include "generator/grade.h"
#include "puzzle/budget_hooks.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "solver/count/solution_count.h"

namespace ketta::cli {

// With 20 puzzles, "FILE 5" gives 5 to 20 and "FILE 5 8" gives 5 to 8. Only the number format is
// checked here; rangeFits checks the limits, and the caller has already refused more than three
// words.
bool parseRange(const Args& positional, long long count, long long& from, long long& to) {
    from = 1;
    to = count;
    if (positional.size() >= 2 && !parseInt(positional[1], from)) return false;
    if (positional.size() == 3 && !parseInt(positional[2], to)) return false;
    return true;
}

bool rangeFits(const std::string& file, long long count, long long from, long long to) {
    // An empty file has count 0, so its default range of 1 to 0 fails at to >= from.
    if (from >= 1 && to >= from && to <= count) return true;
    std::cerr << "kettavolo-cli: " << file << " holds puzzles 1 to " << count << "; no puzzles "
              << from << " to " << to << "\n";
    return false;
}

int cmdGrade(const ParsedArgs& given) {
    const Args& args = given.positional;
    long long maxMs = DefaultMaxMs;
    if (!intOption(given, "--max-ms", 0, 999999999999LL, maxMs))
        return UsageError("grade", "--max-ms takes a number of 0 or more");
    if (args.empty() || args.size() > 3) return UsageError("grade");
    std::vector<std::string> lines;
    if (!ReadLines(args[0], lines)) {
        std::cerr << "kettavolo-cli: cannot read " << args[0] << "\n";
        return 1;
    }
    long long from = 1, to = 1;
    const long long count = static_cast<long long>(lines.size());
    if (!parseRange(args, count, from, to)) return UsageError("grade");
    // Must pass before the loop, which uses n - 1 as an index into lines without a check of its
    // own.
    if (!rangeFits(args[0], count, from, to)) return 2;

    // Levels count from 1 in the summary, hence the extra slot; slot 0 is not printed.
    std::array<int, GradeLevelCount + 1> perGrade{};
    int unique = 0, several = 0, none = 0, unread = 0, gaveUp = 0;
    SolutionCounter counter;
    for (long long n = from; n <= to; ++n) {
        ParsedPuzzle parsed;
        std::string reason;
        if (!ParsePuzzleLine(lines[n - 1], parsed, reason)) {
            std::cout << "puzzle " << n << ": cannot read: " << reason << "\n";
            ++unread;
            continue;
        }
        PuzzleState state;
        ApplyParsedPuzzle(state, parsed);
        // New hooks for each puzzle start a new deadline, so a slow puzzle takes no time from the
        // next. They hold a reference to state, which therefore has to be declared first.
        BudgetHooks hooks(state, std::chrono::steady_clock::now(), maxMs);
        const GradeAnswer answer = GradeNumbers(state, hooks, counter);
        // Tested before the number of solutions, which means something only when the count was
        // decided.
        if (!answer.decided) {
            std::cerr << "puzzle " << n << ": gave up after " << maxMs << " ms\n";
            ++gaveUp;
            continue;
        }
        if (answer.solutions == 0) {
            std::cout << "puzzle " << n << ": no solution\n";
            ++none;
            continue;
        }
        if (answer.solutions >= 2) {
            // No grade: the reasoning can never finish such a puzzle.
            std::cout << "puzzle " << n << ": 2 or more solutions\n";
            ++several;
            continue;
        }
        ++perGrade[static_cast<int>(answer.level)];
        ++unique;
        std::cout << "puzzle " << n << ": 1 solution, " << GradeName(answer.level) << "\n";
    }
    // The total is the size of the range, so it includes unreadable puzzles and those given up: 3
    // to 7 reports 5.
    std::cout << "graded " << (to - from + 1) << " puzzles: " << unique << " with 1 solution, "
              << several << " with 2 or more, " << none << " with none";
    if (unread > 0) std::cout << ", " << unread << " unreadable";
    if (gaveUp > 0) std::cout << ", " << gaveUp << " gave up";
    std::cout << "; ";
    for (int level = 1; level <= GradeLevelCount; ++level)
        std::cout << (level > 1 ? ", " : "") << GradeName(static_cast<GradeLevel>(level)) << " "
                  << perGrade[level];
    std::cout << "\n";
    // As with solve, the puzzles that cannot be graded outweigh the slow ones.
    if (none > 0 || unread > 0) return 1;
    // Reached only when every puzzle was readable and none lacked a solution. One unreadable
    // puzzle and two given up return 1, the two alone return 3, and puzzles with several solutions
    // leave the code at 0.
    return gaveUp > 0 ? 3 : 0;
}

}  // namespace ketta::cli
