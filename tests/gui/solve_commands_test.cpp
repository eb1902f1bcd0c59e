// AutoSolve, verify and cancel as the player uses them from the main window.
#include <QDir>

#include "board/board_widgets.h"
#include "common/row_print.h"
#include "main_window_fixture.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

// Four nodes of 2 in the corners, each joined to two neighbours by single links. Cells are
// numbered from 1 row by row, so the corners are 1, 3, 7 and 9, the numbers the link tables below
// use.
const char* const RingSolved = " 3, 3, 8;D;2-2,|.|,2-2,";

// Works through the window's own controls: the menu entry starts the solver, the label "pb"
// carries the status, and the marker is what verify puts on a faulty node.
class SolveCommandsTest : public Form1Test {
  protected:
    void autoSolve() { w().menuAction("mnuautosol")->trigger(); }
    QString status() { return child<QLabel>("pb")->text(); }
    bool markerShown() { return w().board().picture()->marker()->isVisible(); }
};

TEST_F(SolveCommandsTest, SolvesAPuzzleWithoutStoredSolutionAndAppendsIt) {
    writePuzzles("puzzles.txt", {Ring});
    writeCfg(file("puzzles.txt"), 1);
    start();
    // The test means something only if the file brought no solution along, hence the assert before
    // solving.
    ASSERT_EQ(state().SolLinkCount(), 0);

    autoSolve();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(status(), "Solved");
    EXPECT_EQ(readFile(file("puzzles-solution.txt")), std::string(RingSolved) + "\r\n");
    // A second solve adds another line and leaves the first in place, so the file grows by one
    // solution per run.
    autoSolve();
    EXPECT_EQ(readFile(file("puzzles-solution.txt")),
              std::string(RingSolved) + "\r\n" + RingSolved + "\r\n");
    // The solution shows; the player's links stay as they were (none).
    EXPECT_EQ(onLink(1, 1, 3), w().settings().GuideColor);
    EXPECT_EQ(state().UserLinks(1, 3), 0);
    EXPECT_EQ(state().NumGrid(1, 1), 2);
    EXPECT_EQ(state().JobBusy, FlagOff);
}

// One reason for AutoSolve to give up, with the exact text shown to the player.
struct Refusal {
    const char* name;
    std::vector<std::string> lines;  // empty: no puzzle file at all
    const char* message;
};

class AutoSolveRefusalTest : public SolveCommandsTest,
                             public ::testing::WithParamInterface<Refusal> {};

TEST_P(AutoSolveRefusalTest, SaysWhyAndWritesNothing) {
    if (!GetParam().lines.empty()) writePuzzles("p.txt", GetParam().lines);
    // The configuration names p.txt even when the row has no lines, so in that case the window
    // starts with a file that does not exist.
    writeCfg(file("p.txt"), 1);
    start();
    // Drops whatever was shown while starting, so that the count below covers AutoSolve alone.
    boxes.clear();
    autoSolve();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message.toStdString(), GetParam().message);
    // The first letter picks the style: only "Unable to solve" begins with U and is critical,
    // while the two messages about a puzzle that is not there yet are information.
    EXPECT_EQ(boxes.last().style,
              GetParam().message[0] == 'U' ? "vbcritical+vbok" : "vbinformation+vbok");
    EXPECT_FALSE(std::filesystem::exists(file("p-solution.txt")));
    EXPECT_EQ(state().JobBusy, FlagOff);
}

// In "1.2" the two nodes have only each other: one link leaves the 2 short, and two links overfill
// the 1.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoSolveRefusalTest,
    ::testing::Values(
        Refusal{"NoPuzzle", {}, "There is no puzzle to solve"},
        Refusal{"NoNode", {PlainPuzzle(7, 7).replace(11, 1, ".")}, "Set the puzzle first"},
        Refusal{
            "Unsolvable", {" 1, 3, 0;D;1.2,"}, "Unable to solve\r\nPlease check puzzle layout"}),
    [](const auto& p) { return std::string(p.param.name); });

// The right-hand 2 can only be met by a double link to the middle one, which leaves nothing for
// the 1. After the failure the middle number must be 2 as stored, with no solution links left
// behind.
TEST_F(SolveCommandsTest, AnUnsolvablePuzzleIsReadAgainAsStored) {
    writePuzzles("p.txt", {" 1, 5, 0;D;1.2.2,"});
    writeCfg(file("p.txt"), 1);
    start();
    autoSolve();
    EXPECT_EQ(state().NumGrid(1, 3), 2);
    EXPECT_EQ(state().SolLinkCount(), 0);
    EXPECT_EQ(status(), "");
}

