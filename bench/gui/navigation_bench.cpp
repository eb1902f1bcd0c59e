// The main window on a collection of 100,000 puzzles (the shipped ones
// repeated): start-up with the file new to the program, and one step of the
// next-puzzle arrow, read, laid out and drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/main_window.h"
#include "app/navigation_commands.h"
#include "common/temp_dir.h"
#include "puzzle/text_file.h"
#include "widgets/msgbox/msgbox_seam.h"

namespace ketta {
namespace {

namespace fs = std::filesystem;

struct LargeCollection {
    testing::TempDir dir;
    std::string folder = dir.path().string() + "/";
    LargeCollection() {
        fs::copy_file(std::string(KETTA_DATA_DIR) + "/all.col", dir.file("all.col"));
        std::vector<std::string> shipped;
        ReadLines(std::string(KETTA_DATA_DIR) + "/puzzles.txt", shipped);
        std::ofstream out(dir.file("puzzles.txt"), std::ios::binary);
        for (int n = 0; n < 100000; ++n) out << shipped[n % shipped.size()] << "\r\n";
    }
};

void BM_StartUpOn100kFile(benchmark::State& s) {
    LargeCollection files;
    MsgboxSeam seam;
    for (auto _ : s) {
        // A new time makes the file new to the kept line index.
        fs::last_write_time(files.dir.file("puzzles.txt"), fs::file_time_type::clock::now());
        Form1 window(files.folder);
        window.startUp();
        window.show();
        QCoreApplication::processEvents();
        if (window.state().PuzCount != 100000) s.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_StartUpOn100kFile)->Unit(benchmark::kMillisecond);

void BM_NextArrowIn100kFile(benchmark::State& s) {
    LargeCollection files;
    MsgboxSeam seam;
    Form1 window(files.folder);
    window.startUp();
    window.show();
    for (auto _ : s) {
        window.navigation().arrowReleased(2, 1);
        QCoreApplication::processEvents();
    }
    if (window.state().PuzNum < 2) s.SkipWithError("the arrow did not move");
}
BENCHMARK(BM_NextArrowIn100kFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ketta
