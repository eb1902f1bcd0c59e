// kettavolo-cli solve: solves puzzles of a collection file from their numbers
// alone, exactly as automatic solving does, and writes each solved puzzle with
// its solution as a collection line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "cli/cli_commands.h"
#include "cli/ordered_jobs.h"
#include "puzzle/budget_hooks.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/text_file.h"
#include "solver/check/solution_check.h"
#include "solver/solve_driver.h"

namespace ketta::cli {

namespace {

enum class Result { Solved, Unsolvable, GaveUp };

// Solves the puzzle of one line within maxMs (0: no limit) counted from start.
// parsed is the job's own, kept so that its storage serves every line.
Result solveLine(const std::string& line, PuzzleState& state, SolverState& solver,
                 ParsedPuzzle& parsed, std::chrono::steady_clock::time_point start, long long maxMs,
                 std::string& reason) {
    // Only the numbers count: whatever solution the line carries is ignored.
    // The reader gives every cell a node's number or -1, so the OrigGrid the
    // state gets from it already holds the numbers alone.
    if (!ParsePuzzleNumbers(line, parsed, reason)) return Result::Unsolvable;
    ApplyParsedPuzzle(state, parsed);
    BudgetHooks hooks(state, start, maxMs);
    int limit = 0, failed = 1, bad = 1;
    SolvePuzzle(state, solver, limit, failed, hooks);
    CheckSolutionCounts(state, bad);
    if (failed == 0 && bad == 0) return Result::Solved;
    return hooks.expired() ? Result::GaveUp : Result::Unsolvable;
}

}  // namespace

int cmdSolve(const ParsedArgs& args) {
    const std::vector<std::string>& positional = args.positional;
    const std::string outPath = args.has("--out") ? *args.value("--out") : std::string();
    long long maxMs = DefaultMaxMs;
    long long jobs = DefaultJobs();
    if (!intOption(args, "--jobs", 1, 1024, jobs))
        return UsageError("solve", "--jobs takes a number from 1 to 1024");
    if (!intOption(args, "--max-ms", 0, 999999999999LL, maxMs))
        return UsageError("solve", "--max-ms takes a number of 0 or more");
    if (positional.empty() || positional.size() > 3) return UsageError("solve");
    std::vector<std::string> lines;
    if (!checkReadable(positional[0])) return 1;
    if (!ReadLines(positional[0], lines)) {
        std::cerr << "kettavolo-cli: cannot read " << positional[0] << "\n";
        return 1;
    }
    const long long count = static_cast<long long>(lines.size());
    if (count == 0) {
        std::cerr << "kettavolo-cli: " << positional[0] << " holds no puzzles\n";
        return 1;
    }
    long long from = 1, to = count;
    if (!parseRange(positional, count, from, to)) return UsageError("solve");
    if (!rangeFits(positional[0], count, from, to)) return 2;

    // Each puzzle is solved on its own state, so N jobs write exactly what one does.
    struct Solved {
        Result result = Result::Unsolvable;
        std::string reason;
        std::string line;
        bool sideBySide = false;
        std::chrono::steady_clock::duration spent{};
    };
    auto make = [&](long long i) {
        // One state a job, kept from puzzle to puzzle as the program keeps one.
        thread_local PuzzleState state;
        thread_local SolverState solver;
        thread_local ParsedPuzzle parsed;
        Solved out;
        const auto start = std::chrono::steady_clock::now();
        out.result = solveLine(lines[static_cast<size_t>(from + i - 2)], state, solver, parsed,
                               start, maxMs, out.reason);
        out.spent = std::chrono::steady_clock::now() - start;
        if (out.result == Result::Solved) {
            out.sideBySide = LinksSideBySideNodes(state);
            out.line = FormatPuzzleLine(state);
        }
        return out;
    };
    long long solved = 0, gaveUp = 0;
    bool writeFailed = false;
    std::chrono::steady_clock::duration spent{};
    LineAppender appender(outPath);  // opened at the first line
    auto take = [&](long long i, Solved& out) {
        const long long n = from + i - 1;
        spent += out.spent;
        if (!out.reason.empty())
            std::cerr << "puzzle " << n << ": cannot read: " << out.reason << "\n";
        if (out.result == Result::GaveUp) {
            std::cerr << "puzzle " << n << ": gave up after " << maxMs << " ms\n";
            ++gaveUp;
            return true;
        }
        if (out.result == Result::Unsolvable) {
            std::cerr << "puzzle " << n << ": unable to solve\n";
            return true;
        }
        ++solved;
        if (out.sideBySide)
            std::cerr << "puzzle " << n
                      << ": the solution links side-by-side nodes, which a collection line "
                         "cannot show\n";
        if (outPath.empty()) {
            std::cout << out.line << "\r\n";
        } else if (!appender.append(out.line)) {
            std::cerr << "kettavolo-cli: cannot write " << outPath << "\n";
            writeFailed = true;
            return false;
        }
        return true;
    };
    const long long asked = to - from + 1;
    RunInOrder<Solved>(static_cast<int>(std::min(jobs, asked)), asked, make, take);
    if (writeFailed) return 1;
    std::cout.flush();
    const double ms = std::chrono::duration<double, std::milli>(spent).count();
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", ms);
    const long long unsolvable = asked - solved - gaveUp;
    std::cerr << "solved " << solved << " of " << asked << " puzzles in " << time << " ms";
    if (solved < asked) std::cerr << " (" << unsolvable << " unsolvable, " << gaveUp << " gave up)";
    std::cerr << "\n";
    // The puzzles that have no solution outweigh those that merely took too long.
    if (unsolvable > 0) return 1;
    return gaveUp > 0 ? 3 : 0;
}

}  // namespace ketta::cli
