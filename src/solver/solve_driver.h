// Solving the puzzle in the puzzle state: the deduction rules to a fixed
// point, then a depth-first search that decides on the most constrained open
// node (fewest link ends needed, then fewest candidates, then topmost, then
// leftmost), tries its options in order, propagates each trial with the
// rules, and backs up through snapshots when a position cannot be completed:
// the feasibility check finds no solution that keeps its links, a node has no
// candidates left, a count is driven below 0, a pair is given more links than
// it can take, or a finished position is not a valid solution.
#pragma once

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

// failed 0: SolLinks holds a valid solution, NumGrid holds the puzzle's
// numbers again (from OrigGrid) and the board was asked to redraw. failed 1: no
// solution, cancelled (CancelRequested), or more open nodes after the first
// fixed point than a positive limit allows; the working state is left as it
// was when the solve stopped. Callers set OrigGrid to the numbers first.
void SolvePuzzle(PuzzleState& state, SolverState& solver, int& limit, int& failed, JobHooks& hooks);

// The search on its own, from the current position. failed 0 also when it
// runs out of decision points right after meeting an open node without
// candidates; SolvePuzzle then finds the open node and fails.
void SearchSolution(PuzzleState& state, SolverState& solver, int& failed, JobHooks& hooks);

// Whether the pair list, taken as links, solves the numbers the solve began with.
bool SolutionIsValid(const PuzzleState& state, SolverState& solver);

}  // namespace ketta
