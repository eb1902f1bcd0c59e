// Time to create one puzzle with one solution, per size and grade, and to
// decide whether a created puzzle has one solution. Each repetition makes or
// counts a different puzzle, so the median reported is over that many
// puzzles; one core, the same seeds on every run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "generator/unique.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "solver/count/solution_count.h"

namespace {

using ketta::GradeLevel;
using ketta::JobHooks;
using ketta::PuzzleState;
using ketta::Random;

constexpr int kPuzzles = 101;

Random& randomFor(int side, int grade) {
    static std::map<std::pair<int, int>, Random> randoms;
    return randoms.try_emplace({side, grade}, 7001u + 100u * side + grade).first->second;
}

// Arguments: side, grade (0 any, 1 full-nodes .. 5 deep-trials).
void BM_CreateUnique(benchmark::State& bench) {
    const int side = static_cast<int>(bench.range(0));
    const int grade = static_cast<int>(bench.range(1));
    PuzzleState state;
    state.PuzRows = state.PuzCols = side;
    JobHooks hooks;
    ketta::UniqueOptions options;
    options.grade = static_cast<GradeLevel>(grade);
    ketta::UniqueStats stats;
    int failed = 0;
    for (auto _ : bench)
        failed += ketta::CreateUniquePuzzle(state, randomFor(side, grade), hooks, options, &stats);
    using C = benchmark::Counter;
    bench.counters["trees"] = C(static_cast<double>(stats.trees), C::kAvgIterations);
    bench.counters["counts"] = C(static_cast<double>(stats.counts), C::kAvgIterations);
    bench.counters["failed"] = C(failed, C::kAvgIterations);
}
BENCHMARK(BM_CreateUnique)
    ->ArgsProduct({{7, 15, 25}, {0, 1, 2, 3, 4, 5}})
    ->Iterations(1)
    ->Repetitions(kPuzzles)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Deciding uniqueness (counting to two) of puzzles the ordinary generator
// made; about half of them have more than one solution.
void BM_CountToTwo(benchmark::State& bench) {
    const int side = static_cast<int>(bench.range(0));
    static std::map<int, std::vector<PuzzleState>> made;
    std::vector<PuzzleState>& puzzles = made[side];
    if (puzzles.empty()) {
        Random random(99u + side);
        JobHooks hooks;
        PuzzleState state;
        state.PuzRows = state.PuzCols = side;
        while (puzzles.size() < kPuzzles)
            if (ketta::CreatePuzzle(state, random, hooks) == 0) puzzles.push_back(state);
    }
    static std::map<int, size_t> next;
    JobHooks hooks;
    ketta::SolutionCounter counter;
    int unique = 0;
    for (auto _ : bench) {
        const PuzzleState& state = puzzles[next[side]++ % puzzles.size()];
        unique += counter.count(state, 2, hooks).unique() ? 1 : 0;
    }
    bench.counters["unique"] = benchmark::Counter(unique, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CountToTwo)
    ->Arg(15)
    ->Arg(25)
    ->Iterations(1)
    ->Repetitions(kPuzzles)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Counting to two, as grade does, over the dense sets whose puzzles all have
// two solutions or more: each repetition counts the next puzzle of the file,
// so the mean times the file's length is the whole file.
void countFile(benchmark::State& bench, const std::string& path) {
    static std::map<std::string, std::vector<PuzzleState>> sets;
    std::vector<PuzzleState>& puzzles = sets[path];
    if (puzzles.empty()) {
        std::vector<std::string> lines;
        ketta::ReadLines(path, lines);
        for (const std::string& line : lines) {
            ketta::ParsedPuzzle parsed;
            std::string reason;
            if (!ketta::ParsePuzzleLine(line, parsed, reason)) continue;
            puzzles.emplace_back();
            ketta::ApplyParsedPuzzle(puzzles.back(), parsed);
        }
    }
    static std::map<std::string, size_t> next;
    JobHooks hooks;
    ketta::SolutionCounter counter;
    int several = 0;
    for (auto _ : bench) {
        const PuzzleState& state = puzzles[next[path]++ % puzzles.size()];
        several += counter.count(state, 2, hooks).solutions == 2 ? 1 : 0;
    }
    bench.counters["several"] = several;
}
void BM_CountCoelho16(benchmark::State& bench) {
    countFile(bench, std::string(KETTA_TESTDATA) + "/coelho-16x16-100.txt");
}
void BM_CountCoelho24(benchmark::State& bench) {
    countFile(bench, std::string(KETTA_TESTDATA) + "/coelho-24x24-200.txt");
}
BENCHMARK(BM_CountCoelho16)
    ->Iterations(1)
    ->Repetitions(360)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountCoelho24)
    ->Iterations(1)
    ->Repetitions(360)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
