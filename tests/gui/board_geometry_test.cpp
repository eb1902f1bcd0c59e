#include "board/board_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_test_support.h"

namespace ketta {
namespace {

using testing::MakeSettings;
using testing::MakeState;

struct FitRow {
    int rows, cols;
    int fitted;    // before the layout clamps
    int cellSize;  // after the layout
    // The picture is 1.15 times the extent of its cells and is centred in a 6870-twip frame: 700 *
    // 7 * 1.15 = 5635, and (6870 - 5635) / 2 = 617.5.
    double width, height, left, top;
    // Centre of cell (1, 1), rounded to an integer: a margin of 0.075 of the cells' extent plus
    // half a cell. For 10 x 10 at 572 that is 429 + 286 = 715.
    int boardX0, boardY0;
};

void PrintTo(const FitRow& row, std::ostream* out) {
    *out << row.rows << "x" << row.cols;
}

class FitAndLayout : public ::testing::TestWithParam<FitRow> {};

TEST_P(FitAndLayout, PlacesThePictureInTheFrame) {
    const FitRow& row = GetParam();
    PuzzleState state = MakeState(row.rows, row.cols);
    Settings settings = MakeSettings(0);
    BoardGeometry g;
    // The fit divides 6870 by the larger dimension plus 2, so 10 x 10 gives 6870 / 12 = 572.5,
    // which becomes 572.
    settings.CellSize = FittedCellSize(row.rows, row.cols);
    // This has to be checked before LayoutBoard runs, because the layout overwrites CellSize with
    // the clamped value.
    EXPECT_EQ(settings.CellSize, row.fitted);
    LayoutBoard(state, settings, g);
    EXPECT_EQ(settings.CellSize, row.cellSize);
    EXPECT_DOUBLE_EQ(g.PictureWidth, row.width);
    EXPECT_DOUBLE_EQ(g.PictureHeight, row.height);
    EXPECT_DOUBLE_EQ(g.PictureLeft, row.left);
    EXPECT_DOUBLE_EQ(g.PictureTop, row.top);
    EXPECT_EQ(g.BoardX0, row.boardX0);
    EXPECT_EQ(g.BoardY0, row.boardY0);
    EXPECT_EQ(g.MarkerSize, row.cellSize);
    // Every centre is a whole number of cells from the first.
    const int last = state.CellNum(row.rows, row.cols);
    EXPECT_EQ(g.CellX[last], row.boardX0 + (row.cols - 1) * row.cellSize);
    EXPECT_EQ(g.CellY[last], row.boardY0 + (row.rows - 1) * row.cellSize);
    EXPECT_EQ(g.CellX[state.CellNum(2, 1)], row.boardX0);
    EXPECT_EQ(g.CellY[state.CellNum(2, 1)], row.boardY0 + row.cellSize);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FitAndLayout,
    ::testing::Values(
        // 7 x 7: 763 is clamped to 700; x0 = 367.5 + 350 rounds to the even 718.
        FitRow{7, 7, 763, 700, 5635, 5635, 617.5, 617.5, 718, 718},
        // 25 x 25: the picture is larger than the frame and cut on every side.
        FitRow{25, 25, 254, 254, 7302.5, 7302.5, -216.25, -216.25, 603, 603},
        // 9 rows, 15 columns: fitted to the columns, 6870 / 17 = 404.1.
        FitRow{9, 15, 404, 404, 6969, 4181.4, -49.5, 1344.3, 656, 475},
        FitRow{10, 10, 572, 572, 6578, 6578, 146, 146, 715, 715}),
    [](const auto& row) {
        // Test names must be unique within a suite, so two rows with the same dimensions would
        // clash.
        return std::to_string(row.param.rows) + "x" + std::to_string(row.param.cols);
    });

struct ClampRow {
    // halfCell is out / 2 and doubleGap is out / 6, both rounded: 219 gives 109.5, taken to 110,
    // and 36.5, taken to 36. fontSize is out / 50 and keeps its fraction.
    int in, out, halfCell, doubleGap, baseDrawWidth;
    double fontSize;
};

void PrintTo(const ClampRow& row, std::ostream* out) {
    *out << "cell size " << row.in;
}

class Clamp : public ::testing::TestWithParam<ClampRow> {};

TEST_P(Clamp, KeepsCellSizeInRangeAndDerivesPenAndFont) {
    const ClampRow& row = GetParam();
    PuzzleState state = MakeState(7, 7);
    Settings settings = MakeSettings(row.in);
    BoardGeometry g;
    LayoutBoard(state, settings, g);
    EXPECT_EQ(settings.CellSize, row.out);
    EXPECT_EQ(g.HalfCell, row.halfCell);
    EXPECT_EQ(g.DoubleGap, row.doubleGap);
    EXPECT_EQ(g.BaseDrawWidth, row.baseDrawWidth);
    EXPECT_DOUBLE_EQ(g.FontSize, row.fontSize);
}

// Zero selects 300, while a negative size is raised to the lower limit of 200. The pen width steps
// up at 400 and again at 600; the rows 399/400 and 599/600 pin both boundaries.
INSTANTIATE_TEST_SUITE_P(
    Values, Clamp,
    ::testing::Values(ClampRow{0, 300, 150, 50, 1, 6}, ClampRow{-5, 200, 100, 33, 1, 4},
                      ClampRow{199, 200, 100, 33, 1, 4},
                      // Halves go to the even neighbour.
                      ClampRow{201, 201, 100, 34, 1, 4.02}, ClampRow{219, 219, 110, 36, 1, 4.38},
                      ClampRow{399, 399, 200, 66, 1, 7.98}, ClampRow{400, 400, 200, 67, 2, 8},
                      ClampRow{599, 599, 300, 100, 2, 11.98}, ClampRow{600, 600, 300, 100, 3, 12},
                      ClampRow{700, 700, 350, 117, 3, 14}, ClampRow{701, 700, 350, 117, 3, 14}),
    [](const auto& row) {
        // A test name may not contain a minus sign, so -5 is spelled CellSizeMinus5.
        const int in = row.param.in;
        return (in < 0 ? "CellSizeMinus" : "CellSize") + std::to_string(in < 0 ? -in : in);
    });

// Feeds each laid-out size into the next step, so rounding carries forward: 363 * 1.1 = 399.3 is
// stored as 399, and the next step starts from 399.
std::vector<int> zoomRepeatedly(int start, int index, int times) {
    PuzzleState state = MakeState(10, 10);
    Settings settings = MakeSettings(start);
    BoardGeometry g;
    std::vector<int> sizes;
    for (int i = 0; i < times; ++i) {
        settings.CellSize = ZoomedCellSize(index, settings);
        LayoutBoard(state, settings, g);
        sizes.push_back(settings.CellSize);
    }
    return sizes;
}

TEST(Zoom, InStopsAt700) {
    // The ninth step would reach 642 * 1.1 = 706.2 and is held at 700; later steps run into the
    // same limit.
    EXPECT_EQ(zoomRepeatedly(300, ZoomInIndex, 11),
              (std::vector<int>{330, 363, 399, 439, 483, 531, 584, 642, 700, 700, 700}));
}

TEST(Zoom, OutStopsAt200) {
    // 219 * 0.9 = 197.1 is raised to 200, and each further step falls to 180 and is raised again.
    EXPECT_EQ(zoomRepeatedly(300, ZoomOutIndex, 6),
              (std::vector<int>{270, 243, 219, 200, 200, 200}));
}

TEST(Zoom, ResetReturnsToTheFittedSizeThroughTheClamp) {
    PuzzleState state = MakeState(7, 7);
    Settings settings = MakeSettings(300);
    settings.FitCellSize = 763;
    BoardGeometry g;
    // Reset hands back FitCellSize unclamped. The layout then lowers CellSize to 700 and leaves
    // FitCellSize as it was.
    settings.CellSize = ZoomedCellSize(ZoomResetIndex, settings);
    EXPECT_EQ(settings.CellSize, 763);
    LayoutBoard(state, settings, g);
    EXPECT_EQ(settings.CellSize, 700);
    EXPECT_EQ(settings.FitCellSize, 763);
    EXPECT_EQ(ZoomedCellSize(7, settings), 700);  // not a zoom button
}

TEST(NewEmptyGrid, EmptiesNumbersRenumbersAndFitsWithoutTouchingFitCellSize) {
    PuzzleState state = MakeState(7, 7, {{1, 1, 3}, {7, 7, 2}});
    state.OrigGrid(1, 1) = 3;
    state.NumGrid(20, 20) = 5;  // beyond the new size too
    state.LinkedNbrs[3].add(5);
    // Entry 600 lies past the 135 cells of the new size, so emptying it shows that the clearing is
    // not limited to cells in use.
    state.LinkedNbrs[600].add(601);
    state.MarkGrid(2, 2) = 'X';
    Settings settings = MakeSettings(300);
    settings.FitCellSize = 555;
    BoardGeometry g;

    state.PuzRows = 9;
    state.PuzCols = 15;
    NewEmptyGrid(state, settings, g);

    // Covers the full capacity of the grids, not just 9 x 15, to catch leftovers outside the
    // current size.
    for (int r = 1; r <= MaxRows; ++r) {
        for (int c = 1; c <= MaxCols; ++c) {
            ASSERT_EQ(state.NumGrid(r, c), 0) << r << "," << c;
            ASSERT_EQ(state.OrigGrid(r, c), 0) << r << "," << c;
        }
    }
    EXPECT_EQ(state.CellCount, 135);
    // Cells are numbered from 1 along the rows: with 15 columns, (2, 1) comes right after the 15
    // cells of row 1.
    EXPECT_EQ(state.CellNum(2, 1), 16);
    EXPECT_EQ(state.RowOf[16], 2);
    EXPECT_EQ(state.ColOf[135], 15);
    EXPECT_EQ(state.MarkGrid(2, 2), 0);
    EXPECT_EQ(state.LinkedNbrs[3].count, 0);
    EXPECT_EQ(state.LinkedNbrs[600].count, 0);
    EXPECT_EQ(settings.CellSize, 404);
    EXPECT_EQ(settings.FitCellSize, 555);
    EXPECT_DOUBLE_EQ(g.PictureWidth, 6969);
    EXPECT_DOUBLE_EQ(g.PictureHeight, 4181.4);
}

TEST(BoardGeometryStart, HasTheStartUpValues) {
    BoardGeometry g;
    EXPECT_EQ(g.BoardX0, 125);
    EXPECT_EQ(g.BoardY0, 125);
    EXPECT_EQ(g.BaseDrawWidth, 1);
    EXPECT_EQ(Settings{}.CellSize, 250);
}

}  // namespace
}  // namespace ketta

