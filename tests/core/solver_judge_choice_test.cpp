// Which judge of the feasibility check takes a search's first question:
// BoundsCheck, except where the search's first position leaves it too much
// open to settle in its budget (a dense start, by the tuning table's own
// measure), where it is left out and LinkSat takes the search from the
// start. The test measures each start as the check does, so that it
// holds the rule to the table, whatever the table says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "puzzle/text_file.h"
#include "solver/feasibility/bounds_check.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/feasibility/small_judge.h"
#include "solver/feasibility/tuning.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// Measures the search's first position when the search first lets events
// run, right after its first question: the pairs BoundsCheck leaves
// undecided there, or -1 on a graph SmallJudge takes.
struct StartMeasure : testing::CountingHooks {
    StartMeasure(PuzzleState& puzzle, const SolverState& searching)
        : CountingHooks(puzzle), solver(searching) {}
    const SolverState& solver;
    bool measured = false;
    int undecided = 0;
    void letEventsRun() override {
        CountingHooks::letEventsRun();
        if (measured || !solver.search.feasibility) return;  // still in the first deduction passes
        measured = true;
        const PairGraph graph = BuildPairGraph(state, solver);
        if (SmallJudge::fits(graph)) {
            undecided = -1;
            return;
        }
        PairBounds bounds;
        bounds.open(graph.pairs.size());
        for (size_t p = 0; p < graph.pairs.size(); ++p)
            bounds.least[p] =
                static_cast<std::int8_t>(KindNone - state.SolLinks[graph.pairs[p].entry].kind);
        BoundsCheck judge;
        judge.prepare(graph);
        judge.begin(bounds);
        undecided = judge.undecidedPairs();
    }
};

struct SetCase {
    const char* name;
    const char* path;  // below the source folder
    int first, last;   // lines, from 1
    int step;
};

class JudgeChoiceTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(JudgeChoiceTest, BoundsCheckIsLeftOutExactlyWhereTheStartIsDense) {
    const SetCase& set = GetParam();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(std::string(KETTA_SOURCE_DIR) + "/" + set.path, lines));
    ASSERT_LE(set.last, static_cast<int>(lines.size()));
    int dense = 0, open = 0;
    for (int line = set.first; line <= set.last; line += set.step) {
        PuzzleState state = testing::puzzleFromLine(lines[line - 1]);
        SolverState solver;
        StartMeasure hooks(state, solver);
        int limit = 0, failed = 1;
        SolvePuzzle(state, solver, limit, failed, hooks);
        ASSERT_EQ(failed, 0) << "line " << line;
        if (!hooks.measured || hooks.undecided < 0) continue;  // no search, or a small graph
        const FeasibilityStats& stats = solver.stats.feasibility;
        if (hooks.undecided >= kFeasibilityTuning.denseUndecidedPairs) {
            ++dense;
            EXPECT_EQ(stats.budgetedPositions, 0) << "line " << line << ": " << hooks.undecided;
            EXPECT_GT(stats.linkSatCalls, 0) << "line " << line;
        } else {
            // A solvable start is never refused by narrowing alone, so
            // BoundsCheck searches at least one position for it.
            ++open;
            EXPECT_GT(stats.budgetedPositions, 0) << "line " << line << ": " << hooks.undecided;
        }
    }
    EXPECT_GT(dense + open, 0) << "no line of the set needed a search";
}

// The dense 24 x 24 lines from 301 on start from about 200 to over 300
// undecided pairs, so that the threshold has searches on both sides; the
// others start with fewer than 180.
INSTANTIATE_TEST_SUITE_P(
    Sets, JudgeChoiceTest,
    ::testing::Values(SetCase{"Ordinary25", "tests/data/ordinary-25x25.txt", 1, 40, 1},
                      SetCase{"Dense16", "tests/data/coelho-16x16-100.txt", 1, 360, 6},
                      SetCase{"Dense24", "tests/data/coelho-24x24-200.txt", 1, 300, 5},
                      SetCase{"Dense24Hardest", "tests/data/coelho-24x24-200.txt", 301, 360, 1}),
    testing::RowName());

}  // namespace
}  // namespace ketta
