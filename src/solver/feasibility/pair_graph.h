// The pairs of facing nodes that BuildPairList indexed, as a plain graph:
// what the judges of the feasibility check work on, apart from the puzzle
// state. Nodes are numbered as in SolverState::index.nodes.
#pragma once

#include <utility>
#include <vector>

#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

struct PairGraph {
    struct Pair {
        int u = 0;      // node index
        int v = 0;      // node index
        int entry = 0;  // its first entry in SolLinks
    };
    std::vector<int> need;  // per node: its number when the solve began
    // Node by node, each node's pairs to the right and down.
    std::vector<Pair> pairs;
    std::vector<std::pair<int, int>> crossings;  // pairs that pass one empty cell
    std::vector<int> pairOfEntry;                // per SolLinks entry: its pair, or -1
};

PairGraph BuildPairGraph(const PuzzleState& state, const SolverState& solver);
// The same into an existing graph, whose storage is reused.
void BuildPairGraph(const PuzzleState& state, const SolverState& solver, PairGraph& graph);

// Per node, its pairs in the order of its candidate list: left, right, up, down.
std::vector<std::vector<int>> CandidateOrder(const PairGraph& graph, const SolverState& solver);
// The same into existing lists, whose storage is reused.
void CandidateOrder(const PairGraph& graph, const SolverState& solver,
                    std::vector<std::vector<int>>& order);

}  // namespace ketta
