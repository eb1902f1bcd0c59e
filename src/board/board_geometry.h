// Where the board goes: the size of a cell, the size and place of the board
// picture inside its frame, the centre of every cell, the pen width and the
// number font size. Also the zoom steps and the preparation of
// an empty grid for the puzzle creators. Plain data and functions, so the
// numbers can be checked without any window.
#pragma once

#include <array>

#include "config/settings.h"
#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// The board frame at the window's smallest size, a square, in twips. The
// frame grows with the window; the board is fitted to whatever it is.
constexpr int BoardFrameSize = 6870;
// How much larger than the cell size's share the numbers may grow on a frame
// larger than the smallest: on a 25 x 25 board in a maximised window the
// plain share leaves digits too small to read at a glance.
constexpr double MostNumberGrowth = 1.5;
// Cell sizes the layout keeps to, in twips; 0 stands for "not set yet".
constexpr int MinCellSize = 200;
constexpr int MaxCellSize = 700;
constexpr int UnsetCellSizeDefault = 300;

// Zoom buttons by their index in the button group.
constexpr int ZoomOutIndex = 0;
constexpr int ZoomInIndex = 1;
constexpr int ZoomResetIndex = 2;

struct BoardGeometry {
    // The frame the board is fitted and centred in, twips; set by the window.
    double FrameWidth = BoardFrameSize;
    double FrameHeight = BoardFrameSize;

    int HalfCell = 0;
    int DoubleGap = 0;  // between the two lines of a double link
    int BoardX0 = 125;  // centre of cell (1, 1) in the board picture
    int BoardY0 = 125;
    std::array<int, MaxCells + 1> CellX{};  // centre of cell number k
    std::array<int, MaxCells + 1> CellY{};
    int BaseDrawWidth = 1;  // pixels

    // The board picture inside the frame, in twips, not rounded.
    double PictureWidth = 0.0;
    double PictureHeight = 0.0;
    double PictureLeft = 0.0;  // negative when the picture is larger than the frame
    double PictureTop = 0.0;
    double FontSize = 0.0;  // points, of the node numbers
    int MarkerSize = 0;     // width and height of the marker, twips
};

// The cell size that fits the puzzle plus a cell of margin on each side into
// the frame, halves to even: on the square frame of the smallest window
// 6870 / (max(rows, cols) + 2).
int FittedCellSize(int rows, int cols, double frameWidth = BoardFrameSize,
                   double frameHeight = BoardFrameSize);

// How many times the frame's shorter side is that of the smallest window's
// frame, at least 1: the largest cell size grows by it.
double FrameScale(const BoardGeometry& geometry);
int LargestCellSize(const BoardGeometry& geometry);
// A cell size as the layout keeps it: 0 becomes 300, then 200..largest.
int ClampedCellSize(int cell, const BoardGeometry& geometry);

// Clamps Settings::CellSize into 200..700 (0 becomes 300; the upper bound
// grows with the frame) and derives every value of the geometry from it, the
// puzzle's size and the frame's size.
void LayoutBoard(const PuzzleState& state, Settings& settings, BoardGeometry& geometry);

// Empties the numbers of a grid of the current size, numbers its cells,
// forgets the linked neighbours, fits the cell size and lays the board out.
// FitCellSize stays as it was: Reset zoom still returns to the last puzzle read.
void NewEmptyGrid(PuzzleState& state, Settings& settings, BoardGeometry& geometry);

// The cell size after pressing zoom button index (out, in, reset), before the
// layout clamps it. Any other index leaves the size alone.
int ZoomedCellSize(int index, const Settings& settings);

}  // namespace ketta
