// How long a full board redraw takes on the retained image: 25 x 25 puzzles
// whose whole solution is in the player's links (and in the stored solution,
// drawn as guide lines underneath), without marks and with every mark and
// the guide lines of every possible link.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "board/board_drawing.h"
#include "board/board_geometry.h"
#include "board/image_surface.h"
#include "config/settings.h"
#include "puzzle/puzzle_state.h"
#include "widgets/twips.h"

namespace ketta {
namespace {

void link(PuzzleState& state, int a, int b, int count) {
    state.UserLinks.set(a, b, count);
    state.SolLinks.push_back({a, b, count == 2 ? KindDouble : KindSingle});
    state.NumGrid(state.RowOf[a], state.ColOf[a]) += count;
    state.NumGrid(state.RowOf[b], state.ColOf[b]) += count;
}

// Nodes every `step` cells in both directions, each row of nodes chained
// left to right with alternating single and double links, the rows joined
// down the first column. No link crosses another, all nodes are connected and
// every number is its link count: a solved puzzle.
PuzzleState solvedGrid(int step) {
    PuzzleState state;
    state.PuzRows = 25;
    state.PuzCols = 25;
    state.NumGrid.fillBoard(-1);
    NumberCells(state);
    for (int r = 1; r <= 25; r += step)
        for (int c = 1; c <= 25; c += step) state.NumGrid(r, c) = 0;
    for (int r = 1; r <= 25; r += step) {
        for (int c = 1; c + step <= 25; c += step)
            link(state, state.CellNum(r, c), state.CellNum(r, c + step), 1 + (c / step + r) % 2);
        if (r + step <= 25) link(state, state.CellNum(r, 1), state.CellNum(r + step, 1), 1);
    }
    return state;
}

// The board frame of a window maximised on a 1280 x 1024 screen, twips.
constexpr double MaximisedFrameWidth = 16500;
constexpr double MaximisedFrameHeight = 13000;

// Mistakes on top of the solved grid: in every fourth row of nodes a link
// from the first node over the next to the third, which leaves the two ends
// over-full.
void addMistakes(PuzzleState& state, int step) {
    for (int r = 1; r <= 25; r += 4 * step)
        state.UserLinks.set(state.CellNum(r, 1), state.CellNum(r, 1 + 2 * step), 1);
}

struct Marks {
    bool on = false;
};

void redraw(benchmark::State& bench, int step, int nodeShape, double frameWidth = BoardFrameSize,
            double frameHeight = BoardFrameSize, double pixelRatio = 1.0, Marks marks = {}) {
    PuzzleState state = solvedGrid(step);
    Settings settings;
    settings.SchemeColors.fill(0x00C8D0D4);
    settings.SchemeColors[3] = 0x00808080;
    settings.NodeShape = nodeShape;
    settings.ShowLines = marks.on ? GuideLinesOpenPairs : GuideLinesSolution;
    settings.ShowMistakes = marks.on;
    settings.ShowFinished = marks.on;
    if (marks.on) addMistakes(state, step);
    BoardGeometry geometry;
    geometry.FrameWidth = frameWidth;
    geometry.FrameHeight = frameHeight;
    settings.CellSize = FittedCellSize(25, 25, frameWidth, frameHeight);
    LayoutBoard(state, settings, geometry);
    ImageSurface surface(0.0, pixelRatio);
    surface.setSize(geometry.PictureWidth, geometry.PictureHeight);
    surface.setBackColor(settings.SchemeColors[2]);
    ApplyBoardFont(surface, geometry);
    BoardPainter painter(surface, state, settings, geometry);
    for (auto _ : bench) {
        painter.RedrawBoard(ShowPlayerLinks);
        // Finishing the painting is part of showing it.
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    bench.counters["links"] = static_cast<double>(state.SolLinks.size());
}

// 169 nodes, 168 links: a puzzle of ordinary density.
void BM_Redraw25x25Typical(benchmark::State& s) {
    redraw(s, 2, static_cast<int>(s.range(0)));
}
// 625 nodes, 624 links: every cell a node, the worst case.
void BM_Redraw25x25Full(benchmark::State& s) {
    redraw(s, 1, static_cast<int>(s.range(0)));
}

// A typical puzzle fitted to a maximised window, at 1 and 2 device pixels
// per pixel (circles).
void BM_Redraw25x25Maximised(benchmark::State& s) {
    redraw(s, 2, 1, MaximisedFrameWidth, MaximisedFrameHeight, static_cast<double>(s.range(0)));
}

// The typical puzzle with every node finished but the over-full ones, links
// over a node, and the guide lines of every possible link, each redraw
// reading the position afresh.
void BM_Redraw25x25WithMarks(benchmark::State& s) {
    redraw(s, 2, static_cast<int>(s.range(0)), BoardFrameSize, BoardFrameSize, 1.0, Marks{true});
}
void BM_Redraw25x25FullWithMarks(benchmark::State& s) {
    redraw(s, 1, static_cast<int>(s.range(0)), BoardFrameSize, BoardFrameSize, 1.0, Marks{true});
}
void BM_Redraw25x25MaximisedWithMarks(benchmark::State& s) {
    redraw(s, 2, 1, MaximisedFrameWidth, MaximisedFrameHeight, static_cast<double>(s.range(0)),
           Marks{true});
}

BENCHMARK(BM_Redraw25x25WithMarks)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redraw25x25FullWithMarks)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redraw25x25MaximisedWithMarks)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redraw25x25Maximised)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redraw25x25Typical)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Redraw25x25Full)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ketta
