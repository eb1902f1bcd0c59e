// The editor grid's drawing on a recording surface: one black outline per
// cell, an erasing fill that spares the outline, and each number centred in
// its cell.
#include "editor/edit_grid.h"

#include <gtest/gtest.h>

#include "board/recording_surface.h"

namespace ketta {
namespace {

// A grid of 7 rows by 8 columns is laid out on a 6000 by 6000 recording surface, and the tests
// read back the operations the grid sent to it. Rows and columns count from 1, and 0 stands for a
// point outside the grid.
class EditGridDrawingTest : public ::testing::Test {
  protected:
    EditGridDrawingTest() {
        surface.setSize(6000, 6000);
        surface.setBackColor(0x00C0C0C0);
        // With these fixed text sizes both centring offsets fall on a half, 283.5 across and 218.5
        // down, so the drawing test also pins the rounding to the even number.
        surface.setTextMetrics(100, 230);
        grid.clearCells();
        grid.setSize(7, 8);
        grid.layout(surface.width(), surface.height());
    }
    RecordingSurface surface;
    EditGrid grid;
};

TEST_F(EditGridDrawingTest, LayoutCentresTheGrid) {
    EXPECT_EQ(grid.EditCellSize, 667);  // 6000 / 9, rounded
    EXPECT_EQ(grid.EditOriginX, 332);   // (6000 - 8 * 667) / 2
    EXPECT_EQ(grid.EditOriginY, 666);   // (6000 - 7 * 667) / 2 = 665.5, to even
    EXPECT_EQ(grid.cellAt(332, 666).row, 1);
    EXPECT_EQ(grid.cellAt(331, 666).col, 0);
    EXPECT_EQ(grid.cellAt(332 + 8 * 667 - 1, 666 + 7 * 667 - 1).col, 8);
    // The right edge belongs to no cell. Height 700 lies within row 1, yet a miss in one direction
    // gives row 0 as well.
    EXPECT_EQ(grid.cellAt(332 + 8 * 667, 700).row, 0);
}

TEST_F(EditGridDrawingTest, RedrawOutlinesEveryCellThenDrawsTheNumbers) {
    grid.EditCells(2, 3) = "7";
    grid.EditCells(8, 1) = "5";  // outside the grid's size: never drawn
    grid.RedrawEditGrid(surface);
    ASSERT_EQ(surface.ops().front().kind, DrawOp::Clear);
    const auto boxes = surface.opsOfKind(DrawOp::Box);
    // 7 rows of 8 cells give 56 outlines, and the first one belongs to cell (1, 1).
    ASSERT_EQ(boxes.size(), 56u);
    EXPECT_EQ(boxes[0].x1, 332);
    EXPECT_EQ(boxes[0].y1, 666);
    EXPECT_EQ(boxes[0].x2, 332 + 667);
    EXPECT_EQ(boxes[0].colour, 0x00000000u);
    EXPECT_EQ(boxes[0].fillStyle, FillStyle::Transparent);
    EXPECT_EQ(boxes[0].penWidth, 1);
    EXPECT_EQ(surface.opsOfKind(DrawOp::FilledBox).size(), 56u);
    const auto texts = surface.opsOfKind(DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "7");
    EXPECT_EQ(texts[0].x1, grid.cellX(3) + 284);  // (667 - 100) / 2 = 283.5, to even
    EXPECT_EQ(texts[0].y1, grid.cellY(2) + 218);  // (667 - 230) / 2 = 218.5, to even
}

TEST_F(EditGridDrawingTest, SettingACellErasesInsideTheOutlineAndStoresOnlyNodes) {
    grid.SetEditCell(surface, 1, 1, "4");
    const auto fills = surface.opsOfKind(DrawOp::FilledBox);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].x1, 332 + 32);
    EXPECT_EQ(fills[0].y2, 666 + 667 - 32);
    EXPECT_EQ(fills[0].colour, 0x00C0C0C0u);
    EXPECT_EQ(grid.cell(1, 1), "4");
    // Text that is no node value empties the cell: the old "4" goes and nothing is drawn in its
    // place, so the count of texts stays at the one drawn for "4".
    for (const char* text : {"9", "0", "x", ""}) {
        grid.SetEditCell(surface, 1, 1, text);
        EXPECT_EQ(grid.cell(1, 1), "") << text;
    }
    EXPECT_EQ(surface.opsOfKind(DrawOp::Text).size(), 1u);
}

}  // namespace
}  // namespace ketta
