// The solver against judges that share none of its reasoning: random grown
// puzzles, side-by-side nodes included, must come out solved, and on small
// grids the solver must fail exactly when trying every link count on every
// pair finds no solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/puzzle_writer.h"
#include "puzzle/random.h"
#include "solution_enumeration.h"
#include "solver/check/solution_check.h"
#include "solver/pair_list.h"
#include "solver/solve_driver.h"
#include "solver_grown_puzzles.h"

namespace ketta {
namespace {

// The puzzle's numbers as a collection line, to replay a failing case.
std::string lineOf(const PuzzleState& puzzle) {
    PuzzleState numbersOnly = puzzle;
    numbersOnly.NumGrid = puzzle.OrigGrid;
    numbersOnly.SolLinks.clear();
    return FormatPuzzleLine(numbersOnly);
}

// Some choice of 0..2 links on every pair is a valid solution.
bool solvableByEnumeration(const PuzzleState& puzzle) {
    return testing::enumerateSolutions(puzzle, 1) == 1;
}

struct SolveResult {
    int failed = 1;
    SolutionCheck check;       // of the solution, against the original numbers
    bool numbersBack = false;  // NumGrid holds the original numbers again
};

SolveResult solve(PuzzleState& state, long judgeBudget) {
    const IntGrid numbers = state.OrigGrid;
    SolverState solver;
    solver.knobs.judgeBudget = judgeBudget;
    JobHooks hooks;
    int limit = 0;
    SolveResult result;
    SolvePuzzle(state, solver, limit, result.failed, hooks);
    if (result.failed == 0) {
        result.check = CheckSolution(state, numbers, LinksOf(state.SolLinks));
        result.numbersBack = state.NumGrid == numbers;
    }
    return result;
}

// Moves the number of a random node other than `except` by delta, within
// 1..8; returns its cell, or 0 when the number would leave that range.
int nudgeNumber(PuzzleState& state, Random& random, int delta, int except = 0) {
    std::vector<int> nodes;
    for (int cell = 1; cell <= state.CellCount; ++cell)
        if (cell != except && state.NumGrid(state.RowOf[cell], state.ColOf[cell]) > 0)
            nodes.push_back(cell);
    if (nodes.empty()) return 0;
    const int cell = nodes[random.below(static_cast<int>(nodes.size()))];
    int& number = state.NumGrid(state.RowOf[cell], state.ColOf[cell]);
    if (number + delta < 1 || number + delta > 8) return 0;
    number += delta;
    state.OrigGrid(state.RowOf[cell], state.ColOf[cell]) = number;
    return cell;
}

// Run with the judges of the feasibility check in their order, with LinkSat
// alone, which the small puzzles here would otherwise never reach, and with
// a budget that hands questions on early.
class SolverEnumerationTest : public ::testing::TestWithParam<long> {};

TEST_P(SolverEnumerationTest, FailsExactlyWhenNoSolutionExists) {
    Random random(2024);
    int solvable = 0, oddUnsolvable = 0, evenUnsolvable = 0;
    for (int round = 0; round < 1200; ++round) {
        const int rows = 2 + random.below(3), cols = 2 + random.below(4);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 2, true, random);
        PuzzleState& state = grown.state;
        // Every second puzzle gets a number nudged, every fourth also a second
        // one the other way: an odd total of link ends is no solution, but the
        // even ones must be told apart by the links themselves.
        int nudges = 0;
        if (round % 2 == 1) {
            const int delta = random.below(2) ? 1 : -1;
            const int first = nudgeNumber(state, random, delta);
            nudges = first ? 1 : 0;
            if (first && round % 4 == 3 && nudgeNumber(state, random, -delta, first)) nudges = 2;
        }
        const std::string line = lineOf(state);
        const bool expected = solvableByEnumeration(state);
        // Cross-checks of the enumeration itself.
        if (nudges == 0) {
            ASSERT_TRUE(expected) << "the grown tree solves " << line;
        }
        if (nudges == 1) {
            ASSERT_FALSE(expected) << "an odd total of link ends cannot be met: " << line;
        }
        if (expected)
            ++solvable;
        else
            ++(nudges == 1 ? oddUnsolvable : evenUnsolvable);
        const SolveResult result = solve(state, GetParam());
        ASSERT_EQ(result.failed == 0, expected) << line;
        if (result.failed == 0) {
            EXPECT_TRUE(result.check.valid()) << line << ": " << DescribeFault(state, result.check);
            EXPECT_TRUE(result.numbersBack) << line;
        }
    }
    EXPECT_GT(solvable, 650);
    EXPECT_GT(oddUnsolvable, 200);
    EXPECT_GT(evenUnsolvable, 100);
}

// Side-by-side nodes cannot be linked in a collection line, so the solutions
// are checked in memory.
TEST_P(SolverEnumerationTest, GrownPuzzlesAreSolved) {
    Random random(77);
    for (int round = 0; round < 300; ++round) {
        const int rows = 5 + random.below(16), cols = 5 + random.below(16);
        const bool sideBySide = round % 2 == 0;
        testing::GrownPuzzle grown =
            testing::growPuzzle(rows, cols, rows * cols / 4, sideBySide, random);
        PuzzleState& state = grown.state;
        const std::string line = lineOf(state);
        ASSERT_TRUE(CheckSolution(state, state.OrigGrid, grown.tree).valid()) << line;
        const SolveResult result = solve(state, GetParam());
        ASSERT_EQ(result.failed, 0) << line;
        EXPECT_TRUE(result.check.valid()) << line << ": " << DescribeFault(state, result.check);
        EXPECT_TRUE(result.numbersBack) << line;
    }
}

// The judges' answers are exact, so the search reaches the same first
// solution in its order whichever of them answer: LinkSat alone, all of
// them in turn, or with a budget so small that SmallJudge and BoundsCheck
// hand most questions on.
TEST(SolverJudgesTest, TheSolutionDoesNotDependOnWhichJudgeAnswers) {
    Random random(31);
    int searched = 0;
    for (int round = 0; round < 300; ++round) {
        const int rows = 5 + random.below(8), cols = 5 + random.below(8);
        testing::GrownPuzzle grown =
            testing::growPuzzle(rows, cols, rows * cols / 3, round % 2 == 0, random);
        const std::string line = lineOf(grown.state);
        std::vector<LinkEntry> links[3];
        const long budgets[3] = {200, 3, 0};
        for (int judge = 0; judge < 3; ++judge) {
            PuzzleState state = grown.state;
            SolverState solver;
            solver.knobs.judgeBudget = budgets[judge];
            JobHooks hooks;
            int limit = 0, failed = 1;
            SolvePuzzle(state, solver, limit, failed, hooks);
            ASSERT_EQ(failed, 0) << line;
            links[judge] = state.SolLinks;
            if (judge == 1 && solver.stats.feasibility.calls > 1) ++searched;
        }
        EXPECT_EQ(links[1], links[0]) << line;
        EXPECT_EQ(links[2], links[0]) << line;
    }
    EXPECT_GT(searched, 100);
}

// With a budget of 3 SmallJudge gives up on most questions and hands them
// to BoundsCheck, started then, and on to LinkSat.
INSTANTIATE_TEST_SUITE_P(Judges, SolverEnumerationTest, ::testing::Values(200L, 0L, 3L),
                         [](const ::testing::TestParamInfo<long>& judge) {
                             return judge.param == 200 ? std::string("InTheirOrder")
                                    : judge.param == 0 ? std::string("LinkSatOnly")
                                                       : std::string("SmallBudget");
                         });

}  // namespace
}  // namespace ketta
