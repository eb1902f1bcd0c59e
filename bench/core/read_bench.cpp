// Reading puzzles from a large collection, as the arrows and the number box
// do: one step reads puzzle n and the file's count. The collection is made of
// the shipped puzzles repeated to 100,000 lines (about 67 MB).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "puzzle/line_index.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"

namespace {

using namespace ketta;

const std::string& largeCollection() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "ketta-bench-100k.txt").string();
        std::vector<std::string> shipped;
        ReadLines(KETTA_SOURCE_DIR "/data/puzzles.txt", shipped);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (int n = 0; n < 100000; ++n) out << shipped[n % shipped.size()] << "\r\n";
        return file;
    }();
    return path;
}

// One step to the next puzzle, with the index kept from the step before.
void BM_ReadPuzzleStep(benchmark::State& bench) {
    const std::string& path = largeCollection();
    PuzzleState state;
    int n = 1;
    for (auto _ : bench) {
        ReadOutcome outcome = ReadPuzzle(state, path, n);
        benchmark::DoNotOptimize(outcome);
        n = n % 100000 + 1;
        if (state.PuzCount != 100000) bench.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_ReadPuzzleStep)->Unit(benchmark::kMicrosecond);

// A jump far into the file (a typed number).
void BM_ReadPuzzleJump(benchmark::State& bench) {
    const std::string& path = largeCollection();
    PuzzleState state;
    int n = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ReadPuzzle(state, path, n));
        n = (n * 7919 + 12345) % 100000 + 1;
    }
}
BENCHMARK(BM_ReadPuzzleJump)->Unit(benchmark::kMicrosecond);

// What the first read of the file costs: the index made from scratch.
void BM_BuildIndex(benchmark::State& bench) {
    const std::string& path = largeCollection();
    LineIndex index;
    for (auto _ : bench) {
        BuildLineIndex(path, index);
        benchmark::DoNotOptimize(index.starts.data());
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(index.size));
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

}  // namespace
