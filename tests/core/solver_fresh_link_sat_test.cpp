// The search hands a question LinkSat is lost on to fresh LinkSats, one with
// the pair rule and one without, and back: all are exact, so the search takes
// every trial it took before and ends with the same solution, whether the
// handover comes after the tuning's allowance or after every poll, and
// whether the fresh ones get the tuning's allowance or turns so short that
// the one without the rule answers too; and the dense random puzzles that
// kept one LinkSat busy for minutes are solved to valid solutions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "puzzle/text_file.h"
#include "row_name.h"
#include "solver/check/solution_check.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

struct Solved {
    int failed = 1;
    std::vector<std::array<int, 3>> links;  // a, b, count
    FeasibilityStats stats;
    long deaths = 0;
};

Solved solveWith(const std::string& line, long handoverAfter,
                 long allowance = kFeasibilityTuning.freshLinkSatAllowance) {
    PuzzleState state = testing::puzzleFromLine(line);
    const IntGrid numbers = state.OrigGrid;
    SolverState solver;
    solver.knobs.freshLinkSatConflicts = handoverAfter;
    solver.knobs.freshLinkSatAllowance = allowance;
    JobHooks hooks;
    Solved out;
    int limit = 0;
    SolvePuzzle(state, solver, limit, out.failed, hooks);
    const std::vector<CheckLink> links = LinksOf(state.SolLinks);
    EXPECT_TRUE(CheckSolution(state, numbers, links).valid()) << line;
    for (const CheckLink& link : links) out.links.push_back({link.a, link.b, link.count});
    out.stats = solver.stats.feasibility;
    out.deaths = solver.stats.propagationDeaths;
    return out;
}

struct SetRow {
    const char* name;
    const char* file;  // in the test data
    int first, last;   // lines, from 1
    // Whether some question outlasts a short turn of the fresh one with the
    // pair rule, so that the one without it must answer some.
    bool ruleFreeAnswers;
};

class FreshLinkSatTest : public ::testing::TestWithParam<SetRow> {};

TEST_P(FreshLinkSatTest, HandingQuestionsOverKeepsTheSolution) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(std::string(KETTA_TESTDATA) + "/" + GetParam().file, lines));
    long handovers = 0, ruleFree = 0;
    for (int n = GetParam().first; n <= GetParam().last; ++n) {
        SCOPED_TRACE("line " + std::to_string(n));
        const Solved usual = solveWith(lines[n - 1], kFeasibilityTuning.freshLinkSatConflicts);
        ASSERT_EQ(usual.failed, 0);
        for (const Solved& eager : {solveWith(lines[n - 1], 1), solveWith(lines[n - 1], 1, 1)}) {
            ASSERT_EQ(eager.failed, 0);
            EXPECT_EQ(eager.links, usual.links);
            // The same answers, so the same trials and the same dead ends
            // (none); only which yes the witness gives depends on the
            // solutions found.
            EXPECT_EQ(eager.stats.unsolvable, usual.stats.unsolvable);
            EXPECT_EQ(eager.stats.witnessHits + eager.stats.solvable,
                      usual.stats.witnessHits + usual.stats.solvable);
            EXPECT_EQ(eager.stats.unsure, 0);
            EXPECT_EQ(eager.deaths, 0);
            handovers += eager.stats.linkSatHandovers;
            ruleFree += eager.stats.ruleFreeAnswers;
        }
    }
    EXPECT_GT(handovers, 0);
    if (GetParam().ruleFreeAnswers) {
        EXPECT_GT(ruleFree, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, FreshLinkSatTest,
    ::testing::Values(SetRow{"DenseRandomSlowest", "dense-random-slow.txt", 1, 10, true},
                      SetRow{"DenseRandomUnsettled", "dense-random-unsettled.txt", 1, 2, false},
                      SetRow{"Dense24", "coelho-24x24-200.txt", 301, 315, false},
                      SetRow{"DenseRandom", "dense-random-3000.txt", 1, 80, false}),
    testing::RowName());

}  // namespace
}  // namespace ketta
