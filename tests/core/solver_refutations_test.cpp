// Numbers that can never be met are refused before any deduction or search,
// each by the first proof that holds; numbers that can be met are never
// refused. And the search on its own, started as the solve driver starts it,
// needs nothing the driver alone would have prepared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "row_name.h"
#include "solver/check/solution_check.h"
#include "solver/deduction_rules.h"
#include "solver/feasibility/refutations.h"
#include "solver/pair_list.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::puzzleFromLine;
using testing::startSolve;

struct RefutationCase {
    const char* name;
    const char* line;
    Refutation expected;
};

class RefutationTest : public ::testing::TestWithParam<RefutationCase> {};

TEST_P(RefutationTest, FirstProofThatHolds) {
    PuzzleState state = puzzleFromLine(GetParam().line);
    SolverState solver;
    startSolve(state, solver);
    EXPECT_EQ(RefuteNumbers(state, solver), GetParam().expected);

    // A refuted puzzle fails without a single placement; the others solve.
    PuzzleState fresh = puzzleFromLine(GetParam().line);
    SolverState again;
    std::vector<testing::Placement> placed;
    testing::recordPlacements(again, placed);
    JobHooks hooks;
    int limit = 0, failed = -1;
    SolvePuzzle(fresh, again, limit, failed, hooks);
    const bool refuted = GetParam().expected != Refutation::None;
    EXPECT_EQ(failed, refuted ? 1 : 0);
    if (refuted) {
        EXPECT_TRUE(placed.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, RefutationTest,
    ::testing::Values(
        RefutationCase{"Solvable", " 3, 3, 0;D;2.3,...,..1,", Refutation::None},
        RefutationCase{"SolvableRing", " 3, 3, 0;D;2.2,...,2.2,", Refutation::None},
        // Every link joins a 2 to a 1, but the 2s ask for four ends, the 1s for two.
        RefutationCase{"UnevenSides", " 2, 2, 0;D;21,12,", Refutation::UnevenSides},
        RefutationCase{"EvenSides", " 2, 3, 0;D;2.2,1.1,", Refutation::None},
        RefutationCase{"OddTotal", " 3, 3, 0;D;333,333,333,", Refutation::OddTotal},
        RefutationCase{"OverAsks", " 1, 3, 0;D;3.1,", Refutation::NodeOverAsks},
        RefutationCase{"LoneNode", " 1, 3, 0;D;.2.,", Refutation::NodeOverAsks},
        RefutationCase{"OverAsksTwoOnes", " 3, 3, 0;D;1.4,...,..1,", Refutation::NodeOverAsks},
        RefutationCase{"ApartGroups", " 3, 4, 0;D;11..,....,..11,", Refutation::ApartGroups},
        RefutationCase{"PackedFours", " 3, 3, 0;D;444,444,444,", Refutation::UnevenSides},
        // Five pairs close a ring: no two sides, though a colouring walk
        // would find totals of 6 and 4.
        RefutationCase{"OddRing", " 3, 3, 0;D;2.2,...,222,", Refutation::None}),
    testing::RowName());

// Called as its description goes: pair list built, the rules at a fixed
// point, then the search, with no more prepared than that.
TEST(SearchSolutionTest, NeedsNothingButThePositionItStartsFrom) {
    const std::string line = " 3, 3, 0;D;2.2,...,2.2,";
    PuzzleState state = puzzleFromLine(line);
    SolverState solver;
    for (auto& list : state.LinkedNbrs) list.clear();
    BuildPairList(state, solver, FlagOff);
    RecomputeCandidates(state, solver);
    do {
        solver.SolveProgress = 0;
        DeductionPass(state, solver);
    } while (solver.SolveProgress != 0);
    JobHooks hooks;
    int failed = -1;
    SearchSolution(state, solver, failed, hooks);
    ASSERT_EQ(failed, 0);
    EXPECT_TRUE(CheckSolution(state, state.OrigGrid, LinksOf(state.SolLinks)).valid());

    PuzzleState driven = puzzleFromLine(line);
    SolverState other;
    int limit = 0;
    SolvePuzzle(driven, other, limit, failed, hooks);
    ASSERT_EQ(failed, 0);
    EXPECT_EQ(state.SolLinks, driven.SolLinks) << "the driver finds the same solution";
}

}  // namespace
}  // namespace ketta
