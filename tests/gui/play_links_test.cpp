// Playing links with the mouse on the board picture: the two-click cycle,
// refused pairs, Shift and right-button releases, dropping the anchor, the
// state after a release on the frame, dragging, and what a running job
// blocks. Moves are checked in UserLinks, the undo list and the board image.
#include "main_window_fixture.h"

namespace ketta {
namespace {

using testing::PlayTest;

TEST_F(PlayTest, TwoClicksStepSingleDoubleNone) {
    ASSERT_EQ(onLink(2, 2, 5), guideColour());  // the stored link's guide line

    clickCell(2, 2);
    EXPECT_EQ(state().AnchorRow, 2);
    EXPECT_EQ(state().AnchorCol, 2);
    EXPECT_TRUE(bandShown());
    RubberBand* band = w().board().picture()->rubberBand();
    EXPECT_EQ(band->x1(), cellX(2, 2));
    EXPECT_EQ(band->y1(), cellY(2, 2));
    // The free end follows the pointer over the grid.
    moveOver(picture(), centre(3, 4));
    EXPECT_DOUBLE_EQ(band->x2(), centre(3, 4).x() * twipsPerPixel());
    EXPECT_DOUBLE_EQ(band->y2(), centre(3, 4).y() * twipsPerPixel());
    clickCell(2, 5);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_EQ(userLinks(2, 5, 2, 2), 1);
    expectNoAnchor();
    EXPECT_EQ(onLink(2, 2, 5), userColour());
    EXPECT_EQ(onSecondLine(2, 2, 5), background());

    link(2, 5, 2, 2);  // from the other end: the same pair
    EXPECT_EQ(userLinks(2, 2, 2, 5), 2);
    EXPECT_EQ(onLink(2, 2, 5), userColour());
    EXPECT_EQ(onSecondLine(2, 2, 5), userColour());

    link(2, 2, 2, 5);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_EQ(userLinks(2, 5, 2, 2), 0);
    EXPECT_EQ(onLink(2, 2, 5), guideColour());  // the guide line is back
    EXPECT_EQ(onSecondLine(2, 2, 5), background());
    expectNoAnchor();

    EXPECT_EQ(undoEntries(), QStringList({" 9, 12, 2", " 12, 9, 1", " 9, 12, 0"}));
}

TEST_F(PlayTest, PairOutOfLineIsRefusedButLeavesAnUndoEntry) {
    clickCell(2, 2);
    const QImage before = w().board().surface().image().copy();
    clickCell(5, 4);
    EXPECT_EQ(userLinks(2, 2, 5, 4), 0);
    EXPECT_EQ(w().board().surface().image(), before);
    expectNoAnchor();
    EXPECT_EQ(state().PointerRow, 5);  // the pointer cell stays
    EXPECT_EQ(state().PointerCol, 4);
    EXPECT_EQ(undoEntries(), QStringList({" 9, 32, 0"}));
}

TEST_F(PlayTest, ShiftReleaseMakesTheLinkDoubleAtOnce) {
    clickCell(2, 2);
    clickCell(2, 5, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 2);
    EXPECT_EQ(onSecondLine(2, 2, 5), userColour());
    expectNoAnchor();
    EXPECT_EQ(state().PointerRow, 0);

    // Again it stays double; from single it jumps to double; any button.
    clickCell(2, 2);
    clickCell(2, 5, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 2);
    link(2, 2, 5, 2);
    ASSERT_EQ(userLinks(2, 2, 5, 2), 1);
    clickCell(2, 2);
    clickCell(5, 2, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(userLinks(2, 2, 5, 2), 2);
    expectNoAnchor();

    // Shift with Ctrl is no Shift release: a plain click steps the cycle.
    clickCell(2, 2);
    clickCell(5, 2, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(userLinks(2, 2, 5, 2), 0);

    EXPECT_EQ(undoEntries(),
              QStringList({" 9, 30, 2", " 9, 30, 1", " 9, 30, 0", " 9, 12, 2", " 9, 12, 0"}));
}

TEST_F(PlayTest, ShiftReleaseWithoutAnchorOnlyLeavesAnEntry) {
    const QImage before = w().board().surface().image().copy();
    clickCell(2, 5, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_EQ(w().board().surface().image(), before);
    EXPECT_EQ(undoEntries(), QStringList({" 0, 12, 0"}));
    expectNoAnchor();
}

TEST_F(PlayTest, RightReleaseRemovesTheLinkInLine) {
    link(2, 2, 5, 2);
    ASSERT_EQ(onColumnLink(), userColour());
    clickCell(2, 2);
    clickCell(5, 2, Qt::RightButton);
    EXPECT_EQ(userLinks(2, 2, 5, 2), 0);
    EXPECT_EQ(onColumnLink(), guideColour());
    expectNoAnchor();
    EXPECT_EQ(undoEntries().value(0), " 9, 30, 1");

    // Also when there is no link.
    clickCell(2, 2);
    clickCell(2, 5, Qt::RightButton);
    EXPECT_EQ(undoEntries().value(0), " 9, 12, 0");
    expectNoAnchor();

    // An anchor out of line: nothing at all, the anchor stays.
    clickCell(2, 2);
    clickCell(5, 4, Qt::RightButton);
    EXPECT_EQ(undoEntries().size(), 3);
    EXPECT_EQ(state().AnchorRow, 2);
    EXPECT_TRUE(bandShown());
}

TEST_F(PlayTest, ClickOnTheAnchorOrAnEmptyCellDropsIt) {
    clickCell(2, 2);
    clickCell(2, 2);
    expectNoAnchor();
    clickCell(2, 2);
    clickCell(4, 4);
    expectNoAnchor();
    EXPECT_EQ(state().PointerRow, 0);
    EXPECT_EQ(state().PointerCol, 0);
    EXPECT_TRUE(undoEntries().isEmpty());
    // Afterwards the next click anchors afresh.
    link(2, 2, 2, 5);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
}

TEST_F(PlayTest, ReleaseOnTheFrameBlocksNodeClicksUntilAnEmptyCell) {
    clickCell(2, 2);
    ASSERT_GT(picture()->x(), 5);
    release(frame(), QPointF(3, 3));
    EXPECT_EQ(state().AnchorRow, -1);
    EXPECT_EQ(state().AnchorCol, -1);
    EXPECT_EQ(state().PointerRow, -1);
    EXPECT_EQ(state().PointerCol, -1);
    EXPECT_TRUE(bandShown());  // left as it was

    clickCell(2, 5);
    clickCell(5, 2, Qt::RightButton);
    EXPECT_EQ(state().AnchorRow, -1);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_TRUE(undoEntries().isEmpty());

    clickCell(4, 4);
    expectNoAnchor();
    link(2, 2, 2, 5);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
}

TEST_F(PlayTest, DragMovesThePictureAndReleaseOnTheSameNodeIsAClick) {
    const QPoint start = picture()->pos();
    const QPointF a = centre(2, 2);
    moveOver(picture(), a);
    press(picture(), a);
    const QPointF step(5, 4);
    moveOver(picture(), a + step, Qt::LeftButton);
    EXPECT_EQ(picture()->pos(), start + step.toPoint());
    // The picture moved with the pointer: the same point of it is now another
    // 5, 4 pixels further on.
    moveOver(picture(), a + step, Qt::LeftButton);
    EXPECT_EQ(picture()->pos(), start + 2 * step.toPoint());
    // The picture carried the node along under the pointer.
    release(picture(), a);
    EXPECT_EQ(state().AnchorRow, 2);
    EXPECT_EQ(state().AnchorCol, 2);

    clickCell(2, 5);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    // Moves without the left button leave the picture where it is.
    moveOver(picture(), centre(3, 3), Qt::RightButton);
    moveOver(picture(), centre(3, 4));
    EXPECT_EQ(picture()->pos(), start + 2 * step.toPoint());
}

TEST_F(PlayTest, WhileAJobRunsPressesAndReleasesAreIgnoredButClicksCount) {
    state().JobBusy = FlagOn;
    state().DragDX = 777;
    state().DragDY = 888;

    // Shift is not seen: the click steps the cycle by one.
    clickCell(2, 2);
    clickCell(5, 2, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(userLinks(2, 2, 5, 2), 1);
    EXPECT_EQ(state().DragDX, 777);
    EXPECT_EQ(state().DragDY, 888);

    // The right button does not remove.
    clickCell(2, 2);
    clickCell(5, 2, Qt::RightButton);
    EXPECT_EQ(userLinks(2, 2, 5, 2), 1);
    EXPECT_EQ(state().AnchorRow, 2);

    clickCell(5, 2);
    EXPECT_EQ(userLinks(2, 2, 5, 2), 2);
    EXPECT_EQ(undoEntries(), QStringList({" 9, 30, 1", " 9, 30, 0"}));
}

}  // namespace
}  // namespace ketta
