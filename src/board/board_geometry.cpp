/*
 * Turns a cell size, the puzzle's size and the frame's size into the positions and sizes the board
 * is drawn with. A fit or a zoom step proposes a cell size, and LayoutBoard clamps it, writes it
 * back to the settings and derives the rest from it.
 */
#include "board/board_geometry.h"

#include <algorithm>
#include <cmath>

#include "puzzle/num_text.h"

namespace ketta {

int FittedCellSize(int rows, int cols, double frameWidth, double frameHeight) {
    // On a square frame the larger dimension decides; the smaller quotient
    // of the two is the same thing for any frame.
    const double across = frameWidth / (std::max(cols, 1) + 2);
    // The added 2 is the margin: 10 rows on a frame of 6870 give 6870 / 12 = 572.5, rounded to the
    // even 572.
    const double down = frameHeight / (std::max(rows, 1) + 2);
    return RoundHalfEven(std::min(across, down));
}

double FrameScale(const BoardGeometry& g) {
    return std::max(1.0, std::min(g.FrameWidth, g.FrameHeight) / BoardFrameSize);
}

int LargestCellSize(const BoardGeometry& g) {
    // FrameScale is at least 1, so this bound never drops below MaxCellSize and the clamp's limits
    // stay in order.
    return static_cast<int>(MaxCellSize * FrameScale(g));
}

int ClampedCellSize(int cell, const BoardGeometry& g) {
    // Tested before the clamp, which would turn 0 into 200.
    if (cell == 0) return UnsetCellSizeDefault;
    return std::clamp(cell, MinCellSize, LargestCellSize(g));
}

void LayoutBoard(const PuzzleState& state, Settings& settings, BoardGeometry& g) {
    int& cell = settings.CellSize;
    cell = ClampedCellSize(cell, g);

    g.HalfCell = RoundHalfEven(cell / 2.0);
    g.DoubleGap = RoundHalfEven(cell / 6.0);
    // 1.15 as 115 / 100 after a whole-number product, so sizes such as 5635
    // come out exact and the centring below rounds the intended halves.
    g.PictureWidth = static_cast<double>(cell) * state.PuzCols * 115 / 100.0;
    g.PictureHeight = static_cast<double>(cell) * state.PuzRows * 115 / 100.0;
    g.MarkerSize = cell;
    // Half the spare height plus half a cell gives the first centre: 10 rows of 300 make a picture
    // of 3450, so (3450 - 3000) / 2 + 150 = 375.
    g.BoardY0 = RoundHalfEven((g.PictureHeight - state.PuzRows * cell) / 2.0 + g.HalfCell);
    g.BoardX0 = RoundHalfEven((g.PictureWidth - state.PuzCols * cell) / 2.0 + g.HalfCell);
    for (int r = 1; r <= state.PuzRows && r <= MaxRows; ++r) {
        for (int c = 1; c <= state.PuzCols && c <= MaxCols; ++c) {
            const int k = state.CellNum(r, c);
            if (k < 0 || k > MaxCells) continue;
            g.CellY[k] = (r - 1) * cell + g.BoardY0;
            g.CellX[k] = (c - 1) * cell + g.BoardX0;
        }
    }
    // A cell of 300 gives 6 points on the smallest frame and at most 9 on a larger one.
    g.FontSize = cell / 50.0 * std::min(FrameScale(g), MostNumberGrowth);
    g.PictureLeft = (g.FrameWidth - g.PictureWidth) / 2.0;
    g.PictureTop = (g.FrameHeight - g.PictureHeight) / 2.0;
    // Whole-number division: cells below 400 get 1, a cell of 600 gets 3.
    g.BaseDrawWidth = std::max(1, cell / 200);
}

void NewEmptyGrid(PuzzleState& state, Settings& settings, BoardGeometry& geometry) {
    PrepareEmptyGrid(state);
    settings.CellSize =
        FittedCellSize(state.PuzRows, state.PuzCols, geometry.FrameWidth, geometry.FrameHeight);
    LayoutBoard(state, settings, geometry);
}

int ZoomedCellSize(int index, const Settings& settings) {
    switch (index) {
        case ZoomOutIndex:
            // In and out are not exact opposites: 300 goes out to 270 and back in to 297.
            return RoundHalfEven(settings.CellSize * 0.9);
        case ZoomInIndex:
            return RoundHalfEven(settings.CellSize * 1.1);
        case ZoomResetIndex:
            return settings.FitCellSize;
        default:
            return settings.CellSize;
    }
}

}  // namespace ketta
