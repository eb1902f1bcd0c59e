// Playing from the keyboard with the board focused, and redo: focus moves
// between nodes, links made by keys equal links made by clicks, and undone
// moves come back in order until a new move or another puzzle.
#include <QTest>

#include "app/progress_keeper.h"
#include "board/key_play.h"
#include "board/redo_list.h"
#include "common/row_print.h"
#include "main_window_fixture.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

// The play puzzle: A (2,2), B (2,5), D (5,2), C (5,4).
class KeyPlayTest : public PlayTest {
  protected:
    // Sends the key straight to the board picture, so a test about moves need not give it the
    // focus first.
    void key(int k, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::keyClick(picture(), static_cast<Qt::Key>(k), keys);
    }
    int focused() { return w().keys().focusCell(); }
    // What a sequence of moves leaves: the links of every pair and the undo list.
    struct Outcome {
        // In the order outcome() asks for them: A-B, A-D, D-C. So {2, 1, 0} is a double A-B, a
        // single A-D and no D-C.
        std::vector<int> links;
        QStringList undo;
        // The undo list counts as well as the links, so two ways of play are equal only if they
        // also recorded the same moves in the same order.
        bool operator==(const Outcome& o) const { return links == o.links && undo == o.undo; }
    };
    Outcome outcome() {
        Outcome out;
        for (auto [r1, c1, r2, c2] : {std::array<int, 4>{2, 2, 2, 5}, {2, 2, 5, 2}, {5, 2, 5, 4}})
            out.links.push_back(userLinks(r1, c1, r2, c2));
        out.undo = undoEntries();
        return out;
    }
};

// One row of the focus table: keys pressed in turn from A, then the row and column, counted from
// 1, where the focus must end. GoogleTest puts the name into the test's name, so it has to be
// unique and made of letters and digits.
struct FocusCase {
    std::string name;
    std::vector<int> keys;
    int row, col;
};

class KeyFocusTest : public KeyPlayTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(KeyFocusTest, ArrowsGoToTheNearestNodeInLine) {
    ASSERT_EQ(focused(), cell(2, 2));  // the first node, row by row
    for (int k : GetParam().keys) key(k);
    EXPECT_EQ(focused(), cell(GetParam().row, GetParam().col));
}

// A key with no node in its direction leaves the focus alone. From C at (5,4), Up finds column 4
// empty and stays; from A, neither Left nor Up has a node to reach.
INSTANTIATE_TEST_SUITE_P(
    Moves, KeyFocusTest,
    ::testing::Values(FocusCase{"RightOverEmptyCells", {Qt::Key_Right}, 2, 5},
                      FocusCase{"BackLeft", {Qt::Key_Right, Qt::Key_Left}, 2, 2},
                      FocusCase{"DownTheColumn", {Qt::Key_Down}, 5, 2},
                      FocusCase{"DownThenRight", {Qt::Key_Down, Qt::Key_Right}, 5, 4},
                      FocusCase{
                          "NoNodeAboveStays", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}, 5, 4},
                      FocusCase{"EdgeStays", {Qt::Key_Left, Qt::Key_Up}, 2, 2}),
    [](const auto& row) { return row.param.name; });

TEST_F(KeyPlayTest, TheRingShowsWhileTheBoardHasTheFocus) {
    // Qt gives a widget the keyboard focus only in an active window, so the window is activated
    // and waited for before the ring is checked.
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    picture()->setFocus();
    FocusRing* ring = w().keys().ring();
    EXPECT_TRUE(ring->isVisible());
    key(Qt::Key_Right);
    const QRect around = ring->geometry();
    EXPECT_TRUE(around.contains(centre(2, 5).toPoint()));
    EXPECT_FALSE(around.contains(centre(2, 2).toPoint()));
    EXPECT_EQ(picture()->accessibleDescription(), "the 3 in row 2, column 5");
    child("PuzNumNow")->setFocus();
    EXPECT_FALSE(ring->isVisible());
}

TEST_F(KeyPlayTest, LinkingByKeysEqualsLinkingByClicks) {
    // A-B single, then double; A-D double at once; then A-D removed.
    key(Qt::Key_Space);
    // The focus stays on the node that ended the last link, so the next link starts there: A to B
    // gives 1, then B back to A gives 2.
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    key(Qt::Key_Left);
    key(Qt::Key_Enter);
    key(Qt::Key_Space);
    key(Qt::Key_Down);
    key(Qt::Key_Return, Qt::ShiftModifier);
    const Outcome beforeRemoval = outcome();
    key(Qt::Key_Space);
    key(Qt::Key_Up);
    key(Qt::Key_Delete);
    const Outcome byKeys = outcome();
    // A copy of its own, because the same board is drawn again by the clicks below.
    const QImage keysImage = w().board().surface().image().copy();
    expectNoAnchor();

    // The same puzzle afresh, as Reset gives it.
    w().progress().forgetCurrent();
    // Progress is forgotten before this read, since a puzzle opened again can bring back its
    // played links, and the clicks would then not start from 0.
    ASSERT_EQ(w().ReadPuzzle(state().PuzFile, 1), 0);
    // Each pair is clicked from the same end as with the keys, because an undo entry keeps the
    // direction: A to B is " 9, 12, 0", B to A is " 12, 9, 1".
    link(2, 2, 2, 5);
    link(2, 5, 2, 2);
    clickCell(2, 2);
    clickCell(5, 2, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(outcome(), beforeRemoval);
    clickCell(5, 2);
    clickCell(2, 2, Qt::RightButton);
    EXPECT_EQ(outcome(), byKeys);
    // Fixed numbers as well, so that two ways which both did nothing could not pass as equal.
    EXPECT_EQ(byKeys.links, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(w().board().surface().image(), keysImage);
}

TEST_F(KeyPlayTest, EscapeDropsTheAnchor) {
    key(Qt::Key_Space);
    ASSERT_TRUE(bandShown());
    key(Qt::Key_Escape);
    expectNoAnchor();
    key(Qt::Key_Right);
    key(Qt::Key_Space);  // a new anchor, not a link
    // Had the anchor on A survived Escape, this Space on B would have made the count 1.
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_EQ(state().AnchorCol, 5);
}

TEST_F(KeyPlayTest, RedoMakesUndoneMovesAgainInOrder) {
    link(2, 2, 2, 5);
    link(2, 2, 2, 5);
    link(2, 2, 5, 2);
    // Three entries, newest first; the list must be the same again once all three moves are
    // redone.
    const QStringList entries = undoEntries();
    key(Qt::Key_Z, Qt::ControlModifier);
    pushButton("cmdundo");  // the button's undo can be redone too
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(outcome().links, (std::vector<int>{0, 0, 0}));

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(outcome().links, (std::vector<int>{1, 0, 0}));
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(outcome().links, (std::vector<int>{2, 0, 0}));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(outcome().links, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(undoEntries(), entries);
    EXPECT_EQ(onColumnLink(), userColour());
    key(Qt::Key_Y, Qt::ControlModifier);  // nothing left to redo
    EXPECT_EQ(undoEntries(), entries);
}

TEST_F(KeyPlayTest, ANewMoveOrAnotherPuzzleEndsTheRedo) {
    link(2, 2, 2, 5);
    key(Qt::Key_Z, Qt::ControlModifier);
    link(5, 2, 5, 4);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(outcome().links, (std::vector<int>{0, 0, 1}));

    // Takes back D-C, so one move waits for redo. Going to puzzle 2 and back must empty that list;
    // otherwise the last Ctrl+Y would give {0, 0, 1}.
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(w().redo().count(), 1);
    key(Qt::Key_PageDown);
    EXPECT_EQ(state().PuzNum, 2);
    key(Qt::Key_PageUp);
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(w().redo().count(), 0);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(outcome().links, (std::vector<int>{0, 0, 0}));
}

TEST_F(KeyPlayTest, ControlPlusMinusAndZeroZoom) {
    const int fit = w().settings().FitCellSize;
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(w().settings().CellSize, 630);  // 700 x 0.9
    key(Qt::Key_Plus, Qt::ControlModifier);
    // 630 x 1.1, so a step out and a step in do not cancel; Ctrl+0 is what brings back 700.
    EXPECT_EQ(w().settings().CellSize, 693);
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(w().settings().CellSize, 700);
    EXPECT_EQ(fit, w().settings().FitCellSize);
}

TEST_F(KeyPlayTest, TypingInTheBoxesKeepsItsMeaning) {
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    // H in the size box is a letter typed, not a hint.
    auto* size = child<QLineEdit>("GridSize");
    const QString status = child<QLabel>("pb")->text();
    size->setFocus();
    size->clear();
    QTest::keyClicks(size, "9h");
    EXPECT_EQ(size->text(), "9h");
    EXPECT_EQ(child<QLabel>("pb")->text(), status);
    // A hint is played as a move, so an empty undo list shows that none was given.
    EXPECT_TRUE(undoEntries().isEmpty());

    auto* box = child<QLineEdit>("PuzNumNow");
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "2");
    // Return here opens the typed puzzle; on the board the same key sets an anchor or makes a
    // link.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(state().PuzNum, 2);
    EXPECT_TRUE(undoEntries().isEmpty());
}

}  // namespace
}  // namespace ketta::testing
