// Small helpers shared by the solver tests: a puzzle state built from a
// collection line, the working state a solve starts from, and a record of the
// placements the solver makes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"
#include "row_name.h"
#include "solver/link_placement.h"
#include "solver/pair_list.h"
#include "solver/solver_state.h"

namespace ketta::testing {

// The puzzle of one collection line, numbers only: the stored solution is
// dropped and OrigGrid holds the numbers, as the solve commands leave it.
inline PuzzleState puzzleFromLine(const std::string& line) {
    ParsedPuzzle parsed;
    std::string reason;
    PuzzleState state;
    EXPECT_TRUE(ParsePuzzleLine(line, parsed, reason)) << line << ": " << reason;
    ApplyParsedPuzzle(state, parsed);
    state.SolLinks.clear();
    state.OrigGrid.fill(-1);
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c)
            if (state.NumGrid(r, c) > 0) state.OrigGrid(r, c) = state.NumGrid(r, c);
    return state;
}

// The working state right before the first deduction pass.
inline void startSolve(PuzzleState& state, SolverState& solver) {
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) {
            state.MarkGrid(r, c) = 0;
            solver.start.numbers(r, c) = state.NumGrid(r, c);
        }
    for (auto& list : state.LinkedNbrs) list.clear();
    BuildPairList(state, solver, FlagOff);
    RecomputeCandidates(state, solver);
}

inline int remainingAt(const PuzzleState& state, int cell) {
    return state.NumGrid(state.rowOf(cell), state.colOf(cell));
}

struct Placement {
    std::string label;
    int a = 0;
    int b = 0;
    int n = 0;
    bool operator==(const Placement& o) const {
        return label == o.label && a == o.a && b == o.b && n == o.n;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << "{\"" << p.label << "\", " << p.a << ", " << p.b << ", " << p.n << "}";
}

// Records every placement from now on.
inline void recordPlacements(SolverState& solver, std::vector<Placement>& into) {
    solver.knobs.trace = [&into](const std::string& label, int a, int b, int n) {
        into.push_back({label, a, b, n});
    };
}

// Presses Cancel at the chosen call of letEventsRun and counts redraws.
struct CountingHooks : JobHooks {
    explicit CountingHooks(PuzzleState& puzzle, int cancelAt = 0)
        : state(puzzle), cancelAtEvent(cancelAt) {}
    PuzzleState& state;
    int cancelAtEvent = 0;  // 0: never
    int events = 0;
    int redraws = 0;
    void letEventsRun() override {
        if (++events == cancelAtEvent) state.CancelRequested = FlagOn;
    }
    void redrawBoard() override { ++redraws; }
};

}  // namespace ketta::testing

namespace ketta::testing {}  // namespace ketta::testing
