// The per-line work around a solve in kettavolo-cli solve: reading a
// collection line, setting the state up from it, and writing the solved
// puzzle back as a line. Each repetition takes the next line of the set, on
// one state kept from line to line as the tool keeps it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/text_file.h"

namespace {

using namespace ketta;

std::vector<std::string> linesOf(const char* name) {
    std::vector<std::string> lines;
    ReadLines(std::string(KETTA_TESTDATA "/") + name, lines);
    return lines;
}

const char* setName(int size) {
    return size == 7    ? "ordinary-07x07.txt"
           : size == 15 ? "ordinary-15x15.txt"
                        : "ordinary-25x25.txt";
}

void BM_ParseLine(benchmark::State& bench) {
    const std::vector<std::string> lines = linesOf(setName(static_cast<int>(bench.range(0))));
    ParsedPuzzle parsed;
    std::string reason;
    size_t i = 0;
    for (auto _ : bench) {
        if (!ParsePuzzleLine(lines[i], parsed, reason)) bench.SkipWithError("unreadable line");
        benchmark::DoNotOptimize(parsed.links.data());
        i = (i + 1) % lines.size();
    }
}
BENCHMARK(BM_ParseLine)->Arg(7)->Arg(15)->Arg(25);

// Parsing and setting up, as a solve starts: the line's solution is dropped.
void BM_ReadLineIntoState(benchmark::State& bench) {
    const std::vector<std::string> lines = linesOf(setName(static_cast<int>(bench.range(0))));
    static PuzzleState state;
    ParsedPuzzle parsed;
    std::string reason;
    size_t i = 0;
    for (auto _ : bench) {
        if (!ParsePuzzleLine(lines[i], parsed, reason)) bench.SkipWithError("unreadable line");
        parsed.links.clear();
        ApplyParsedPuzzle(state, parsed);
        benchmark::DoNotOptimize(state.CellCount);
        i = (i + 1) % lines.size();
    }
}
BENCHMARK(BM_ReadLineIntoState)->Arg(7)->Arg(15)->Arg(25);

// Writing a solved puzzle: the first puzzle of the set, with its solution.
void BM_FormatLine(benchmark::State& bench) {
    const std::vector<std::string> lines = linesOf(setName(static_cast<int>(bench.range(0))));
    static PuzzleState state;
    ParsedPuzzle parsed;
    std::string reason;
    if (!ParsePuzzleLine(lines.front(), parsed, reason)) bench.SkipWithError("unreadable line");
    ApplyParsedPuzzle(state, parsed);
    for (auto _ : bench) {
        std::string line = FormatPuzzleLine(state);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_FormatLine)->Arg(7)->Arg(15)->Arg(25);

}  // namespace
