// Quick proofs that the numbers of a puzzle can never be met, looked at
// before any deduction or search: an odd total (every link has two ends), a
// node asking for more than its neighbours can give, nodes that can never join
// the rest, and, where the possible links never close an odd ring, two sides
// whose totals differ (every link has one end on each side). Each proof is
// exact: a puzzle it refutes has no solution.
#pragma once

#include <string>

#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

enum class Refutation { None, OddTotal, NodeOverAsks, ApartGroups, UnevenSides };

// The first proof, in the order above, that holds for the numbers in NumGrid,
// right after BuildPairList has indexed them.
Refutation RefuteNumbers(const PuzzleState& state, const SolverState& solver);

}  // namespace ketta
