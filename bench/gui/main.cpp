// Runs the GUI benchmarks offscreen with twips fixed at 15 per pixel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "widgets/twips.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ketta::setTwipsPerPixel(15.0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
