// The unique mode: every puzzle it keeps has one solution, by the counter and
// by the slow enumeration where that is quick enough, carries that solution
// and the grade asked for, and the same seed gives the same puzzles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "generator/unique.h"
#include "puzzle/puzzle_writer.h"
#include "row_name.h"
#include "solution_enumeration.h"
#include "solver/count/solution_count.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// One row of the table below. A grade of None asks for no particular grade, and puzzles is how
// many are made one after another from the same state and the same random sequence.
struct UniqueCase {
    std::string name;
    int rows, cols;
    GradeLevel grade;
    int puzzles;
};

class UniqueCreateTest : public ::testing::TestWithParam<UniqueCase> {};

TEST_P(UniqueCreateTest, EveryPuzzleHasOneSolution) {
    const UniqueCase& row = GetParam();
    PuzzleState state;
    state.PuzRows = row.rows;
    state.PuzCols = row.cols;
    // The seed comes from the row itself, so each row repeats its own puzzles on every run: 7x7
    // starts from 4000 + 217 + 7 = 4224, plus the value of its grade.
    Random random(4000u + row.rows * 31u + row.cols + static_cast<unsigned>(row.grade));
    JobHooks hooks;
    UniqueOptions options;
    options.grade = row.grade;
    SolutionCounter counter;
    for (int i = 0; i < row.puzzles; ++i) {
        // An assertion rather than an expectation: the checks below read the puzzle from state, so
        // a failed creation has to end the test here.
        ASSERT_EQ(CreateUniquePuzzle(state, random, hooks, options), 0);
        state.JobBusy = FlagOff;
        const std::string line = FormatPuzzleLine(state);
        // Asking for two is enough, since a second solution already disproves uniqueness.
        EXPECT_EQ(counter.count(state, 2, hooks).solutions, 1) << line;
        // Of the sizes in the table only 7x7, with exactly 49 cells, is enumerated as well; the
        // next one up, 9x14, has 126 and relies on the counter alone.
        if (row.rows * row.cols <= 49) {
            EXPECT_EQ(testing::enumerateSolutions(state, 2), 1) << line;
        }
        // Uniqueness says nothing about the links stored with the puzzle, so these are checked
        // against its numbers separately.
        EXPECT_TRUE(CheckSolution(state, state.NumGrid, LinksOf(state.SolLinks)).valid()) << line;
        const GradeLevel level = GradePuzzle(state).level;
        if (row.grade != GradeLevel::None) {
            EXPECT_EQ(level, row.grade) << line;
        }
        // This matters for the rows that ask for None: any grade will do, but the puzzle must get
        // one.
        EXPECT_NE(level, GradeLevel::None) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, UniqueCreateTest,
    ::testing::Values(UniqueCase{"AnyGrade7x7", 7, 7, GradeLevel::None, 60},
                      UniqueCase{"FullNodes7x7", 7, 7, GradeLevel::FullNodes, 20},
                      UniqueCase{"Counting7x7", 7, 7, GradeLevel::Counting, 20},
                      UniqueCase{"Trials7x7", 7, 7, GradeLevel::Trials, 20},
                      UniqueCase{"DeepTrials7x7", 7, 7, GradeLevel::DeepTrials, 10},
                      UniqueCase{"AnyGrade9x14", 9, 14, GradeLevel::None, 30},
                      UniqueCase{"Joining12x12", 12, 12, GradeLevel::Joining, 20},
                      UniqueCase{"DeepTrials15x15", 15, 15, GradeLevel::DeepTrials, 10},
                      UniqueCase{"AnyGrade25x25", 25, 25, GradeLevel::None, 30},
                      UniqueCase{"FullNodes25x25", 25, 25, GradeLevel::FullNodes, 10},
                      UniqueCase{"Counting25x25", 25, 25, GradeLevel::Counting, 10},
                      UniqueCase{"Joining25x25", 25, 25, GradeLevel::Joining, 10},
                      UniqueCase{"Trials25x25", 25, 25, GradeLevel::Trials, 10},
                      UniqueCase{"DeepTrials25x25", 25, 25, GradeLevel::DeepTrials, 10},
                      UniqueCase{"Trials16x24", 16, 24, GradeLevel::Trials, 10}),
    testing::RowName());

// All five puzzles draw on one Random and reuse one state, so comparing two results also covers
// what carries over from one creation to the next.
std::vector<std::string> createdLines(std::uint64_t seed, GradeLevel grade) {
    PuzzleState state;
    state.PuzRows = 10;
    state.PuzCols = 13;
    Random random(seed);
    JobHooks hooks;
    UniqueOptions options;
    options.grade = grade;
    std::vector<std::string> lines;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(CreateUniquePuzzle(state, random, hooks, options), 0);
        lines.push_back(FormatPuzzleLine(state));
    }
    return lines;
}

// Whole lists are compared, so the two seeds count as different as soon as one of the five lines
// differs.
TEST(UniqueCreateTest, SameSeedSamePuzzles) {
    EXPECT_EQ(createdLines(31, GradeLevel::DeepTrials), createdLines(31, GradeLevel::DeepTrials));
    EXPECT_NE(createdLines(31, GradeLevel::DeepTrials), createdLines(32, GradeLevel::DeepTrials));
}

TEST(UniqueCreateTest, GivesUpOnAGradeOutOfReach) {
    PuzzleState state;
    state.PuzRows = state.PuzCols = 7;
    Random random(8);
    JobHooks hooks;
    UniqueOptions options;
    // The top rung is rare on small grids: without changes to steer by, a
    // few trees give none.
    options.grade = GradeLevel::DeepTrials;
    options.maxTrees = 5;
    options.maxChanges = 0;
    UniqueStats stats;
    EXPECT_EQ(CreateUniquePuzzle(state, random, hooks, options, &stats), 1);
    EXPECT_EQ(state.JobBusy, FlagOff);
    // The full budget of five trees was used, so the refusal came from running out of tries.
    EXPECT_EQ(stats.trees, 5);
}

// Cancels from inside the job, the way the cancel button's event would.
class CancellingHooks : public JobHooks {
  public:
    // Keeps a reference, so it must be given the very state that the job works on, and that state
    // must outlive it.
    explicit CancellingHooks(PuzzleState& state) : state_(state) {}
    void letEventsRun() override {
        // Equality raises the request once only, on the 50th call; later calls leave the flag
        // alone.
        if (++calls_ == 50) state_.CancelRequested = FlagOn;
    }

  private:
    PuzzleState& state_;
    int calls_ = 0;
};

TEST(UniqueCreateTest, CancelEndsCreation) {
    PuzzleState state;
    state.PuzRows = state.PuzCols = 25;
    Random random(8);
    CancellingHooks hooks(state);
    UniqueOptions options;
    options.grade = GradeLevel::DeepTrials;
    UniqueStats stats;
    EXPECT_EQ(CreateUniquePuzzle(state, random, hooks, options, &stats), 1);
    EXPECT_EQ(state.JobBusy, FlagOff);
    // Giving up returns 1 as well, so an unspent tree budget is what shows that the cancel ended
    // the job.
    EXPECT_LT(stats.trees, options.maxTrees);
}

}  // namespace
}  // namespace ketta
