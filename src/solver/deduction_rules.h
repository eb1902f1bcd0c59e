// The named deduction rules. Each looks at one open node, at how many link
// ends it still needs (R) and how many candidates it has (K), sometimes at the
// candidates' remaining counts or the pair capacities, and places links that
// must be there. A pass gives every cell one turn, row by row; the first rule
// whose counts match decides the turn.
#pragma once

#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

// One turn for every cell, then a recomputation of the candidate lists. The
// caller sets SolveProgress to 0 before and reads it afterwards. A turn that
// leaves the position dead ends the pass: nothing after it can matter.
void DeductionPass(PuzzleState& state, SolverState& solver);

}  // namespace ketta
