// Start-up of the main window up to the shown window: configuration, colour
// scheme, the first puzzle (a 24 x 24 one) read, laid out and drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "app/main_window.h"
#include "common/temp_dir.h"
#include "widgets/msgbox/msgbox_seam.h"

namespace ketta {
namespace {

void BM_StartUpToShownWindow(benchmark::State& s) {
    testing::TempDir dir;
    std::filesystem::copy_file(std::string(KETTA_DATA_DIR) + "/all.col", dir.file("all.col"));
    std::filesystem::copy_file(std::string(KETTA_SOURCE_DIR) + "/tests/data/coelho-24x24-200.txt",
                               dir.file("puzzles.txt"));
    MsgboxSeam seam;
    const std::string folder = dir.path().string() + "/";
    for (auto _ : s) {
        Form1 window(folder);
        window.startUp();
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.state().CellCount);
    }
}

BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ketta
