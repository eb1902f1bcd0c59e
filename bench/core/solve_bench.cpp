// Time to solve one puzzle from its numbers, as automatic solving does (limit
// 0), over sets of puzzles: each repetition solves the next puzzle of the set,
// so the median reported is the median over the puzzles of the set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "packed_puzzles.h"
#include "puzzle/budget_hooks.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "solver/solve_driver.h"
#include "solver/solver_state.h"

namespace {

using namespace ketta;

// The puzzles of a file, parsed once; at most `limit` lines.
const std::vector<ParsedPuzzle>& puzzleSet(const std::string& path, size_t limit) {
    static std::map<std::string, std::vector<ParsedPuzzle>> sets;
    auto found = sets.find(path);
    if (found != sets.end()) return found->second;
    std::vector<std::string> lines;
    ReadLines(path, lines);
    std::vector<ParsedPuzzle> puzzles;
    for (const std::string& line : lines) {
        if (puzzles.size() == limit) break;
        ParsedPuzzle parsed;
        std::string reason;
        if (ParsePuzzleLine(line, parsed, reason)) puzzles.push_back(parsed);
    }
    return sets.emplace(path, std::move(puzzles)).first->second;
}

// Packed puzzles of rows x cols (every cell a node), grown from a fixed seed,
// so that every run measures the same ones.
const std::vector<ParsedPuzzle>& packedSet(int rows, int cols, int count, unsigned seed = 0) {
    static std::map<std::string, std::vector<ParsedPuzzle>> sets;
    const std::string key =
        std::to_string(rows) + "x" + std::to_string(cols) + "/" + std::to_string(seed);
    auto found = sets.find(key);
    if (found != sets.end()) return found->second;
    Random random(seed != 0 ? seed : 4242u + rows);
    std::vector<ParsedPuzzle> puzzles;
    for (int i = 0; i < count; ++i) {
        ParsedPuzzle parsed;
        std::string reason;
        if (ParsePuzzleLine(testing::packedPuzzleLine(rows, cols, random), parsed, reason))
            puzzles.push_back(parsed);
    }
    return sets.emplace(key, std::move(puzzles)).first->second;
}

void solveEach(benchmark::State& bench, const std::string& name,
               const std::vector<ParsedPuzzle>& puzzles) {
    static std::map<std::string, size_t> next;
    // The program keeps one state for every puzzle it solves.
    static PuzzleState state;
    static SolverState solver;
    JobHooks hooks;
    int unsolved = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        const ParsedPuzzle& puzzle = puzzles[next[name]++ % puzzles.size()];
        ApplyParsedPuzzle(state, puzzle);
        state.SolLinks.clear();
        bench.ResumeTiming();
        int solveLimit = 0, failed = 0;
        SolvePuzzle(state, solver, solveLimit, failed, hooks);
        unsolved += failed;
    }
    bench.counters["unsolved"] = unsolved;
}

void solveSet(benchmark::State& bench, const std::string& path, size_t limit) {
    solveEach(bench, path, puzzleSet(path, limit));
}

const std::string kData = KETTA_TESTDATA;

void BM_Solve7x7(benchmark::State& s) {
    solveSet(s, kData + "/ordinary-07x07.txt", 1000);
}
void BM_Solve15x15(benchmark::State& s) {
    solveSet(s, kData + "/ordinary-15x15.txt", 1000);
}
void BM_Solve25x25(benchmark::State& s) {
    solveSet(s, kData + "/ordinary-25x25.txt", 1000);
}
void BM_SolveShipped(benchmark::State& s) {
    solveSet(s, std::string(KETTA_SOURCE_DIR) + "/data/puzzles.txt", 1000);
}
void BM_SolveCoelho16(benchmark::State& s) {
    solveSet(s, kData + "/coelho-16x16-100.txt", 1000);
}
void BM_SolveCoelho24(benchmark::State& s) {
    solveSet(s, kData + "/coelho-24x24-200.txt", 1000);
}

