// Small helpers shared by the generator tests: a puzzle state of a given
// size, and job hooks that count what creation asks of them and can press
// Cancel at a chosen moment.
#pragma once

#include "generator/generator.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"

namespace ketta::testing {

// A state of rows x cols, prepared as creation leaves it before growing.
inline PuzzleState sizedPuzzle(int rows, int cols) {
    PuzzleState state;
    state.PuzRows = rows;
    state.PuzCols = cols;
    PrepareEmptyGrid(state);
    return state;
}

struct RecordingHooks : JobHooks {
    explicit RecordingHooks(PuzzleState& puzzle) : state(puzzle) {}

    PuzzleState& state;
    int events = 0;
    int cancelAtEvent = 0;  // sets CancelRequested at this event; 0 never
    int busyPointers = 0;   // set at the top of every attempt
    int emptyGrids = 0;

    void letEventsRun() override {
        if (++events == cancelAtEvent) state.CancelRequested = FlagOn;
    }
    void newEmptyGrid() override { ++emptyGrids; }
    void setBusyPointer(bool busy) override { busyPointers += busy ? 1 : 0; }
};

}  // namespace ketta::testing
