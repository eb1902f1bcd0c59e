// Time to create one puzzle, at three sizes. Each repetition creates one
// puzzle from a generator that runs on across repetitions, so the median
// reported is the median over that many different puzzles. The counters say
// how many trees were grown per kept puzzle and why the others were dropped.
#include <benchmark/benchmark.h>

#include <map>

#include "generator/generator.h"
#include "generator/grow.h"
#include "puzzle/job_hooks.h"
#include "solver/solve_driver.h"

namespace {

using ketta::CreateStats;
using ketta::JobHooks;
using ketta::PuzzleState;
using ketta::Random;

constexpr int kPuzzlesPerSize = 201;

Random& randomFor(int side) {
    static std::map<int, Random> randoms;
    return randoms.try_emplace(side, 20261218u + side).first->second;
}

void BM_CreatePuzzle(benchmark::State& bench) {
    const int side = static_cast<int>(bench.range(0));
    PuzzleState state;
    state.PuzRows = state.PuzCols = side;
    JobHooks hooks;
    CreateStats stats;
    int failed = 0;
    for (auto _ : bench) failed += ketta::CreatePuzzle(state, randomFor(side), hooks, &stats);
    bench.counters["attempts"] =
        benchmark::Counter(stats.attempts, benchmark::Counter::kAvgIterations);
    bench.counters["failed"] = benchmark::Counter(failed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CreatePuzzle)
    ->Arg(7)
    ->Arg(15)
    ->Arg(25)
    ->Iterations(1)
    ->Repetitions(kPuzzlesPerSize)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Growing alone, without the solve, for comparison with the whole creation.
void BM_GrowTree(benchmark::State& bench) {
    const int side = static_cast<int>(bench.range(0));
    PuzzleState state;
    state.PuzRows = state.PuzCols = side;
    ketta::PrepareEmptyGrid(state);
    ketta::GrowState grow;
    JobHooks hooks;
    Random random(3);
    for (auto _ : bench) {
        ketta::GrowTree(state, grow, random, hooks);
        benchmark::DoNotOptimize(grow.GenNumbers);
    }
}
BENCHMARK(BM_GrowTree)->Arg(7)->Arg(15)->Arg(25)->Unit(benchmark::kMicrosecond);

// Why grown trees are dropped: the rules left more nodes open than the limit
// allows (the same puzzle solves without a limit), or the solver could not
// finish it at all. Not a timing: every rejection is solved a second time.
void BM_CreateRejections(benchmark::State& bench) {
    const int side = static_cast<int>(bench.range(0));
    PuzzleState state;
    state.PuzRows = state.PuzCols = side;
    JobHooks hooks;
    Random random(7u + side);
    long limitRejects = 0, solverRejects = 0, attempts = 0;
    ketta::SolverState solver;
    auto solveWith = [&solver](PuzzleState& puzzle, JobHooks& h, int limit) {
        int failed = 0;
        ketta::SolvePuzzle(puzzle, solver, limit, failed, h);
        return failed;
    };
    const ketta::PuzzleSolver solve = [&](PuzzleState& puzzle, JobHooks& h, int limit) {
        ++attempts;
        PuzzleState copy = puzzle;
        const int failed = solveWith(puzzle, h, limit);
        if (failed != 0) {
            if (solveWith(copy, h, 0) == 0)
                ++limitRejects;
            else
                ++solverRejects;
        }
        return failed;
    };
    for (auto _ : bench) ketta::CreatePuzzle(state, random, hooks, solve);
    using C = benchmark::Counter;
    bench.counters["attempts"] = C(static_cast<double>(attempts), C::kAvgIterations);
    bench.counters["limit_rejects"] = C(static_cast<double>(limitRejects), C::kAvgIterations);
    bench.counters["solver_rejects"] = C(static_cast<double>(solverRejects), C::kAvgIterations);
}
BENCHMARK(BM_CreateRejections)
    ->Arg(7)
    ->Arg(15)
    ->Arg(25)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
