// What the grade label's worker spends on one puzzle of 24 or 25 a side: the
// count of its solutions up to two and, for one, its grade. The ordinary and
// the crowded sets have two or more solutions nearly everywhere; the made set
// has one each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/grade_show.h"
#include "generator/unique.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/random.h"
#include "puzzle/text_file.h"

namespace ketta {
namespace {

std::vector<PuzzleState> fromFile(const std::string& path) {
    std::vector<std::string> lines;
    ReadLines(path, lines);
    std::vector<PuzzleState> puzzles;
    for (const std::string& line : lines) {
        ParsedPuzzle parsed;
        std::string reason;
        if (!ParsePuzzleLine(line, parsed, reason)) continue;
        puzzles.emplace_back();
        ApplyParsedPuzzle(puzzles.back(), parsed);
    }
    return puzzles;
}

std::vector<PuzzleState> madeUnique(int count) {
    std::vector<PuzzleState> puzzles(count);
    Random random(1);
    JobHooks hooks;
    for (PuzzleState& state : puzzles) {
        state.PuzRows = state.PuzCols = 25;
        CreateUniquePuzzle(state, random, hooks);
        state.JobBusy = FlagOff;
    }
    return puzzles;
}

void gradeEach(benchmark::State& bench, const std::vector<PuzzleState>& puzzles) {
    if (puzzles.empty()) {
        bench.SkipWithError("no puzzles");
        return;
    }
    JobHooks hooks;
    std::size_t i = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(GradeNumbers(puzzles[i], hooks));
        i = (i + 1) % puzzles.size();
    }
}

void BM_GradeLabelOrdinary25(benchmark::State& bench) {
    static const std::vector<PuzzleState> puzzles =
        fromFile(std::string(KETTA_SOURCE_DIR) + "/tests/data/ordinary-25x25.txt");
    gradeEach(bench, puzzles);
}
BENCHMARK(BM_GradeLabelOrdinary25)->Unit(benchmark::kMillisecond);

void BM_GradeLabelCrowded24(benchmark::State& bench) {
    static const std::vector<PuzzleState> puzzles =
        fromFile(std::string(KETTA_SOURCE_DIR) + "/tests/data/coelho-24x24-200.txt");
    gradeEach(bench, puzzles);
}
BENCHMARK(BM_GradeLabelCrowded24)->Unit(benchmark::kMillisecond);

void BM_GradeLabelUnique25(benchmark::State& bench) {
    static const std::vector<PuzzleState> puzzles = madeUnique(10);
    gradeEach(bench, puzzles);
}
BENCHMARK(BM_GradeLabelUnique25)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ketta
