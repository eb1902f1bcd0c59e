// Solve > Hint from the main window: the link it plays as the player's move,
// the status line, the marker, what it says about a wrong link, and its
// refusals, and the hint as a job: busy pointer, Cancel, an answer at once on
// numbers that can never be met.
#include <QTest>

#include "board/board_widgets.h"
#include "common/row_print.h"
#include "during_job.h"
#include "main_window_fixture.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

// A 2 and a 3 in the top row, a 1 below the 3: a double link, then a single.
const char* const Corner = " 3, 3, 0;D;2.3,...,..1,";
// Four 2s in the corners: no rule helps, the ring of single links is forced.
const char* const Ring = " 3, 3, 0;D;2.2,...,2.2,";

class HintCommandsTest : public Form1Test {
  protected:
    void hint() { w().menuAction("mnuhint")->trigger(); }
    QString status() { return child<QLabel>("pb")->text(); }
    MarkerShape* marker() { return w().board().picture()->marker(); }
    void expectMarkerOn(int row, int col) {
        EXPECT_TRUE(marker()->isVisible());
        EXPECT_EQ(marker()->left(), cellX(row, col) - w().board().geometry().HalfCell);
        EXPECT_EQ(marker()->top(), cellY(row, col) - w().board().geometry().HalfCell);
    }
};

TEST_F(HintCommandsTest, PlaysEachStepAsAnUndoableMoveUntilDone) {
    startWith({Corner}, 1);
    const std::string stored = readFile(file("set.txt"));
    const auto solution = state().SolLinks;

    hint();
    EXPECT_EQ(userLinks(1, 1, 1, 3), 2);
    EXPECT_EQ(status(),
              "Hint: the 2 in row 1, column 1 has only one neighbour left, so the link to the 3 "
              "in row 1, column 3 is double (2 has only 1 connection)");
    expectMarkerOn(1, 1);
    EXPECT_EQ(undoEntries(), QStringList{" 1, 3, 0"});
    EXPECT_EQ(onSecondLine(1, 1, 3), w().settings().UserLinkColor);

    // The key H gives the next one.
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    QTest::keyClick(&w(), Qt::Key_H);
    EXPECT_EQ(userLinks(1, 3, 3, 3), 1);
    EXPECT_EQ(status(),
              "Hint: the 3 in row 1, column 3, still needing 1, has only one neighbour left, so "
              "it is linked to the 1 in row 3, column 3 (1-1 connect)");
    hint();
    EXPECT_EQ(status(), "All links are in place: the puzzle is solved");
    EXPECT_EQ(undoEntries().size(), 2);
    pushButton("cmdverify");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "All Done!");

    pushButton("cmdundo");
    EXPECT_EQ(userLinks(1, 3, 3, 3), 0);
    EXPECT_EQ(userLinks(1, 1, 1, 3), 2);
    EXPECT_EQ(readFile(file("set.txt")), stored);
    EXPECT_EQ(state().SolLinks, solution);
    EXPECT_EQ(state().NumGrid(1, 3), 3);
}

TEST_F(HintCommandsTest, SaysWhenNoSimpleRuleGivesTheStep) {
    startWith({Ring}, 1);
    hint();
    EXPECT_EQ(userLinks(1, 1, 1, 3), 1);
    EXPECT_EQ(status(),
              "Hint: no simple rule gives the next step, but every solution has the link from "
              "row 1, column 1 to row 1, column 3 (completeness check)");
    // The words named this puzzle: they go when it does.
    ASSERT_EQ(w().ReadPuzzle(state().PuzFile, 1), 0);
    EXPECT_EQ(status(), "");
}

TEST_F(HintCommandsTest, MarksAWrongLinkAndAddsNothing) {
    startWith({Ring}, 1);
    link(1, 1, 1, 3);
    link(1, 1, 1, 3);
    ASSERT_EQ(userLinks(1, 1, 1, 3), 2);
    hint();
    EXPECT_EQ(status(),
              "This link cannot be part of a solution: the link from row 1, column 1 to row 1, "
              "column 3");
    expectMarkerOn(1, 1);
    EXPECT_EQ(userLinks(1, 1, 1, 3), 2);
    EXPECT_EQ(userLinks(1, 1, 3, 1), 0);
    EXPECT_EQ(undoEntries().size(), 2);
}