TEST_F(SolveCommandsTest, CancelDuringTheSolveReloadsAndSaysSo) {
    writePuzzles("p.txt", {Ring});
    writeCfg(file("p.txt"), 1);
    start();
    // The cancel button is released while the solver lets events run.
    QWidget* cancel = child("cmdcancel");
    const QPointF middle = QRectF(cancel->rect()).center();
    // Posted and not sent, because sending would deliver the click at once, before any job runs.
    // The queue holds press and release in this order until the solver handles events, and Qt
    // deletes posted events itself.
    QCoreApplication::postEvent(
        cancel, new QMouseEvent(QEvent::MouseButtonPress, middle, cancel->mapToGlobal(middle),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        cancel, new QMouseEvent(QEvent::MouseButtonRelease, middle, cancel->mapToGlobal(middle),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    autoSolve();
    ASSERT_EQ(boxes.count(), 1);
    // Ring can be solved, so this message comes from the cancel; it is the same text as for an
    // unsolvable puzzle.
    EXPECT_EQ(boxes.last().message, "Unable to solve\r\nPlease check puzzle layout");
    EXPECT_EQ(state().CancelRequested, FlagOff);
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(std::filesystem::exists(file("p-solution.txt")));
}

TEST_F(SolveCommandsTest, CancelWithoutAJobClearsTheStatus) {
    startWith({Ring}, 1);
    child<QLabel>("pb")->setText("Solved");
    pushButton("cmdcancel");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(state().CancelRequested, FlagOff);
}

TEST_F(SolveCommandsTest, AutoSolveRefusesWhileAJobRuns) {
    startWith({Ring}, 1);
    // No solver is running here; the flag alone brings the refusal. It must still be on
    // afterwards, since a refused call has no right to end another job.
    state().JobBusy = FlagOn;
    autoSolve();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Cancel Autosolve first");
    EXPECT_EQ(state().JobBusy, FlagOn);
}

TEST_F(SolveCommandsTest, AnUnwritableSolutionFileIsReported) {
    writePuzzles("p.txt", {Ring});
    writeCfg(file("p.txt"), 1);
    // A directory under the solution file's name makes opening it for writing fail whatever rights
    // the user has.
    std::filesystem::create_directory(file("p-solution.txt"));
    start();
    autoSolve();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message.toStdString(),
              "Error writing to file: " + file("p-solution.txt"));
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(onLink(1, 1, 3), w().settings().GuideColor) << "the board keeps the solution";
}

struct VerifyCase {
    const char* name;
    const char* line;
    std::vector<std::array<int, 3>> links;  // cell a, cell b, count
    int marked;                             // 0: "All Done!"
};

class VerifyTest : public SolveCommandsTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(VerifyTest, JudgesThePlayersLinks) {
    startWith({GetParam().line}, 1);
    // Links go straight into the state, without clicks on the board, so each row can set up any
    // position, even one with crossing links.
    for (const auto& link : GetParam().links) state().UserLinks.set(link[0], link[1], link[2]);
    boxes.clear();
    pushButton("cmdverify");
    if (GetParam().marked == 0) {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().message, "All Done!");
        EXPECT_EQ(boxes.last().style, "vbhappy+vbok");
        EXPECT_FALSE(markerShown());
        return;
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(status(), "Not done yet");
    ASSERT_TRUE(markerShown());
    const auto& g = w().board().geometry();
    auto* marker = w().board().picture()->marker();
    // The marker is placed by its upper left corner, hence half a cell off the centre of the
    // marked cell.
    EXPECT_DOUBLE_EQ(marker->left(), g.CellX[GetParam().marked] - g.HalfCell);
    EXPECT_DOUBLE_EQ(marker->top(), g.CellY[GetParam().marked] - g.HalfCell);
    EXPECT_TRUE(w().board().picture()->markerTimer()->isActive());
}

// ShortByOne leaves 7 and 9 one link short, and the lower cell is marked. In Crossing each count
// is right, but 4-6 and 2-8 meet on cell 5, and 2 is marked. Split fills each node with double
// links yet leaves two separate groups; the mark goes to 7, the first node not joined to cell 1.
INSTANTIATE_TEST_SUITE_P(
    Table, VerifyTest,
    ::testing::Values(VerifyCase{"Correct", Ring, {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}, {7, 9, 1}}, 0},
                      VerifyCase{"ShortByOne", Ring, {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}}, 7},
                      VerifyCase{"Crossing", " 3, 3, 0;D;.1.,1.1,.1.,", {{4, 6, 1}, {2, 8, 1}}, 2},
                      VerifyCase{"Split", Ring, {{1, 3, 2}, {7, 9, 2}}, 7}),
    [](const auto& p) { return std::string(p.param.name); });

// The status of a press that found a node short goes once a press finds
// every node right.
TEST_F(SolveCommandsTest, AllDoneClearsTheNotDoneYetOfAnEarlierPress) {
    startWith({Ring}, 1);
    for (const auto& link : std::vector<std::array<int, 3>>{{1, 3, 1}, {1, 7, 1}, {3, 9, 1}})
        state().UserLinks.set(link[0], link[1], link[2]);
    pushButton("cmdverify");
    ASSERT_EQ(status(), "Not done yet");
    // This one link completes both 7 and 9, the two nodes that were short.
    state().UserLinks.set(7, 9, 1);
    pushButton("cmdverify");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "All Done!");
    EXPECT_EQ(status(), "");
}

}  // namespace
}  // namespace ketta::testing
