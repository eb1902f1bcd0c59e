// Taking moves back with the Undo button, and the View solution button that
// shows the stored solution while a mouse button is held on it (and the menu
// item that shows it until the board is pressed).
#include "main_window_fixture.h"

namespace ketta {
namespace {

using testing::PlayTest;

TEST_F(PlayTest, ThreeUndosGiveDoubleSingleNoneInOrder) {
    for (int i = 0; i < 3; ++i) link(2, 2, 2, 5);
    ASSERT_EQ(userLinks(2, 2, 2, 5), 0);

    pushButton("cmdundo");
    EXPECT_EQ(userLinks(2, 2, 2, 5), 2);
    EXPECT_EQ(userLinks(2, 5, 2, 2), 2);
    EXPECT_EQ(onSecondLine(2, 2, 5), userColour());
    pushButton("cmdundo", Qt::RightButton);  // any mouse button
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_EQ(onLink(2, 2, 5), userColour());
    EXPECT_EQ(onSecondLine(2, 2, 5), background());
    pushButton("cmdundo");
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_EQ(onLink(2, 2, 5), guideColour());
    EXPECT_TRUE(undoEntries().isEmpty());

    // An empty list: nothing changes.
    const QImage before = w().board().surface().image().copy();
    pushButton("cmdundo");
    EXPECT_EQ(w().board().surface().image(), before);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
}

TEST_F(PlayTest, UndoOfARefusedMoveOnlyRedraws) {
    link(2, 2, 2, 5);
    link(2, 2, 5, 4);
    ASSERT_EQ(undoEntries().size(), 2);
    // A full redraw differs from the single changes in small details (the
    // gaps along a single link), so the reference is a redraw of its own.
    w().board().RedrawBoard(ShowPlayerLinks);
    const QImage redrawn = w().board().surface().image().copy();
    pushButton("cmdundo");
    EXPECT_EQ(w().board().surface().image(), redrawn);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_EQ(undoEntries(), QStringList({" 9, 12, 0"}));
}

TEST_F(PlayTest, UndoBringsBackALinkRemovedByTheRightButton) {
    link(2, 2, 5, 2);
    clickCell(2, 2);
    clickCell(5, 2, Qt::RightButton);
    ASSERT_EQ(onColumnLink(), guideColour());
    pushButton("cmdundo");
    EXPECT_EQ(userLinks(2, 2, 5, 2), 1);
    EXPECT_EQ(onColumnLink(), userColour());
}

TEST_F(PlayTest, UndoLeavesTheAnchorAlone) {
    link(2, 2, 2, 5);
    clickCell(5, 2);
    pushButton("cmdundo");
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_EQ(state().AnchorRow, 5);
    EXPECT_EQ(state().AnchorCol, 2);
    EXPECT_TRUE(bandShown());
    clickCell(2, 2);
    EXPECT_EQ(userLinks(2, 2, 5, 2), 1);
}

TEST_F(PlayTest, UndoAfterMovingToAnotherPuzzleDoesNothing) {
    link(2, 2, 2, 5);
    pushButton("arrows_2");
    ASSERT_EQ(state().PuzNum, 2);
    EXPECT_TRUE(undoEntries().isEmpty());
    const QImage before = w().board().surface().image().copy();
    pushButton("cmdundo");
    EXPECT_EQ(w().board().surface().image(), before);

    // The game comes back, but not its moves.
    pushButton("arrows_0");
    ASSERT_EQ(state().PuzNum, 1);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    pushButton("cmdundo");
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_NE(onLink(2, 2, 5), guideColour());
}

// Guide lines off, so only the solution view draws the stored links.
class ViewSolutionTest : public PlayTest {
  protected:
    ViewSolutionTest() { showLines = 0; }
};

TEST_F(ViewSolutionTest, SolutionShowsWhileTheButtonIsHeld) {
    link(2, 2, 2, 5);
    QWidget* button = child("cmdviewcol");
    const QPointF middle = QRectF(button->rect()).center();
    for (const QPointF releasedAt : {middle, QPointF(-20, -20)}) {
        SCOPED_TRACE(releasedAt.x());
        ASSERT_EQ(onLink(2, 2, 5), userColour());
        ASSERT_EQ(onSecondLine(2, 2, 5), background());
        ASSERT_EQ(onColumnLink(), background());

        press(button, middle);
        // The stored double link A-B and single link A-D, not the player's.
        EXPECT_EQ(onLink(2, 2, 5), guideColour());
        EXPECT_EQ(onSecondLine(2, 2, 5), guideColour());
        EXPECT_EQ(onColumnLink(), guideColour());
        EXPECT_EQ(w().settings().ShowLines, 0);

        // Released over the button or away from it: the player's view again.
        release(button, releasedAt);
        EXPECT_EQ(onLink(2, 2, 5), userColour());
        EXPECT_EQ(onSecondLine(2, 2, 5), background());
        EXPECT_EQ(onColumnLink(), background());
        EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    }
    EXPECT_EQ(undoEntries().size(), 1);
}

// The menu item keeps the solution on the board until the next press on it.
TEST_F(ViewSolutionTest, MenuShowsTheSolutionUntilThePictureIsPressed) {
    link(2, 2, 2, 5);
    w().menuAction("mnuviewsol")->trigger();
    EXPECT_EQ(onSecondLine(2, 2, 5), guideColour());
    EXPECT_EQ(onColumnLink(), guideColour());
    EXPECT_EQ(w().settings().ShowLines, 0);

    clickCell(5, 2);
    EXPECT_EQ(onLink(2, 2, 5), userColour());
    EXPECT_EQ(onColumnLink(), background());
    EXPECT_EQ(state().AnchorRow, 5);  // the click itself still counts
}

}  // namespace
}  // namespace ketta