// Packed grids: the numbers reach far, no crossing helps.
void BM_SolvePacked10(benchmark::State& s) {
    solveEach(s, "packed10", packedSet(10, 10, 40));
}
void BM_SolvePacked15(benchmark::State& s) {
    solveEach(s, "packed15", packedSet(15, 15, 40));
}
void BM_SolvePacked20(benchmark::State& s) {
    solveEach(s, "packed20", packedSet(20, 20, 20));
}
// The 25 x 25 packed grids of the solver's tests (seed 31): the max over the
// repetitions is the slowest puzzle.
void BM_SolvePacked25(benchmark::State& s) {
    solveEach(s, "packed25", packedSet(25, 25, 200, 31));
}

// Each puzzle of the set with a budget of a second, so that the ones beyond
// it (some for minutes) show as gave-up and the set ends in reasonable time.
void solveWithBudget(benchmark::State& bench, const std::string& path) {
    static std::map<std::string, size_t> next;
    static PuzzleState state;
    static SolverState solver;
    const std::vector<ParsedPuzzle>& puzzles = puzzleSet(path, 100000);
    int unsolved = 0, gaveUp = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        ApplyParsedPuzzle(state, puzzles[next[path]++ % puzzles.size()]);
        state.SolLinks.clear();
        bench.ResumeTiming();
        BudgetHooks hooks(state, std::chrono::steady_clock::now(), 1000);
        int solveLimit = 0, failed = 0;
        SolvePuzzle(state, solver, solveLimit, failed, hooks);
        unsolved += failed;
        gaveUp += hooks.expired() ? 1 : 0;
    }
    bench.counters["unsolved"] = unsolved;
    bench.counters["gave_up"] = gaveUp;
}

// Crowded 10 x 10 numbers the fuzzer found slow: a third of them have
// solutions, the rest none, and LinkSat takes most of the time proving a
// trial or a whole puzzle impossible; a third of them run past the budget.
void BM_SolveFuzzed10(benchmark::State& bench) {
    solveWithBudget(bench, kData + "/fuzzed-10x10.txt");
}

// Dense random puzzles (kettavolo-cli dense 3000 --seed 29): 12 to 25 a side,
// 30 % to 75 % of the cells nodes, side-by-side nodes, every one solvable. The
// whole set, and its ten slowest puzzles alone.
void BM_SolveDenseRandom(benchmark::State& bench) {
    solveWithBudget(bench, kData + "/dense-random-3000.txt");
}
void BM_SolveDenseRandomSlowest(benchmark::State& bench) {
    solveWithBudget(bench, kData + "/dense-random-slow.txt");
}
// Two of 10,000 more (kettavolo-cli dense 10000 --seed 4242, puzzles 4792 and
// 7819) whose searches each meet one "no" that neither LinkSat proves within
// a second; the counter finds their solutions at once.
void BM_SolveDenseRandomUnsettled(benchmark::State& bench) {
    solveWithBudget(bench, kData + "/dense-random-unsettled.txt");
}

// The slowest repetition, that is the slowest puzzle of a set.
double slowest(const std::vector<double>& times) {
    return *std::max_element(times.begin(), times.end());
}

#define SET_BENCHMARK(name, count)          \
    BENCHMARK(name)                         \
        ->Iterations(1)                     \
        ->Repetitions(count)                \
        ->ReportAggregatesOnly(true)        \
        ->ComputeStatistics("max", slowest) \
        ->Unit(benchmark::kMillisecond)

SET_BENCHMARK(BM_Solve7x7, 40);
SET_BENCHMARK(BM_Solve15x15, 40);
SET_BENCHMARK(BM_Solve25x25, 40);
SET_BENCHMARK(BM_SolveShipped, 200);
SET_BENCHMARK(BM_SolveCoelho16, 360);
SET_BENCHMARK(BM_SolveCoelho24, 360);
SET_BENCHMARK(BM_SolvePacked10, 40);
SET_BENCHMARK(BM_SolvePacked15, 40);
SET_BENCHMARK(BM_SolvePacked20, 20);
SET_BENCHMARK(BM_SolvePacked25, 200);
SET_BENCHMARK(BM_SolveFuzzed10, 31);
SET_BENCHMARK(BM_SolveDenseRandom, 3000);
SET_BENCHMARK(BM_SolveDenseRandomSlowest, 10);
SET_BENCHMARK(BM_SolveDenseRandomUnsettled, 2);

}  // namespace
