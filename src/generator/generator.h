// Creating new puzzles: grow a random tree of nodes (see grow.h), keep the
// nodes' numbers, pull nodes onto empty border lines, and keep the puzzle only
// when the solver finishes it with few enough nodes left open after its
// deduction rules. A rejected puzzle is grown again, up to five attempts.
// Whether the puzzle has other solutions is not tested here; the unique mode
// (unique.h) makes puzzles with one solution.
#pragma once

#include <functional>

#include "generator/grow.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/random.h"

namespace ketta {

constexpr int MaxCreateAttempts = 5;

// Solves the puzzle in the state, giving up when the deduction rules leave
// more than limit nodes open (limit above 0); returns 0 on success, with the
// solution in SolLinks.
using PuzzleSolver = std::function<int(PuzzleState&, JobHooks&, int limit)>;

// How one creation went, for benchmarks and tests.
struct CreateStats {
    int attempts = 0;  // trees grown
    int rejected = 0;  // grown trees the solver turned down
};

// Pulls nodes onto empty outer lines of OrigGrid, in the order first column,
// last column, first row, last row: an outer line without a node takes over
// the line beside it, which is left empty. Only one line moves per border.
void FillEmptyBorders(PuzzleState& state);

// The most nodes the solver's rules may leave open for a created puzzle to be
// kept: a tenth of the cells, halves to even (105 cells give 10, 175 give 18).
int UnresolvedLimit(int cellCount);

// One grown puzzle: a fresh tree's numbers in OrigGrid and NumGrid (-1
// elsewhere), pulled onto empty border lines. False, with the attempt
// abandoned, when the user cancelled while it grew.
bool GrowPuzzle(PuzzleState& state, GrowState& grow, Random& random, JobHooks& hooks);

// Creates a puzzle of PuzRows x PuzCols (set by the caller). Returns 0 with
// the puzzle in NumGrid and its solution in SolLinks, and JobBusy still on for
// the caller to clear; returns 1 with JobBusy off when five attempts failed or
// the user cancelled (a pending cancel ends creation before the next attempt).
int CreatePuzzle(PuzzleState& state, Random& random, JobHooks& hooks, const PuzzleSolver& solve,
                 CreateStats* stats = nullptr);

// The same with the program's solver.
int CreatePuzzle(PuzzleState& state, Random& random, JobHooks& hooks, CreateStats* stats = nullptr);

}  // namespace ketta
