// What the tests of the feasibility check's judges share: a grown puzzle's
// pair graph with what it takes to read a judge's solution as links, the
// judges set up as the check sets them up, the next question as the search
// asks it, and the test that a reported solution holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/puzzle_writer.h"
#include "puzzle/random.h"
#include "solver/check/solution_check.h"
#include "solver/feasibility/judge.h"
#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/pair_list.h"
#include "solver_fixtures.h"
#include "solver_grown_puzzles.h"

namespace ketta::testing {

struct Judged {
    PairGraph graph;
    std::vector<std::vector<int>> candidateOrder;
    std::vector<int> cells;  // per node
};

inline Judged graphOf(PuzzleState& state) {
    SolverState solver;
    startSolve(state, solver);
    Judged out;
    out.graph = BuildPairGraph(state, solver);
    out.candidateOrder = CandidateOrder(out.graph, solver);
    for (const SolverNode& node : solver.index.nodes) out.cells.push_back(node.cell);
    return out;
}

inline std::vector<CheckLink> linksOf(const Judged& judged,
                                      const std::vector<std::int8_t>& counts) {
    std::vector<CheckLink> links;
    for (size_t p = 0; p < counts.size(); ++p)
        if (counts[p] > 0) {
            const PairGraph::Pair& pair = judged.graph.pairs[p];
            links.push_back({judged.cells[pair.u], judged.cells[pair.v], counts[p]});
        }
    return links;
}

// A puzzle grown on smallest to smallest + sizes - 1 rows and columns, half
// its cells nodes, side-by-side ones included: its numbers, its line for the
// messages and its graph.
struct JudgedPuzzle {
    PuzzleState state;
    std::string line;
    Judged judged;
};

inline JudgedPuzzle growJudged(int smallest, int sizes, Random& random) {
    const int rows = smallest + random.below(sizes), cols = smallest + random.below(sizes);
    JudgedPuzzle out;
    out.state = growPuzzle(rows, cols, rows * cols / 2, true, random).state;
    out.line = FormatPuzzleLine(out.state);
    out.judged = graphOf(out.state);
    return out;
}

// A LinkSat; in the candidate order with the pair rule, as the search's,
// when asked.
inline LinkSat solverFor(const Judged& judged, bool candidateOrder) {
    LinkSat sat;
    sat.build(judged.graph);
    if (candidateOrder) {
        sat.preferOrder(judged.candidateOrder);
        sat.usePairRule();
    }
    return sat;
}

// Mostly a position with a link more or a count ruled out, as the search
// asks; now and then a fresh one.
inline void nextQuestion(int question, Random& random, std::vector<std::int8_t>& least,
                         std::vector<std::int8_t>& most) {
    const int count = static_cast<int>(least.size());
    if (question % 5 == 4) {
        least.assign(count, 0);
        most.assign(count, 2);
    }
    if (count == 0) return;
    const int p = random.below(count);
    if (random.below(2) && least[p] < most[p])
        ++least[p];
    else if (most[p] > least[p])
        --most[p];
}

// Within the bounds, and a valid solution of the puzzle.
inline void expectValidWitness(const PuzzleState& state, const Judged& judged,
                               const std::vector<std::int8_t>& witness, const PairBounds& bounds,
                               const std::string& line) {
    ASSERT_EQ(witness.size(), bounds.least.size()) << line;
    for (size_t p = 0; p < witness.size(); ++p) {
        ASSERT_GE(witness[p], bounds.least[p]) << line;
        ASSERT_LE(witness[p], bounds.most[p]) << line;
    }
    const SolutionCheck check = CheckSolution(state, state.OrigGrid, linksOf(judged, witness));
    ASSERT_TRUE(check.valid()) << line << ": " << DescribeFault(state, check);
}

}  // namespace ketta::testing
