/*
 * Makes a puzzle by growing a random tree, keeping its numbers and letting a solver accept or
 * reject the result. PuzzleState carries the data between the steps: OrigGrid is the working copy
 * that the border moves change, and NumGrid is rebuilt from it for the solver. The same state
 * holds the cancel flag, which is looked at before each attempt and again after growing.
 */
#include "generator/generator.h"

#include "generator/grow.h"
#include "puzzle/num_text.h"
#include "solver/solve_driver.h"

namespace ketta {

namespace {

bool columnHasNode(const PuzzleState& state, int col) {
    for (int r = 1; r <= state.PuzRows; ++r)
        if (state.OrigGrid(r, col) > 0) return true;
    return false;
}

bool rowHasNode(const PuzzleState& state, int row) {
    for (int c = 1; c <= state.PuzCols; ++c)
        if (state.OrigGrid(row, c) > 0) return true;
    return false;
}

// The target line is overwritten, so it must hold no node.
void moveColumn(PuzzleState& state, int from, int to) {
    for (int r = 1; r <= state.PuzRows; ++r) {
        state.OrigGrid(r, to) = state.OrigGrid(r, from);
        state.OrigGrid(r, from) = -1;
    }
}

void moveRow(PuzzleState& state, int from, int to) {
    for (int c = 1; c <= state.PuzCols; ++c) {
        state.OrigGrid(to, c) = state.OrigGrid(from, c);
        state.OrigGrid(from, c) = -1;
    }
}

// NumGrid as the solver wants it: the numbers of OrigGrid, -1 elsewhere.
void numbersFromOrigGrid(PuzzleState& state) {
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            const int value = state.OrigGrid(r, c);
            state.NumGrid(r, c) = value > 0 ? value : -1;
        }
    }
}

}  // namespace

// Since the outer line is empty, the shift keeps the order of the nodes along every row and
// column, so the links of the grown tree still fit. With 7 columns and column 7 empty, column 6
// moves to 7 and is left at -1.
void FillEmptyBorders(PuzzleState& state) {
    const int lastRow = state.PuzRows, lastCol = state.PuzCols;
    if (!columnHasNode(state, 1)) moveColumn(state, 2, 1);
    if (!columnHasNode(state, lastCol)) moveColumn(state, lastCol - 1, lastCol);
    if (!rowHasNode(state, 1)) moveRow(state, 2, 1);
    if (!rowHasNode(state, lastRow)) moveRow(state, lastRow - 1, lastRow);
}

int UnresolvedLimit(int cellCount) {
    // Dividing by 10.0 keeps the fraction for the rounding; integer division would turn 175 into
    // 17 instead of 18.
    return RoundHalfEven(cellCount / 10.0);
}

bool GrowPuzzle(PuzzleState& state, GrowState& grow, Random& random, JobHooks& hooks) {
    GrowTree(state, grow, random, hooks);
    if (state.CancelRequested == FlagOn) return false;
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            const int number = grow.GenNumbers(r, c);
            if (number > 0) {
                state.NumGrid(r, c) = number;
                state.OrigGrid(r, c) = number;
            }
        }
    }
    FillEmptyBorders(state);
    // The border moves touch OrigGrid only, so NumGrid must be rebuilt afterwards or it would keep
    // numbers at their old places.
    numbersFromOrigGrid(state);
    return true;
}

int CreatePuzzle(PuzzleState& state, Random& random, JobHooks& hooks, const PuzzleSolver& solve,
                 CreateStats* stats) {
    state.JobBusy = FlagOn;
    state.CancelRequested = FlagOff;
    PrepareEmptyGrid(state);
    hooks.newEmptyGrid();

    GrowState grow;
    int attempt = 0;
    for (;;) {
        // Events run before the flag is tested, so that a waiting cancel can still stop this
        // attempt.
        hooks.letEventsRun();
        hooks.setBusyPointer(true);
        ++attempt;
        // Sends a cancel through the same exit as running out of attempts: attempt becomes 6,
        // which is above 5. A cancel during growing also ends here, by way of the continue below.
        if (state.CancelRequested == FlagOn) attempt = MaxCreateAttempts + 1;
        if (attempt > MaxCreateAttempts) {
            state.JobBusy = FlagOff;
            return 1;
        }

        const bool grown = GrowPuzzle(state, grow, random, hooks);
        if (stats) ++stats->attempts;
        // A cancel pressed while growing ends the attempt before the solve.
        if (!grown) continue;
        state.JobBusy = FlagOn;

        if (solve(state, hooks, UnresolvedLimit(state.CellCount)) != 0) {
            if (stats) ++stats->rejected;
            continue;
        }
        // NumGrid takes the numbers back from OrigGrid before the loop below wipes them there; the
        // other way round, the puzzle would be lost.
        numbersFromOrigGrid(state);
        for (int r = 1; r <= state.PuzRows; ++r)
            for (int c = 1; c <= state.PuzCols; ++c)
                if (state.OrigGrid(r, c) > 0) state.OrigGrid(r, c) = -1;
        return 0;
    }
}

int CreatePuzzle(PuzzleState& state, Random& random, JobHooks& hooks, CreateStats* stats) {
    SolverState solver;  // its buffers serve every attempt
    // Captures solver by reference, which holds because the function is used only during the call
    // below.
    const PuzzleSolver solve = [&solver](PuzzleState& puzzle, JobHooks& jobHooks, int limit) {
        int failed = 0;
        SolvePuzzle(puzzle, solver, limit, failed, jobHooks);
        return failed;
    };
    return CreatePuzzle(state, random, hooks, solve, stats);
}

}  // namespace ketta
