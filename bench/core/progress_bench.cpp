// Reading the progress of a large collection: a progress file of 10,000
// entries, and the solved count of a 100,000-puzzle collection from its
// line keys, as the window does when it shows a file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/progress_file.h"

namespace {

using namespace ketta;

// Keys of distinct 7 x 7 puzzles: puzzle i's nodes spell i in base 9.
std::string keyOf(int i) {
    std::string key = "7,7:";
    for (int r = 0; r < 7; ++r) {
        if (r > 0) key += '/';
        for (int c = 0; c < 7; ++c) {
            const int digit =
                (r * 7 + c) < 8 ? (i / static_cast<int>(std::pow(9, r * 7 + c))) % 9 : 0;
            key += digit == 0 ? '.' : static_cast<char>('0' + digit);
        }
    }
    return key;
}

const std::string& progressFile() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "ketta-bench-progress.txt").string();
        std::filesystem::remove(file);
        ProgressBook book;
        for (int i = 0; i < 10000; ++i) {
            ProgressEntry entry;
            entry.key = keyOf(i * 10 + 1);
            entry.links = {{1, 3, 1}, {1, 8, 2}, {3, 10, 1}, {8, 12, 2}};
            entry.solved = i % 3 == 0;
            entry.seconds = 300;
            book.put(entry);
        }
        std::string reason;
        WriteProgressFile(file, book, reason);
        return file;
    }();
    return path;
}

void BM_ReadProgress10k(benchmark::State& bench) {
    const std::string& path = progressFile();
    ProgressBook book;
    std::string reason;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ReadProgressFile(path, book, reason));
        benchmark::DoNotOptimize(book.size());
    }
}
BENCHMARK(BM_ReadProgress10k)->Unit(benchmark::kMillisecond);

// The file read and matched against the line keys of 100,000 puzzles.
void BM_SolvedCount100k(benchmark::State& bench) {
    const std::string& path = progressFile();
    std::vector<std::uint64_t> lines;
    for (int i = 0; i < 100000; ++i) lines.push_back(KeyHash(keyOf(i + 1)));
    ProgressBook book;
    std::string reason;
    for (auto _ : bench) {
        ReadProgressFile(path, book, reason);
        int solved = 0;
        for (const std::uint64_t hash : lines)
            if (const ProgressEntry* entry = book.findHash(hash); entry != nullptr && entry->solved)
                ++solved;
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_SolvedCount100k)->Unit(benchmark::kMillisecond);

}  // namespace
