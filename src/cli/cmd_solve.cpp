// kettavolo-cli solve: solves puzzles of a collection file from their numbers
// alone, exactly as automatic solving does, and writes each solved puzzle with
// its solution as a collection line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "cli/cli_commands.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/text_file.h"
#include "solver/check/solution_check.h"
#include "solver/solve_driver.h"

namespace ketta::cli {

namespace {

int solveUsage() {
    std::cerr << "usage: kettavolo-cli solve FILE [FROM [TO]] [--out OUT]\n";
    return 2;
}

// A link between two nodes with no cell between them leaves no mark in a
// collection line.
bool hasSideBySideLink(const PuzzleState& state) {
    for (const LinkEntry& entry : state.SolLinks) {
        if (entry.kind == KindNone) continue;
        const int dr = std::abs(state.rowOf(entry.a) - state.rowOf(entry.b));
        const int dc = std::abs(state.colOf(entry.a) - state.colOf(entry.b));
        if (dr + dc == 1) return true;
    }
    return false;
}

// Solves the puzzle of one line; true when a valid solution was found.
bool solveLine(const std::string& line, PuzzleState& state, SolverState& solver,
               std::string& reason) {
    ParsedPuzzle parsed;
    if (!ParsePuzzleLine(line, parsed, reason)) return false;
    ApplyParsedPuzzle(state, parsed);
    // Only the numbers count: whatever solution the line carries is ignored.
    state.SolLinks.clear();
    state.OrigGrid.fill(-1);
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c)
            if (state.NumGrid(r, c) > 0) state.OrigGrid(r, c) = state.NumGrid(r, c);
    JobHooks hooks;
    int limit = 0, failed = 1, bad = 1;
    SolvePuzzle(state, solver, limit, failed, hooks);
    CheckSolutionCounts(state, bad);
    return failed == 0 && bad == 0;
}

}  // namespace

int cmdSolve(const Args& args) {
    std::vector<std::string> positional;
    std::string outPath;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out") {
            if (i + 1 >= args.size()) return solveUsage();
            outPath = args[++i];
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.empty() || positional.size() > 3) return solveUsage();
    std::vector<std::string> lines;
    if (!ReadLines(positional[0], lines)) {
        std::cerr << "kettavolo-cli: cannot read " << positional[0] << "\n";
        return 1;
    }
    const long long count = static_cast<long long>(lines.size());
    long long from = 1, to = count;
    if (positional.size() >= 2 && !parseInt(positional[1], from)) return solveUsage();
    if (positional.size() == 3 && !parseInt(positional[2], to)) return solveUsage();
    if (from < 1 || to < from || to > count) {
        std::cerr << "kettavolo-cli: " << positional[0] << " holds puzzles 1 to " << count
                  << "; no puzzles " << from << " to " << to << "\n";
        return 2;
    }

    int solved = 0;
    std::chrono::steady_clock::duration spent{};
    // One state for every line, as the program keeps one.
    PuzzleState state;
    SolverState solver;
    for (long long n = from; n <= to; ++n) {
        std::string reason;
        const auto start = std::chrono::steady_clock::now();
        const bool ok = solveLine(lines[n - 1], state, solver, reason);
        spent += std::chrono::steady_clock::now() - start;
        if (!reason.empty()) std::cerr << "puzzle " << n << ": cannot read: " << reason << "\n";
        if (!ok) {
            std::cerr << "puzzle " << n << ": unable to solve\n";
            continue;
        }
        ++solved;
        if (hasSideBySideLink(state))
            std::cerr << "puzzle " << n
                      << ": the solution links side-by-side nodes, which a collection line "
                         "cannot show\n";
        if (outPath.empty()) {
            std::cout << FormatPuzzleLine(state) << "\r\n";
        } else if (!WritePuzzle(state, outPath, 1)) {
            std::cerr << "kettavolo-cli: cannot write " << outPath << "\n";
            return 1;
        }
    }
    std::cout.flush();
    const double ms = std::chrono::duration<double, std::milli>(spent).count();
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", ms);
    std::cerr << "solved " << solved << " of " << (to - from + 1) << " puzzles in " << time
              << " ms\n";
    return solved == to - from + 1 ? 0 : 1;
}

}  // namespace ketta::cli
