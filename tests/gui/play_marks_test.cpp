// The marks and the guide lines of every possible link as the player sees
// them: made by real clicks on the board, taken back by Undo, made again by
// Redo, and turned off by the option, read back from the board's image.
#include "board/position_marks.h"
#include "board/redo_list.h"
#include "main_window_fixture.h"

namespace ketta {
namespace {

using testing::Form1Test;
using testing::PlayTest;

class PlayMarksTest : public PlayTest {
  protected:
    // Inside a node's square (or disc), clear of its number.
    Colour nodeFillAt(int row, int col) {
        const double half = w().board().geometry().HalfCell;
        return colourAt(cellX(row, col) + 0.6 * half, cellY(row, col) + 0.6 * half);
    }
};

TEST_F(PlayMarksTest, OverFullAndFinishedNodesFollowMovesUndoAndRedo) {
    const int a = cell(2, 2), d = cell(5, 2);
    const Colour mistake = MistakeColour(w().settings());
    ASSERT_EQ(nodeFillAt(5, 2), w().settings().NodeFillColor);
    link(2, 2, 5, 2);
    link(2, 2, 5, 2);  // a double link on D, a 1
    ASSERT_EQ(userLinks(2, 2, 5, 2), 2);
    EXPECT_EQ(nodeFillAt(5, 2), mistake);
    EXPECT_EQ(w().board().drawnMarks().nodeMark(d), NodeMark::OverFull);
    EXPECT_EQ(w().board().drawnMarks().nodeMark(a), NodeMark::Finished);
    w().redo().Undo();
    EXPECT_EQ(nodeFillAt(5, 2), w().settings().NodeFillColor);
    EXPECT_EQ(w().board().drawnMarks().nodeMark(d), NodeMark::Finished);
    EXPECT_EQ(w().board().drawnMarks().nodeMark(a), NodeMark::None);
    w().redo().Redo();
    EXPECT_EQ(nodeFillAt(5, 2), mistake);
    // Turned off, the node is drawn as any other.
    w().settings().ShowMistakes = false;
    w().board().RedrawBoard(ShowPlayerLinks);
    EXPECT_EQ(nodeFillAt(5, 2), w().settings().NodeFillColor);
}

// 5 x 5: 2s at the ends of row 2, 1s above and below it in column 2.
constexpr const char* CrossPuzzle = " 5, 5, 0;D;.1...,2...2,.1...,.....,.....,";

class CrossTest : public Form1Test {
  protected:
    void SetUp() override { startWith({CrossPuzzle}, 1, GuideLinesOpenPairs); }
    Colour onRowLink() { return colourAt(cellX(2, 3), cellY(2, 3)); }
    // Below the top 1, clear of its square and of the grid line, on the
    // column's way.
    Colour onColumnWay() {
        return colourAt(cellX(1, 2), cellY(1, 2) + 0.44 * w().settings().CellSize);
    }
    Colour userColour() { return w().settings().UserLinkColor; }
};

TEST_F(CrossTest, ACrossingMadeByClicksIsAMistakeUntilOneLinkGoes) {
    const Colour mistake = MistakeColour(w().settings());
    ASSERT_NE(mistake, userColour());
    EXPECT_EQ(onColumnWay(), w().settings().GuideColor);  // a possible link
    link(2, 1, 2, 5);
    EXPECT_EQ(onRowLink(), userColour());
    // The row link blocks the column's way: its guide line is gone.
    EXPECT_EQ(onColumnWay(), background());
    link(1, 2, 3, 2);
    EXPECT_EQ(onRowLink(), mistake);
    EXPECT_EQ(onColumnWay(), mistake);
    clickCell(1, 2);
    clickCell(3, 2, Qt::RightButton);
    EXPECT_EQ(onRowLink(), userColour());
    EXPECT_EQ(onColumnWay(), background());
    w().redo().Undo();
    EXPECT_EQ(onRowLink(), mistake);
    w().settings().ShowMistakes = false;
    w().board().RedrawBoard(ShowPlayerLinks);
    EXPECT_EQ(onRowLink(), userColour());
    EXPECT_EQ(onColumnWay(), userColour());
}

// A hint is played as a move: the node it finishes is drawn finished.
TEST_F(Form1Test, AHintFinishesANodeOnTheBoard) {
    startWith({" 3, 3, 0;D;2.3,...,..1,"}, 1);  // the hint: a double link from the 2
    const PositionMarks& marks = w().board().drawnMarks();
    ASSERT_EQ(marks.nodeMark(cell(1, 1)), NodeMark::None);
    w().menuAction("mnuhint")->trigger();
    ASSERT_EQ(userLinks(1, 1, 1, 3), 2);
    EXPECT_EQ(marks.nodeMark(cell(1, 1)), NodeMark::Finished);
    EXPECT_EQ(marks.nodeMark(cell(1, 3)), NodeMark::None);
}

}  // namespace
}  // namespace ketta
