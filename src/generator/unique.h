// Creating puzzles with exactly one solution, optionally of one grade. A
// tree is grown as for the ordinary puzzles; while the solution counter
// finds a second solution, one pair where the two solutions differ changes
// its count in the first one (a single link made double, a double made
// single, or an unused pair given a link that crosses nothing), which the
// second solution then no longer fits, and the puzzle is counted again. A
// puzzle with one solution but of another grade than the one asked for gets
// a change anywhere (towards single links to make it harder, double links to
// make it easier) and is counted again. A tree that does not give a puzzle
// after a number of changes is dropped and another is grown. The same seed
// gives the same puzzles.
#pragma once

#include "generator/grade.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/random.h"

namespace ketta {

struct UniqueOptions {
    GradeLevel grade = GradeLevel::None;  // None: any grade
    int maxTrees = 200;                   // trees grown before giving up
    int maxChanges = 40;                  // changes tried on one tree
    long countBudget = 200000;            // the counter's contradictions per count
};

struct UniqueStats {
    long trees = 0;     // trees grown
    long changes = 0;   // pair counts changed to rule out second solutions
    long counts = 0;    // solution counts
    GradeResult grade;  // of the puzzle kept
};

// Creates a puzzle of PuzRows x PuzCols with one solution. Returns 0 with the
// numbers in NumGrid, the solution in SolLinks and JobBusy still on, as
// CreatePuzzle does; 1 with JobBusy off when the user cancelled or maxTrees
// trees gave no puzzle of the grade asked for.
int CreateUniquePuzzle(PuzzleState& state, Random& random, JobHooks& hooks,
                       const UniqueOptions& options = {}, UniqueStats* stats = nullptr);

}  // namespace ketta
