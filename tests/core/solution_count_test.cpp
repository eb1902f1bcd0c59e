// The solution counter against hand-made puzzles whose solutions are known
// and against the slow enumeration on many small random puzzles.
#include "solver/count/solution_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/random.h"
#include "row_name.h"
#include "solution_enumeration.h"
#include "solver_grown_puzzles.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// A puzzle from rows of text: a digit is a node, anything else an empty cell.
PuzzleState puzzleOf(const std::vector<std::string>& rows) {
    PuzzleState state;
    state.PuzRows = static_cast<int>(rows.size());
    state.PuzCols = static_cast<int>(rows[0].size());
    NumberCells(state);
    state.NumGrid.fill(-1);
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) {
            const char ch = rows[r - 1][c - 1];
            if (ch >= '1' && ch <= '8') state.NumGrid(r, c) = ch - '0';
        }
    state.OrigGrid = state.NumGrid;
    return state;
}

struct KnownCase {
    std::string name;
    std::vector<std::string> rows;
    int solutions;  // counted up to 3
};

class CounterKnownTest : public ::testing::TestWithParam<KnownCase> {};

TEST_P(CounterKnownTest, CountsAsKnown) {
    const KnownCase& row = GetParam();
    const PuzzleState state = puzzleOf(row.rows);
    ASSERT_EQ(testing::enumerateSolutions(state, 3), row.solutions) << "the fixture itself";
    JobHooks hooks;
    SolutionCounter counter;
    const CountResult result = counter.count(state, 3, hooks);
    EXPECT_TRUE(result.decided);
    EXPECT_EQ(result.solutions, row.solutions);
    ASSERT_EQ(static_cast<int>(counter.found().size()), row.solutions);
    for (int i = 0; i < row.solutions; ++i)
        EXPECT_TRUE(CheckSolution(state, state.NumGrid, counter.linksOf(i)).valid()) << i;
    // Capped at 2 it still tells one from several.
    EXPECT_EQ(CountSolutions(state, 2, hooks).solutions, std::min(row.solutions, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CounterKnownTest,
    ::testing::Values(
        // Four 3s in a square: doubles across the top and bottom, or down
        // both sides.
        KnownCase{"SquareOfThreesHasTwo", {"3.3", "...", "3.3"}, 2},
        // Four 2s: doubles would leave two groups, so only the ring of singles.
        KnownCase{"SquareOfTwosHasOne", {"2.2", "...", "2.2"}, 1},
        // Two 1s in each row can only pair off into two groups.
        KnownCase{"SquareOfOnesHasNone", {"1.1", "...", "1.1"}, 0},
        KnownCase{"PairOfOnes", {"1..1"}, 1},
        // A ladder of six 3s: three ways to share the ends.
        KnownCase{"LadderOfThreesHasThree", {"3.3.3", ".....", "3.3.3"}, 3},
        // A node in the middle of a cross of 1s crosses nothing: one way only.
        KnownCase{"StarHasOne", {"..1..", ".....", "1.4.1", ".....", "..1.."}, 1},
        // Two rings of four 3s side by side, each free: four solutions, capped.
        KnownCase{"TwoFreeRingsHaveMany", {"3.4.3", ".....", "3.4.3"}, 3}),
    testing::RowName());

// Crowded layouts with no solution, found by fuzzing: the solver proves each
// impossible before it searches, while LinkSat alone spent well over ten
// thousand contradictions on them (the 10 x 10 one ran for minutes). Within a
// small budget the count must still come out decided.
struct ImpossibleCase {
    std::string name;
    std::vector<std::string> rows;
};

class CounterImpossibleTest : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(CounterImpossibleTest, IsDecidedWithinASmallBudget) {
    const PuzzleState state = puzzleOf(GetParam().rows);
    JobHooks hooks;
    const CountResult result = CountSolutions(state, 2, hooks, 1000);
    EXPECT_TRUE(result.decided);
    EXPECT_EQ(result.solutions, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fuzzed, CounterImpossibleTest,
    ::testing::Values(ImpossibleCase{"ThreesSevenBySeven",
                                     {"3333333", ".333333", "3333333", "3333333", "3333333",
                                      "3333333", "33....."}},
                      ImpossibleCase{
                          "ThreesTenByTen",
                          {"3333333333", ".333333333", "3333333333", "3333333333", "3333333333",
                           "3333333333", "3333333333", "3333333333", "3333333333", "33........"}},
                      ImpossibleCase{"FoursEightBySix",
                                     {"444444", "444444", "444444", "444444", "444444", "444444",
                                      "444444", "44.234"}},
                      // Even sides, but no link counts meet every number.
                      ImpossibleCase{"ThreesAndFoursEightByTen",
                                     {"3333333.33", "3333333433", "3333333433", "3333333333",
                                      "3333333333", "3333333333", "4.322.....", ".........."}}),
    testing::RowName());

TEST(CounterTest, MatchesEnumerationOnSmallPuzzles) {
    Random random(1812);
    int unique = 0, several = 0, none = 0;
    JobHooks hooks;
    SolutionCounter counter;
    for (int round = 0; round < 600; ++round) {
        const int rows = 2 + random.below(4), cols = 2 + random.below(4);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 2, true, random);
        PuzzleState& state = grown.state;
        // Every third puzzle gets one number moved by one, which may leave it
        // with no solution or with other ones.
        if (round % 3 == 2) {
            const int cell = 1 + random.below(state.CellCount);
            int& n = state.NumGrid(state.RowOf[cell], state.ColOf[cell]);
            if (n > 1 && n < 8) n += random.below(2) ? 1 : -1;
        }
        const int expected = testing::enumerateSolutions(state, 2);
        const CountResult result = counter.count(state, 2, hooks);
        ASSERT_TRUE(result.decided);
        ASSERT_EQ(result.solutions, expected) << FormatPuzzleLine(state);
        ++(expected == 0 ? none : expected == 1 ? unique : several);
    }
    // The mix the comparison is worth something on.
    EXPECT_GT(unique, 100);
    EXPECT_GT(several, 50);
    EXPECT_GT(none, 20);
}

TEST(CounterTest, PendingCancelLeavesTheCountUndecided) {
    PuzzleState state = puzzleOf({"3.3", "...", "3.3"});
    state.CancelRequested = FlagOn;
    JobHooks hooks;
    const CountResult result = CountSolutions(state, 2, hooks);
    EXPECT_FALSE(result.decided);
    EXPECT_FALSE(result.unique());
}

}  // namespace
}  // namespace ketta
