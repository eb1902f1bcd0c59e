// Packed grids, every cell a node, solvable by construction: the solver must
// solve every one to a valid solution, and the numbers of a packed grid whose
// two sides ask for different totals are refused at once.
#include <gtest/gtest.h>

#include <string>

#include "packed_puzzles.h"
#include "row_name.h"
#include "solver/check/solution_check.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

struct PackedCase {
    int rows;
    int cols;
    int count;
};

void PrintTo(const PackedCase& c, std::ostream* out) {
    *out << c.count << " packed puzzles of " << c.rows << "x" << c.cols;
}

class PackedTest : public ::testing::TestWithParam<PackedCase> {};

TEST_P(PackedTest, EveryPuzzleSolves) {
    Random random(1000 + GetParam().rows);
    for (int i = 0; i < GetParam().count; ++i) {
        const std::string line =
            testing::packedPuzzleLine(GetParam().rows, GetParam().cols, random);
        SCOPED_TRACE(line);
        PuzzleState state = testing::puzzleFromLine(line);
        const IntGrid numbers = state.OrigGrid;
        SolverState solver;
        JobHooks hooks;
        int limit = 0, failed = 1, bad = 1;
        SolvePuzzle(state, solver, limit, failed, hooks);
        ASSERT_EQ(failed, 0);
        // No trial the feasibility check let through ever came to a dead end.
        EXPECT_EQ(solver.stats.propagationDeaths, 0);
        EXPECT_TRUE(CheckSolution(state, numbers, LinksOf(state.SolLinks)).valid());
        CheckSolutionCounts(state, bad);
        EXPECT_EQ(bad, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PackedTest,
                         ::testing::Values(PackedCase{7, 7, 20}, PackedCase{10, 10, 10},
                                           PackedCase{8, 14, 10}, PackedCase{15, 15, 5}),
                         testing::SizeName());

// One more link end on each of two cells of the same colour of the
// chequerboard keeps the total even, but no link joins two such cells.
TEST(PackedUnsolvableTest, UnevenSidesFailAtOnce) {
    Random random(7);
    std::string line = testing::packedPuzzleLine(25, 25, random);
    const size_t body = line.find(";D;") + 3;
    for (size_t at : {body, body + 2}) line[at] = line[at] == '8' ? '6' : line[at] + 1;
    PuzzleState state = testing::puzzleFromLine(line);
    SolverState solver;
    std::vector<testing::Placement> placed;
    testing::recordPlacements(solver, placed);
    JobHooks hooks;
    int limit = 0, failed = 0;
    SolvePuzzle(state, solver, limit, failed, hooks);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(placed.empty());
}

}  // namespace
}  // namespace ketta
