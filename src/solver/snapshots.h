// Snapshots of the solver's working state, taken at every decision point of
// the search that still has untried options and restored when the search backs
// up to it. They hold the remaining counts, the pair capacities, the crossing
// marks and the linked neighbours, and the candidate lists when those were up
// to date; otherwise the lists are rebuilt at the next recomputation.
#pragma once

#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

// Stores the working state at SnapStack[SnapDepth]; the stack grows as needed.
void PushSnapshot(const PuzzleState& state, SolverState& solver);

// Puts the snapshot's content back into the state.
void RestoreSnapshot(PuzzleState& state, SolverState& solver, const Snapshot& snapshot);

}  // namespace ketta
