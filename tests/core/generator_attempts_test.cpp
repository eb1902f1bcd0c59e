/*
 * Tests how CreatePuzzle goes from attempt to attempt, and on their own the rules for empty
 * borders and for the limit handed to the solver. A scripted solver takes the place of the real
 * one: it returns prepared results and keeps a copy of the state it was given, so the tests can
 * compare what went in with what CreatePuzzle leaves behind. In these scripts 0 accepts an attempt
 * and 1 rejects it. The border tests draw the grid as text, load it, run the move and draw it
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "generator/generator.h"
#include "generator_fixtures.h"
#include "puzzle/job_hooks.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using Rows = std::vector<std::string>;

using testing::RecordingHooks;
using testing::sizedPuzzle;

// OrigGrid from a picture: '.' empty (-1), a digit a node.
void loadOrig(PuzzleState& state, const Rows& rows) {
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) {
            // The grid counts rows and columns from 1, the picture's strings from 0.
            const char ch = rows[r - 1][c - 1];
            state.OrigGrid(r, c) = ch == '.' ? -1 : ch - '0';
        }
}

// The way back from loadOrig. Every value that is not positive becomes '.', so a 0 and a -1 look
// the same in the result; a node must be a single digit.
Rows origPicture(const PuzzleState& state) {
    Rows rows;
    for (int r = 1; r <= state.PuzRows; ++r) {
        std::string row;
        for (int c = 1; c <= state.PuzCols; ++c) {
            const int v = state.OrigGrid(r, c);
            row += v > 0 ? static_cast<char>('0' + v) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

struct BorderCase {
    const char* name;
    Rows before;
    Rows after;
};

class FillEmptyBordersTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(FillEmptyBordersTest, MovesOneLineOntoEachEmptyBorder) {
    const BorderCase& tc = GetParam();
    // The first string sets the number of columns, so all strings of a picture must be equally
    // long.
    PuzzleState state =
        sizedPuzzle(static_cast<int>(tc.before.size()), static_cast<int>(tc.before[0].size()));
    loadOrig(state, tc.before);
    state.NumGrid(2, 2) = 7;
    FillEmptyBorders(state);
    EXPECT_EQ(origPicture(state), tc.after);
    EXPECT_EQ(state.NumGrid(2, 2), 7);  // the numbers grid is not touched
}

// A border is filled only from the line right next to it. In TwoEmptyColumnsStay the nearest nodes
// are in column 3, two away from the border, so nothing moves; in ColumnsTooFarRowsMove the same
// holds for the columns while row 2 moves to row 1 and row 4 to row 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillEmptyBordersTest,
    ::testing::Values(
        BorderCase{"Full", {"1.2.3.1", ".......", "2.4.5.2"}, {"1.2.3.1", ".......", "2.4.5.2"}},
        BorderCase{
            "FirstColumn", {".1.2..1", ".......", ".3.4.2."}, {"1..2..1", ".......", "3..4.2."}},
        BorderCase{"LastColumnMoves",
                   {"1.2.31.", ".......", "2.4.5.."},
                   {"1.2.3.1", ".......", "2.4.5.."}},
        BorderCase{"TwoEmptyColumnsStay",
                   {"..1.2.3", ".......", "..4.2.1"},
                   {"..1.2.3", ".......", "..4.2.1"}},
        BorderCase{"FirstRow",
                   {".......", "1.2.3.1", ".......", "2.4.5.2"},
                   {"1.2.3.1", ".......", ".......", "2.4.5.2"}},
        BorderCase{"LastRow",
                   {"1.2.3.1", ".......", "2.4.5.2", "......."},
                   {"1.2.3.1", ".......", ".......", "2.4.5.2"}},
        BorderCase{"ColumnsTooFarRowsMove",
                   {".......", "..1.2..", ".......", "..3.4..", "......."},
                   {"..1.2..", ".......", ".......", ".......", "..3.4.."}},
        BorderCase{"AllFourReachable",
                   {".......", ".1...2.", ".......", ".3...4.", "......."},
                   {"1.....2", ".......", ".......", ".......", "3.....4"}}),
    testing::RowName());

// The halves tell this rounding from the usual one: 105 cells give 10.5 and so 10, where rounding
// up would give 11, while 175 cells give 17.5 and so 18.
TEST(UnresolvedLimitTest, IsATenthOfTheCellsHalvesToEven) {
    const int cases[][2] = {{105, 10}, {175, 18}, {49, 5}, {225, 22},
                            {235, 24}, {625, 62}, {84, 8}, {56, 6}};
    for (const auto& c : cases) EXPECT_EQ(UnresolvedLimit(c[0]), c[1]) << c[0];
}

// A solver stand-in: answers from a script and records what it was given.
struct ScriptedSolver {
    std::vector<int> results;  // the last one repeats
    bool cancelWhileSolving = false;
    int calls = 0;
    std::vector<int> limits;
    PuzzleState lastSeen;

    // The returned function keeps a pointer to this object, so the object must stay in place for
    // as long as the function is used. In return the tests can read calls, limits and lastSeen
    // from it afterwards.
    PuzzleSolver function() {
        return [this](PuzzleState& state, JobHooks&, int limit) {
            limits.push_back(limit);
            // Copied on entry, because CreatePuzzle goes on changing the state after the solver
            // returns.
            lastSeen = state;
            if (cancelWhileSolving) state.CancelRequested = FlagOn;
            // With results {1, 1, 0} the calls 0, 1 and 2 get 1, 1 and 0, and call 3 would get 0
            // again. The script needs at least one entry, as an empty one leaves nothing to index.
            const int result = results[std::min<size_t>(calls, results.size() - 1)];
            ++calls;
            return result;
        };
    }
};

class CreateAttemptsTest : public ::testing::Test {
  protected:
    // 15 x 7 is 105 cells, which makes the solver's limit 10. The state stands before the hooks
    // because members are built in this order and the hooks are built from it.
    PuzzleState state = sizedPuzzle(15, 7);
    Random random{42};
    RecordingHooks hooks{state};
    ScriptedSolver solver;
    CreateStats stats;

    int create() { return CreatePuzzle(state, random, hooks, solver.function(), &stats); }
};

// A solver that rejects everything shows where CreatePuzzle stops by itself: after five attempts
// it returns 1 and clears JobBusy, unlike the run that succeeds.
TEST_F(CreateAttemptsTest, FiveRejectionsFail) {
    solver.results = {1};
    EXPECT_EQ(create(), 1);
    EXPECT_EQ(solver.calls, 5);
    EXPECT_EQ(stats.attempts, 5);
    EXPECT_EQ(stats.rejected, 5);
    EXPECT_EQ(state.JobBusy, FlagOff);
    EXPECT_EQ(hooks.emptyGrids, 1);
    EXPECT_EQ(hooks.busyPointers, 6);  // each attempt, and the count that ends the loop
}

TEST_F(CreateAttemptsTest, KeepsTheFirstSolvedAttempt) {
    solver.results = {1, 1, 0};
    state.CancelRequested = FlagOn;  // left from an earlier job: cleared at the start
    EXPECT_EQ(create(), 0);
    EXPECT_EQ(solver.calls, 3);
    EXPECT_EQ(stats.attempts, 3);
    EXPECT_EQ(state.JobBusy, FlagOn);                          // the caller clears it
    EXPECT_EQ(solver.limits, (std::vector<int>{10, 10, 10}));  // 105 cells
    int nodes = 0;
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            const int given = solver.lastSeen.NumGrid(r, c);
            EXPECT_EQ(solver.lastSeen.OrigGrid(r, c), given);
            EXPECT_EQ(state.NumGrid(r, c), given);
            EXPECT_EQ(state.OrigGrid(r, c), -1);
            if (given > 0) ++nodes;
        }
    }
    EXPECT_GT(nodes, 10);
}

TEST_F(CreateAttemptsTest, CancelWhileGrowingEndsBeforeTheSolve) {
    // The script would accept the first attempt, so the result 1 can come only from the cancel.
    // The attempt is counted although the solver was not called.
    solver.results = {0};
    hooks.cancelAtEvent = 5;
    EXPECT_EQ(create(), 1);
    EXPECT_EQ(solver.calls, 0);
    EXPECT_EQ(stats.attempts, 1);
    EXPECT_EQ(state.JobBusy, FlagOff);
}

TEST_F(CreateAttemptsTest, CancelWhileSolvingEndsWithoutAnotherAttempt) {
    // Without the cancel this script would lead to five attempts, as in FiveRejectionsFail.
    solver.results = {1};
    solver.cancelWhileSolving = true;
    EXPECT_EQ(create(), 1);
    EXPECT_EQ(solver.calls, 1);
    EXPECT_EQ(stats.attempts, 1);
    EXPECT_EQ(state.JobBusy, FlagOff);
}

// What the solver is handed, over many shapes: the numbers of a grown tree in
// both grids, 1 to 8, never side by side, and no empty border line that a
// move could have filled.
TEST(CreatePuzzleNumbersTest, SolverGetsGrownNumbersWithBordersFilled) {
    // The sizes with unequal sides, 7 x 11 and 11 x 7, would show rows and columns being swapped.
    const int sizes[][2] = {{7, 7}, {7, 11}, {11, 7}, {16, 16}, {25, 25}};
    for (const auto& size : sizes) {
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            PuzzleState state = sizedPuzzle(size[0], size[1]);
            Random random(seed);
            JobHooks hooks;
            ScriptedSolver solver;
            solver.results = {0};
            ASSERT_EQ(CreatePuzzle(state, random, hooks, solver.function()), 0);
            const PuzzleState& seen = solver.lastSeen;
            auto node = [&](int r, int c) { return seen.NumGrid(r, c) > 0; };
            for (int r = 1; r <= seen.PuzRows; ++r) {
                for (int c = 1; c <= seen.PuzCols; ++c) {
                    const int v = seen.NumGrid(r, c);
                    ASSERT_TRUE(v == -1 || (v >= 1 && v <= 8)) << r << "," << c;
                    ASSERT_EQ(seen.OrigGrid(r, c), v);
                    // Looking down and to the right meets each neighbouring pair once. In the last
                    // row and column this reads one cell past the puzzle, so the grid needs a
                    // frame there that holds no nodes.
                    ASSERT_FALSE(node(r, c) && (node(r + 1, c) || node(r, c + 1)))
                        << "side by side at " << r << "," << c << " seed " << seed;
                }
            }
            // The index is a row when the first argument is true, otherwise a column.
            auto lineEmpty = [&](bool row, int index) {
                const int length = row ? seen.PuzCols : seen.PuzRows;
                for (int i = 1; i <= length; ++i)
                    if (row ? node(index, i) : node(i, index)) return false;
                return true;
            };
            // An empty border is allowed only when the line beside it is empty too, since nodes
            // further in are out of reach of the move.
            EXPECT_FALSE(lineEmpty(false, 1) && !lineEmpty(false, 2));
            EXPECT_FALSE(lineEmpty(false, seen.PuzCols) && !lineEmpty(false, seen.PuzCols - 1));
            EXPECT_FALSE(lineEmpty(true, 1) && !lineEmpty(true, 2));
            EXPECT_FALSE(lineEmpty(true, seen.PuzRows) && !lineEmpty(true, seen.PuzRows - 1));
        }
    }
}

}  // namespace
}  // namespace ketta
