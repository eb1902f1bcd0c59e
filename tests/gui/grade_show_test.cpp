// The puzzle's solutions and grade beside its size: "…" until the worker
// thread's count is in, then the answer for the puzzle on the board and no
// other, while moving on and pasting never wait for the count.
#include "app/grade_show.h"

#include <QTest>
#include <condition_variable>
#include <mutex>

#include "file_test_support.h"
#include "generator/grade.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "widgets/clipboard_text.h"

namespace ketta::testing {
namespace {

// Holds the worker before each count until the test opens it.
class Latch {
  public:
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }
    void open() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

const QString Pending = QString::fromUtf8("…");

// Two 3s in each row of a 3 x 3 grid: a double link in both rows or in both
// columns.
const char* const TwoWays = " 3, 3, 0;D;3.3,...,3.3,";
// Four 1s make two pairs that cannot be joined into one group.
const char* const Apart = " 3, 3, 0;D;1.1,...,1.1,";

// The grade of a collection line as the command-line tool gives it.
QString uniqueText(const std::string& line) {
    ParsedPuzzle parsed;
    std::string reason;
    EXPECT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
    PuzzleState state;
    ApplyParsedPuzzle(state, parsed);
    return QString::fromUtf8("one solution · ") + GradeName(GradePuzzle(state).level);
}

// A crowded 10 x 10 puzzle whose count runs for seconds.
std::string slowLine() {
    std::vector<std::string> fuzzed;
    EXPECT_TRUE(ReadLines(std::string(KETTA_SOURCE_DIR) + "/tests/data/fuzzed-10x10.txt", fuzzed));
    return fuzzed.size() >= 25 ? fuzzed[24] : std::string();
}

// In a current folder of its own, where Paste writes its work file.
class GradeShowTest : public WorkFolderTest {
  protected:
    // A test that fails with the worker held must not hang the window's end.
    ~GradeShowTest() override { latch.open(); }

    // As Form1Test::startWith, with the worker held before every count when
    // held is true.
    void startHeld(const std::vector<std::string>& lines, int puzNum, bool held = true) {
        writePuzzles("set.txt", lines);
        writeCfg(file("set.txt"), puzNum);
        window = std::make_unique<Form1>(folder);
        if (held) window->gradeShow().setWorkerGate([this] { latch.wait(); });
        window->startUp();
        window->show();
    }

    GradeShow& grade() { return w().gradeShow(); }
    QString shown() { return text("PuzGrade"); }
    // The label once the board puzzle's answer is in.
    QString settled() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return grade().known(); }, 30000));
        return shown();
    }

    Latch latch;
};

struct AnswerRow {
    const char* name;
    std::string line;
    QString expected;  // the label's text once counted
};

void PrintTo(const AnswerRow& row, std::ostream* out) {
    *out << row.name;
}

class GradeAnswerTest : public GradeShowTest, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(GradeAnswerTest, ShowsPendingUntilTheCountThenTheAnswer) {
    const AnswerRow& row = GetParam();
    startHeld({row.line}, 1);
    EXPECT_EQ(shown(), Pending);
    EXPECT_FALSE(grade().known());
    latch.open();
    EXPECT_EQ(settled(), row.expected);
    // Read aloud under a name of its own, the answer as its description.
    auto* label = child("PuzGrade");
    EXPECT_EQ(label->accessibleName(), "Puzzle grade");
    EXPECT_EQ(label->accessibleDescription(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, GradeAnswerTest,
                         ::testing::Values(AnswerRow{"OneSolution", Ring, uniqueText(Ring)},
                                           AnswerRow{"TwoOrMore", TwoWays, "2 or more solutions"},
                                           AnswerRow{"NoSolution", Apart, "no solution"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A count the budget ends says so instead of guessing.
TEST_F(GradeShowTest, ACountOverTheBudgetSaysTheSolutionsAreNotKnown) {
    writePuzzles("set.txt", {slowLine()});
    writeCfg(file("set.txt"), 1);
    window = std::make_unique<Form1>(folder);
    grade().setBudgetMs(50);
    window->startUp();
    EXPECT_EQ(settled(), "solutions not known");
    EXPECT_FALSE(grade().answer().decided);
    EXPECT_TRUE(child("PuzGrade")->accessibleDescription().contains("did not finish"));
}

// Moving on while a count waits: every move is done at once, and only the
// answer for the puzzle last shown reaches the label.
TEST_F(GradeShowTest, MovingOnDropsTheAnswerOfThePuzzleLeft) {
    startHeld({Ring, TwoWays, Apart}, 1);
    pushButton("arrows_2");
    EXPECT_EQ(state().PuzNum, 2);
    EXPECT_EQ(shown(), Pending);
    typeNumber("3");
    EXPECT_EQ(state().PuzNum, 3);
    EXPECT_EQ(shown(), Pending);
    pushButton("arrows_0");
    EXPECT_EQ(state().PuzNum, 2);
    latch.open();
    EXPECT_EQ(settled(), "2 or more solutions");
    EXPECT_EQ(grade().answer().solutions, 2);
    // Nothing of puzzles 1 or 3 comes later.
    QTest::qWait(100);
    EXPECT_EQ(shown(), "2 or more solutions");
}

// A count that would run for a minute is cancelled by the next puzzle, whose
// answer then comes long before that count could have ended.
TEST_F(GradeShowTest, TheNextPuzzleCancelsALongCount) {
    writePuzzles("set.txt", {slowLine(), Ring});
    writeCfg(file("set.txt"), 1);
    window = std::make_unique<Form1>(folder);
    grade().setBudgetMs(600000);
    window->startUp();
    window->show();
    EXPECT_EQ(shown(), Pending);
    QTest::qWait(20);  // the long count is under way
    pushButton("arrows_2");
    EXPECT_EQ(state().PuzNum, 2);
    EXPECT_EQ(settled(), uniqueText(Ring));
}

// A pasted grid is a new puzzle too; the same numbers shown again keep their
// answer without a new count.
TEST_F(GradeShowTest, APastedGridGetsItsOwnCount) {
    startHeld({Ring}, 1, false);
    EXPECT_EQ(settled(), uniqueText(Ring));
    {
        ClipboardTextSeam clipboard("3.3\n...\n3.3\n");
        trigger("mnupaste");
    }
    ASSERT_EQ(status(), "Puzzle imported");
    EXPECT_EQ(shown(), Pending);
    EXPECT_EQ(settled(), "2 or more solutions");
    trigger("mnureset");
    EXPECT_TRUE(grade().known());
    EXPECT_EQ(shown(), "2 or more solutions");
}

}  // namespace
}  // namespace ketta::testing