namespace ketta {
namespace {

// A frame larger than the smallest window's: the fit takes the tighter of
// the two directions, the largest cell and the numbers grow with the
// frame's shorter side, and the grid stays inside the frame.
struct FrameRow {
    const char* name;
    int rows, cols;
    double frameWidth, frameHeight;
    int cellSize;     // after the layout
    double fontSize;  // points
};

void PrintTo(const FrameRow& row, std::ostream* out) {
    *out << row.name;
}

class LargerFrame : public ::testing::TestWithParam<FrameRow> {};

TEST_P(LargerFrame, FitsTheGridInsideTheFrame) {
    const FrameRow& row = GetParam();
    PuzzleState state = testing::MakeState(row.rows, row.cols);
    Settings settings = testing::MakeSettings(0);
    BoardGeometry g;
    g.FrameWidth = row.frameWidth;
    g.FrameHeight = row.frameHeight;
    settings.CellSize = FittedCellSize(row.rows, row.cols, row.frameWidth, row.frameHeight);
    LayoutBoard(state, settings, g);
    EXPECT_EQ(settings.CellSize, row.cellSize);
    EXPECT_DOUBLE_EQ(g.FontSize, row.fontSize);
    // The grid's outer edges, in the frame's coordinates.
    const double left = g.PictureLeft + g.BoardX0 - g.HalfCell;
    const double top = g.PictureTop + g.BoardY0 - g.HalfCell;
    EXPECT_GE(left, 0.0);
    EXPECT_GE(top, 0.0);
    EXPECT_LE(left + row.cols * row.cellSize, row.frameWidth);
    EXPECT_LE(top + row.rows * row.cellSize, row.frameHeight);
    // Centred both ways.
    EXPECT_NEAR(g.PictureLeft * 2 + g.PictureWidth, row.frameWidth, 1e-9);
    EXPECT_NEAR(g.PictureTop * 2 + g.PictureHeight, row.frameHeight, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Frames, LargerFrame,
                         ::testing::Values(
                             // The square of the smallest window: the numbers of the plain layout.
                             FrameRow{"SmallestSquare25x25", 25, 25, 6870, 6870, 254, 5.08},
                             // A maximised window on a 1280 x 1024 screen: the height decides,
                             // 13000 / 27 = 481.48; the numbers grow by the most
                             // they may, 481 / 50 x 1.5.
                             FrameRow{"Maximised25x25", 25, 25, 16500, 13000, 481, 14.43},
                             // A wide frame: the columns decide, 20000 / 22 = 909.1, below the
                             // largest cell of 700 x 9000 / 6870 = 917; the numbers grow by the
                             // frame's shorter side.
                             FrameRow{"Wide7x20", 7, 20, 20000, 9000, 909,
                                      909 / 50.0 * (9000.0 / 6870)},
                             // 7 x 7 on a frame twice the square: the fit of 1527 stops at the
                             // largest cell, 1400.
                             FrameRow{"Small7x7", 7, 7, 13740, 13740, 1400, 42.0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta
