// AutoSolve's outcomes beyond the plain solve: the solution shown whatever the
// guide-line option, the puzzle put back after a failed or cancelled solve
// whatever the file holds by then, cancel requests that outlive their job,
// and solutions a puzzle file cannot store.
#include <QImage>

#include "app/solve_commands.h"
#include "common/row_print.h"
#include "main_window_fixture.h"
#include "param_name.h"
#include "puzzle/puzzle_writer.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

// Five link ends in all: no set of links gives every node its number.
const char* const Unsolvable = " 1, 5, 0;D;1.2.2,";
// Two side-by-side 1s: the solution is one link with no cell for its sign.
const char* const SideBySide = " 1, 2, 0;D;11,";

class AutoSolveTest : public Form1Test {
  protected:
    void autoSolve() { w().menuAction("mnuautosol")->trigger(); }
    QString status() { return child<QLabel>("pb")->text(); }
    QImage board() { return w().board().surface().image().copy(); }
    // The cancel button released while the solver lets events run.
    void cancelDuringTheSolve() {
        QWidget* cancel = child("cmdcancel");
        const QPointF middle = QRectF(cancel->rect()).center();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                cancel,
                new QMouseEvent(type, middle, cancel->mapToGlobal(middle), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
    }
};

class AutoSolveShowLinesTest : public AutoSolveTest, public ::testing::WithParamInterface<int> {};

// The single links of the ring show with guide lines off too, exactly as
// while the eye button is held, and the option is left as it was.
TEST_P(AutoSolveShowLinesTest, ShowsWhatTheEyeButtonShows) {
    startWith({Ring}, 1, GetParam());
    autoSolve();
    ASSERT_EQ(status(), "Solved");
    EXPECT_EQ(w().settings().ShowLines, GetParam());
    EXPECT_EQ(onLink(1, 1, 3), w().settings().GuideColor);
    const QImage solved = board();
    w().board().viewSolutionPressed();
    EXPECT_EQ(board(), solved);
    EXPECT_EQ(w().settings().ShowLines, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ShowLines, AutoSolveShowLinesTest, ::testing::Values(0, 1, 2),
                         [](const auto& row) { return "ShowLines" + std::to_string(row.param); });

struct Meanwhile {
    const char* name;
    const char* line;
    bool cancel;
    std::vector<std::string> fileNow;  // empty: the file is gone
};

class AutoSolveRestoreTest : public AutoSolveTest,
                             public ::testing::WithParamInterface<Meanwhile> {};

// The solver's remaining counts never stay on the board: the puzzle comes
// back from the copy taken at the start, not from the file, and the
// player's links and moves stay.
TEST_P(AutoSolveRestoreTest, PutsThePuzzleBackAsItWas) {
    const Meanwhile& row = GetParam();
    startWith({row.line}, 1);
    const PuzzleState before = state();
    // The player has linked the two top nodes and is half way to another.
    link(1, 1, 1, 3);
    clickCell(1, 1);
    ASSERT_TRUE(bandShown());
    if (row.fileNow.empty())
        std::filesystem::remove(file("set.txt"));
    else
        writePuzzles("set.txt", row.fileNow);
    if (row.cancel) cancelDuringTheSolve();

    autoSolve();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Unable to solve\r\nPlease check puzzle layout");
    EXPECT_EQ(status(), "");
    for (int r = 1; r <= before.PuzRows; ++r)
        for (int c = 1; c <= before.PuzCols; ++c)
            EXPECT_EQ(state().NumGrid(r, c), before.NumGrid(r, c)) << r << "," << c;
    EXPECT_EQ(state().SolLinks, before.SolLinks);
    EXPECT_EQ(state().PuzRows, before.PuzRows);
    EXPECT_EQ(state().CancelRequested, FlagOff);
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_EQ(userLinks(1, 1, 1, 3), 1);
    EXPECT_EQ(undoEntries().size(), 1);
    EXPECT_FALSE(bandShown());
    EXPECT_EQ(state().AnchorRow, 0);
    EXPECT_EQ(onLink(1, 1, 3), w().settings().UserLinkColor) << "redrawn with the player's links";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AutoSolveRestoreTest,
    ::testing::Values(Meanwhile{"UnsolvableFileGone", Unsolvable, false, {}},
                      Meanwhile{"UnsolvableLineChanged", Unsolvable, false, {" 1, 3, 0;D"}},
                      Meanwhile{"CancelledFileGone", Ring, true, {}},
                      Meanwhile{"CancelledOtherPuzzle", Ring, true, {PlainPuzzle(9, 9)}}),
    [](const auto& row) { return std::string(row.param.name); });

// A request left over from an earlier job, or one that came at the very end
// of a solve that succeeded anyway, does not stop the next solve.
TEST_F(AutoSolveTest, ALeftOverCancelDoesNotStopTheNextSolve) {
    startWith({Ring}, 1);
    state().CancelRequested = FlagOn;
    autoSolve();
    EXPECT_EQ(status(), "Solved");
    EXPECT_EQ(state().CancelRequested, FlagOff);
    EXPECT_EQ(boxes.count(), 0);
    autoSolve();
    EXPECT_EQ(status(), "Solved");
    EXPECT_EQ(readFile(file("set-solution.txt")),
              std::string(" 3, 3, 8;D;2-2,|.|,2-2,\r\n 3, 3, 8;D;2-2,|.|,2-2,\r\n"));
}

TEST_F(AutoSolveTest, ASolutionThatNoLineCanHoldIsShownButNotAppended) {
    startWith({SideBySide}, 1);
    autoSolve();
    EXPECT_EQ(status(), "Solved");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message,
              "The solution links side-by-side nodes,\r\nwhich a puzzle file cannot store");
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    EXPECT_FALSE(std::filesystem::exists(file("set-solution.txt")));
    EXPECT_EQ(state().SolLinkCount(), 2);  // the link, under both orders
    EXPECT_EQ(state().JobBusy, FlagOff);
}

struct SideRow {
    const char* name;
    int a, b, kind;
    bool sideBySide;
};

class SideBySideTest : public ::testing::TestWithParam<SideRow> {};

TEST_P(SideBySideTest, OnlyLinksBetweenNeighbouringCellsCount) {
    PuzzleState state;
    state.PuzRows = 3;
    state.PuzCols = 3;
    NumberCells(state);
    state.SolLinks.push_back({GetParam().a, GetParam().b, GetParam().kind});
    EXPECT_EQ(LinksSideBySideNodes(state), GetParam().sideBySide);
}

INSTANTIATE_TEST_SUITE_P(Table, SideBySideTest,
                         ::testing::Values(SideRow{"RowNeighbours", 1, 2, KindSingle, true},
                                           SideRow{"ColumnNeighbours", 2, 5, KindDouble, true},
                                           SideRow{"OneCellBetween", 1, 3, KindSingle, false},
                                           SideRow{"NoLinkLeft", 1, 2, KindNone, false},
                                           SideRow{"EndOfRowToNextRow", 3, 4, KindSingle, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta::testing
