// Moving between the puzzles of a file: the arrow buttons by mouse button,
// the random pick, typing a number, going back after a failed read, and the
// refusals while a job runs.
#include <functional>
#include <set>
#include <utility>

#include "main_window_fixture.h"
#include "param_name.h"
#include "widgets/file_dialog_seam.h"

namespace ketta {
namespace {

using testing::FivePuzzles;
using testing::Form1Test;
using testing::PlainPuzzle;

// The grid sizes of FivePuzzles, by puzzle number.
const char* const kSizes[] = {"7x7", "7x8", "7x9", "8x8", "9x7"};

struct ArrowRow {
    int puzzles;  // in the file
    int from;
    int arrow;
    Qt::MouseButton button;
    int to;
};

class Form1ArrowTest : public Form1Test, public ::testing::WithParamInterface<ArrowRow> {};

TEST_P(Form1ArrowTest, ReleaseOnTheArrowShowsThePuzzle) {
    const ArrowRow& row = GetParam();
    std::vector<std::string> lines = FivePuzzles();
    lines.resize(row.puzzles);
    startWith(lines, row.from);
    ASSERT_EQ(state().PuzNum, row.from);

    pushButton(QString("arrows_%1").arg(row.arrow), row.button);

    EXPECT_EQ(state().PuzNum, row.to);
    EXPECT_EQ(text("PuzNumNow"), QString::number(row.to));
    EXPECT_EQ(text("GridSize"), kSizes[row.to - 1]);
    EXPECT_EQ(boxes.count(), 0);
}

// "NextLeftFrom5Of5": the arrow, the mouse button, the puzzle shown and how
// many the file holds.
std::string arrowRowName(const ArrowRow& r) {
    const char* const arrows[] = {"Previous", "Random", "Next"};
    const char* button = r.button == Qt::LeftButton    ? "Left"
                         : r.button == Qt::RightButton ? "Right"
                                                       : "Middle";
    return std::string(arrows[r.arrow]) + button + "From" + std::to_string(r.from) + "Of" +
           std::to_string(r.puzzles);
}

void PrintTo(const ArrowRow& r, std::ostream* out) {
    *out << arrowRowName(r) << ", to " << r.to;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Form1ArrowTest,
    ::testing::Values(ArrowRow{5, 5, 2, Qt::LeftButton, 1},   // next wraps to the first
                      ArrowRow{5, 1, 0, Qt::LeftButton, 5},   // previous wraps to the last
                      ArrowRow{5, 3, 2, Qt::LeftButton, 4},   //
                      ArrowRow{5, 3, 0, Qt::LeftButton, 2},   //
                      ArrowRow{5, 3, 2, Qt::RightButton, 5},  // right on next: the last
                      ArrowRow{5, 3, 0, Qt::RightButton, 1},  // right on previous: the first
                      ArrowRow{5, 3, 0, Qt::MiddleButton, 3},
                      ArrowRow{5, 3, 2, Qt::MiddleButton, 3}, ArrowRow{1, 1, 0, Qt::LeftButton, 1},
                      ArrowRow{1, 1, 1, Qt::LeftButton, 1}, ArrowRow{1, 1, 2, Qt::RightButton, 1}),
    [](const auto& row) { return arrowRowName(row.param); });

TEST_F(Form1Test, ReleaseOutsideTheArrowDoesNothing) {
    startWith(FivePuzzles(), 3);
    QWidget* next = child("arrows_2");
    press(next, QRectF(next->rect()).center());
    release(next, QPointF(next->width() + 10, 2));
    EXPECT_EQ(state().PuzNum, 3);
}

TEST_F(Form1Test, ArrowsCountThePuzzlesAgain) {
    startWith(FivePuzzles(), 5);
    std::vector<std::string> lines = FivePuzzles();
    lines.push_back(PlainPuzzle(10, 10));
    writePuzzles("set.txt", lines);  // grown behind the window's back
    pushButton("arrows_2");
    EXPECT_EQ(state().PuzNum, 6);
    EXPECT_EQ(text("PuzNumber"), " of 6");

    lines.resize(2);
    writePuzzles("set.txt", lines);
    pushButton("arrows_2");  // 7 is beyond the two: back to the first
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(state().PuzCount, 2);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Form1Test, RandomPickStaysWithinTheFile) {
    startWith(FivePuzzles(), 3);
    w().random().reseed(11);
    std::set<int> seen;
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (int i = 0; i < 40; ++i) {
        pushButton("arrows_1", buttons[i % 3]);
        ASSERT_GE(state().PuzNum, 1);
        ASSERT_LE(state().PuzNum, 5);
        ASSERT_EQ(text("PuzNumNow"), QString::number(state().PuzNum));
        seen.insert(state().PuzNum);
    }
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(Form1Test, ArrowOntoAMalformedLineShowsThePreviousPuzzleAgain) {
    std::vector<std::string> lines = FivePuzzles();
    lines[3] = " 8, 8, 0;D";
    startWith(lines, 3);
    state().UserLinks.set(1, 2, 1);  // what was played survives the failed read

    pushButton("arrows_2");
    EXPECT_EQ(state().PuzNum, 3);
    EXPECT_EQ(text("PuzNumNow"), "3");
    EXPECT_EQ(text("GridSize"), "7x9");
    EXPECT_EQ(state().UserLinks(1, 2), 1);
    EXPECT_EQ(text("pb"), "cannot read puzzle 4 of set.txt: fewer than three fields");
    EXPECT_EQ(boxes.count(), 0);
}

struct TypedRow {
    const char* typed;
    int shown;  // 0: nothing happens
};

void PrintTo(const TypedRow& row, std::ostream* out) {
    *out << "number typed \"" << row.typed << "\"";
}

class Form1TypedNumberTest : public Form1Test, public ::testing::WithParamInterface<TypedRow> {};

TEST_P(Form1TypedNumberTest, EnterLoadsAValidNumberOnly) {
    const TypedRow& row = GetParam();
    startWith(FivePuzzles(), 3);
    state().UserLinks.set(1, 2, 1);
    typeNumber(row.typed);
    if (row.shown == 0) {
        EXPECT_EQ(state().PuzNum, 3);
        EXPECT_EQ(text("PuzNumNow"), "3");  // the number of the puzzle shown
        EXPECT_EQ(text("pb"), "Puzzle numbers of set.txt run from 1 to 5");
        EXPECT_EQ(state().UserLinks(1, 2), 1);  // nothing was read
    } else {
        EXPECT_EQ(state().PuzNum, row.shown);
        EXPECT_EQ(text("PuzNumNow"), QString::number(row.shown));
        EXPECT_EQ(state().UserLinks(1, 2), 0);
    }
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Form1TypedNumberTest,
                         ::testing::Values(TypedRow{"0", 0}, TypedRow{"6", 0}, TypedRow{"-1", 0},
                                           TypedRow{"abc", 0}, TypedRow{"", 0}, TypedRow{"999", 0},
                                           TypedRow{"4", 4}, TypedRow{"5", 5}, TypedRow{"1", 1},
                                           TypedRow{"3x", 3}, TypedRow{" 2.5", 2},
                                           TypedRow{"4.6", 5}),
                         [](const auto& row) { return testing::ParamName(row.param.typed); });

// A number past the end is checked against the file as it is now.
TEST_F(Form1Test, TypedNumberOfAPuzzleAddedSinceIsShown) {
    startWith(FivePuzzles(), 2);
    std::vector<std::string> lines = FivePuzzles();
    lines.push_back(PlainPuzzle(10, 10));
    writePuzzles("set.txt", lines);
    typeNumber("6");
    EXPECT_EQ(state().PuzNum, 6);
    EXPECT_EQ(text("PuzNumber"), " of 6");
    EXPECT_EQ(text("GridSize"), "10x10");
}

// What the status line said of the puzzle before no longer holds.
TEST_F(Form1Test, EachWayToAnotherPuzzleClearsTheStatusOfTheOneBefore) {
    startWith(FivePuzzles(), 3);
    FileDialogSeam dialogs({QString::fromStdString(file("set.txt"))});
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"next", [this] { pushButton("arrows_2"); }},
        {"previous", [this] { pushButton("arrows_0"); }},
        {"typed", [this] { typeNumber("5"); }},
        {"load", [this] { pushButton("cmdload"); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        w().setStatus("All Done!");
        move();
        EXPECT_EQ(text("pb"), "");
    }
}

TEST_F(Form1Test, TypedNumberOfAMalformedLineShowsThePreviousPuzzleAgain) {
    std::vector<std::string> lines = FivePuzzles();
    lines[1] = "";  // a blank line is a puzzle that fails to load
    startWith(lines, 4);
    typeNumber("2");
    EXPECT_EQ(state().PuzNum, 4);
    EXPECT_EQ(text("PuzNumNow"), "4");
    EXPECT_EQ(text("GridSize"), "8x8");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Form1Test, TypedNumberBeyondAShrunkFileTellsAndStays) {
    startWith(FivePuzzles(), 2);
    std::vector<std::string> lines = FivePuzzles();
    lines.resize(3);
    writePuzzles("set.txt", lines);  // changed behind the window's back
    typeNumber("5");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "puzzle 5 not found");
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    EXPECT_EQ(state().PuzNum, 2);
    EXPECT_EQ(text("PuzNumber"), " of 3");
}

// Typing a number refuses too: loading a puzzle under a running solve would
// pull the puzzle from under the solver.
TEST_F(Form1Test, WhileAJobRunsArrowsLoadAndTypingRefuse) {
    startWith(FivePuzzles(), 3);
    FileDialogSeam dialogs({QString::fromStdString(file("set.txt"))});
    state().JobBusy = FlagOn;

    for (const char* button : {"arrows_0", "arrows_1", "arrows_2", "cmdload"}) {
        SCOPED_TRACE(button);
        boxes.clear();
        pushButton(button);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().message, "Cancel Autosolve first");
        EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
        EXPECT_EQ(state().PuzNum, 3);
    }
    boxes.clear();
    w().menuAction("mnuload")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Cancel Autosolve first");
    EXPECT_EQ(dialogs.count(), 0);

    boxes.clear();
    typeNumber("5");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Cancel Autosolve first");
    EXPECT_EQ(state().PuzNum, 3);

    state().JobBusy = FlagOff;
    boxes.clear();
    typeNumber("5");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(state().PuzNum, 5);
}

}  // namespace
}  // namespace ketta