// Every cell a node, and the cells of one colour of the checkerboard ask for
// two link ends more than the others: a search over the links takes minutes.
const char* const Impossible15 =
    " 15, 15, 0;D;125633642211343,445641364535743,424566344653662,565534523241341,"
    "254456334344332,156356444336443,265453423434435,331455543433455,333435322433254,"
    "154532125525243,254333455434333,342134423433422,243276465444343,445255456413443,"
    "334144434413542,";

TEST_F(HintCommandsTest, WorksAsAJobWithTheBusyPointer) {
    startWith({Ring}, 1);
    bool busy = false, hourglass = false;
    QString seen;
    DuringJob look(&w(), [&] {
        busy = state().JobBusy == FlagOn;
        hourglass = QApplication::overrideCursor() != nullptr &&
                    QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        seen = status();
        return true;
    });
    hint();
    EXPECT_TRUE(busy);
    EXPECT_TRUE(hourglass);
    EXPECT_EQ(seen, "Looking for a hint ...");
    EXPECT_EQ(userLinks(1, 1, 1, 3), 1);
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

struct HintCancel {
    const char* name;
    const char* press;  // pressed while the hint works
    const char* status;
};

class HintCancelTest : public HintCommandsTest, public ::testing::WithParamInterface<HintCancel> {};

// A hint stopped by Cancel, or one whose position the player changed while
// it worked, plays nothing and marks nothing.
TEST_P(HintCancelTest, ChangesNothingAndSaysSo) {
    startWith({Ring}, 1);
    link(1, 1, 3, 1);
    const QStringList moves = undoEntries();
    DuringJob press(&w(), [&] {
        pushButton(GetParam().press);
        return true;
    });
    hint();
    EXPECT_EQ(status(), GetParam().status);
    EXPECT_EQ(userLinks(1, 1, 1, 3), 0);
    EXPECT_FALSE(marker()->isVisible());
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_EQ(state().CancelRequested, FlagOff);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(boxes.count(), 0);
    if (std::string(GetParam().press) == "cmdcancel") {
        EXPECT_EQ(undoEntries(), moves);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HintCancelTest,
                         ::testing::Values(HintCancel{"Cancel", "cmdcancel", "Hint cancelled"},
                                           HintCancel{
                                               "UndoMeanwhile", "cmdundo",
                                               "Hint cancelled: the links changed meanwhile"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(HintCommandsTest, NumbersThatCanNeverBeMetAreAnsweredAtOnce) {
    startWith({Impossible15}, 1);
    // Were there a search, it would see this cancel and say so instead.
    DuringJob press(&w(), [&] {
        pushButton("cmdcancel");
        return true;
    });
    hint();
    EXPECT_EQ(status(), "This puzzle has no solution");
    EXPECT_TRUE(undoEntries().isEmpty());
    EXPECT_EQ(state().JobBusy, FlagOff);
}

struct HintRefusal {
    const char* name;
    std::vector<std::string> lines;  // empty: no puzzle file at all
    bool busy;
    const char* message;
};

class HintRefusalTest : public HintCommandsTest,
                        public ::testing::WithParamInterface<HintRefusal> {};

TEST_P(HintRefusalTest, SaysWhyAndChangesNothing) {
    if (!GetParam().lines.empty()) writePuzzles("p.txt", GetParam().lines);
    writeCfg(file("p.txt"), 1);
    start();
    boxes.clear();
    state().JobBusy = GetParam().busy ? FlagOn : FlagOff;
    hint();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message.toStdString(), GetParam().message);
    EXPECT_TRUE(undoEntries().isEmpty());
    state().JobBusy = FlagOff;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HintRefusalTest,
    ::testing::Values(HintRefusal{"WhileAJobRuns", {Corner}, true, "Cancel Autosolve first"},
                      HintRefusal{"NoPuzzle", {}, false, "There is no puzzle to solve"},
                      HintRefusal{"NoNode",
                                  {PlainPuzzle(7, 7).replace(11, 1, ".")},
                                  false,
                                  "Set the puzzle first"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ketta::testing
