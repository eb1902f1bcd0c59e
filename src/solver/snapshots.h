// Snapshots of the solver's working state, taken at every decision point of
// the search that still has untried options and restored when the search backs
// up to it. A snapshot is a place in the change trail the search keeps while
// it runs: restoring it undoes the remaining counts, pair capacities, crossing
// marks, linked neighbours and candidate lists changed since; when the lists
// were not up to date at the snapshot, they are rebuilt at the next
// recomputation.
#pragma once

#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

// Stores the working state at SnapStack[SnapDepth]; the stack grows as needed.
// The search's trail (solver.trail) must be running.
void PushSnapshot(const PuzzleState& state, SolverState& solver);

// Puts the snapshot's content back into the state. The snapshot must be the
// newest one still wanted: every change after it is undone.
void RestoreSnapshot(PuzzleState& state, SolverState& solver, const Snapshot& snapshot);

}  // namespace ketta
