// The feasibility check driven as the search drives it, through its own
// calls: snapshots remembered and restored, links placed, options excluded.
// Every answer must be LinkSat's for the same position, asked afresh.
// Budgets of 20 to 79 positions let SmallJudge settle most first questions
// and give up on some later ones, so BoundsCheck is started in the middle
// of a walk and must be left behind when the walk
// goes back to or above where it started.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/random.h"
#include "solver/feasibility/feasibility.h"
#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/pair_graph.h"
#include "solver_fixtures.h"
#include "solver_grown_puzzles.h"

namespace ketta {
namespace {

// What the search's exclusions leave, as the check keeps them: each one
// belongs to the snapshots remembered before it.
struct Position {
    std::vector<LinkEntry> links;
    std::vector<std::pair<int, int>> exclusions;  // pair, links at most
};

bool solvableAfresh(const PairGraph& graph, const PuzzleState& state,
                    const std::vector<std::pair<int, int>>& exclusions) {
    PairBounds bounds;
    bounds.open(graph.pairs.size());
    for (size_t p = 0; p < graph.pairs.size(); ++p) {
        const int kind = state.SolLinks[graph.pairs[p].entry].kind;
        bounds.least[p] = static_cast<std::int8_t>(KindNone - kind);
    }
    for (const auto& [p, most] : exclusions)
        bounds.most[p] = std::min<std::int8_t>(bounds.most[p], static_cast<std::int8_t>(most));
    LinkSat sat;
    sat.build(graph);
    return sat.solve(bounds) == JudgeAnswer::Solvable;
}

// A pair with room for one more link, or -1.
int openPair(const PairGraph& graph, const PuzzleState& state, Random& random) {
    std::vector<int> open;
    for (size_t p = 0; p < graph.pairs.size(); ++p)
        if (state.SolLinks[graph.pairs[p].entry].kind > KindDouble)
            open.push_back(static_cast<int>(p));
    return open.empty() ? -1 : open[random.below(static_cast<int>(open.size()))];
}

// The links placed as the search places them, which tells the check through
// its trail what changed since the last question, or written straight into
// the pair list, which the check must read whole.
struct Placing {
    const char* name;
    bool trail;
};

class FeasibilityCheckWalkTest : public ::testing::TestWithParam<Placing> {};

TEST_P(FeasibilityCheckWalkTest, AnswersAsAFreshLinkSatThroughoutAWalk) {
    const bool throughTrail = GetParam().trail;
    Random random(5);
    int yes = 0, no = 0, backs = 0;
    for (int round = 0; round < 200; ++round) {
        const int rows = 5 + random.below(8), cols = 5 + random.below(8);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 3, true, random);
        PuzzleState& state = grown.state;
        const std::string line = FormatPuzzleLine(state);
        SolverState solver;
        testing::startSolve(state, solver);
        solver.knobs.judgeBudget = 20 + random.below(60);
        const PairGraph graph = BuildPairGraph(state, solver);
        if (graph.pairs.empty()) continue;
        FeasibilityCheck check;
        JobHooks hooks;
        check.prepare(state, solver, hooks);
        std::vector<Position> snapshots(1);
        std::vector<size_t> marks(1, 0);
        std::vector<size_t> trailMarks(1, 0);  // the trail's length at each snapshot
        std::vector<std::pair<int, int>> exclusions;
        ASSERT_TRUE(check.solvable(state)) << line;
        if (throughTrail) solver.trail.start(solver.index.nodes.size());
        bool refused = false;
        for (int step = 0; step < 30; ++step) {
            const int depth = static_cast<int>(snapshots.size()) - 1;
            // As in the search, nothing is tried below a refused trial.
            if (depth > 0 && (refused || random.below(3) == 0)) {
                // Back to a snapshot, and the option tried there ruled out.
                const int to = 1 + random.below(depth);
                snapshots.resize(to + 1);
                marks.resize(to + 1);
                trailMarks.resize(to + 1);
                // As a restore undoes the trail back to its snapshot.
                if (throughTrail) solver.trail.kinds.resize(trailMarks[to]);
                state.SolLinks = snapshots[to].links;
                exclusions.resize(marks[to]);
                check.restore(to);
                const int p = openPair(graph, state, random);
                refused = false;
                if (p < 0) continue;
                const int placed = KindNone - state.SolLinks[graph.pairs[p].entry].kind;
                const int count = 1 + random.below(2 - placed);
                const PairGraph::Pair& pair = graph.pairs[p];
                check.exclude(state, solver.index.nodes[pair.u].cell,
                              solver.index.nodes[pair.v].cell, count);
                exclusions.push_back({p, placed + count - 1});
                ++backs;
            } else {
                snapshots.push_back({state.SolLinks, {}});
                marks.push_back(exclusions.size());
                trailMarks.push_back(solver.trail.kinds.size());
                check.remember(depth + 1);
            }
            // The next trial: one link more on an open pair.
            const int p = openPair(graph, state, random);
            if (p < 0) continue;
            const int entry = graph.pairs[p].entry;
            if (throughTrail) solver.trail.kinds.push_back({entry, state.SolLinks[entry].kind});
            --state.SolLinks[entry].kind;
            const bool expected = solvableAfresh(graph, state, exclusions);
            ASSERT_EQ(check.solvable(state), expected) << line << " step " << step;
            (expected ? yes : no)++;
            refused = !expected;
        }
    }
    EXPECT_GT(yes, 500);
    EXPECT_GT(no, 500);
    EXPECT_GT(backs, 500);
}

INSTANTIATE_TEST_SUITE_P(Placings, FeasibilityCheckWalkTest,
                         ::testing::Values(Placing{"ThroughTheTrail", true},
                                           Placing{"StraightIntoTheList", false}),
                         testing::RowName());

}  // namespace
}  // namespace ketta
