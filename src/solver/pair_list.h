// The pair list: one entry for every pair of nodes that see each other along
// a row or a column, each pair listed twice (once from each end, in the order
// the nodes are visited row by row). The entry's kind is the pair's capacity,
// the number of links that may still be placed between the two: 2, 1 or 0.
// Only the first entry of a pair is ever read or changed; its later twin keeps
// capacity 2. When a solve ends the list is the solution as the writer and the
// board read it.
#pragma once

#include <algorithm>
#include <functional>

#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

// Draws the guide line between two nodes (the board passes its own).
using GuideLineFn = std::function<void(int a, int b)>;

// Builds the candidate lists (CandGrid) and the pair list (SolLinks) from
// NumGrid alone, and the solver's index structures. When draw is not FlagOff,
// drawGuideLine is called for every entry of the list, in list order.
void BuildPairList(PuzzleState& state, SolverState& solver, int draw,
                   const GuideLineFn& drawGuideLine = {});
// The same for callers that only want the list and the guide lines.
void BuildPairList(PuzzleState& state, int draw, const GuideLineFn& drawGuideLine = {});

// Capacity 0..2 of the first entry naming a and b in either order; 0 when no
// entry does.
inline int PairCapacity(const PuzzleState& state, const SolverState& solver, int a, int b) {
    const int entry = solver.index.pairs.find(state.SolLinks, a, b);
    return entry < 0 ? 0 : state.SolLinks[entry].kind;
}

// Lowers that entry's capacity by n, to no less than 0; nothing when no entry
// names the pair. Returns false when the placement did not fit: no entry, or
// fewer than n links left.
bool UsePairCapacity(PuzzleState& state, SolverState& solver, int a, int b, int n);

// The same for the pair entry of a and b found already: false when it had
// fewer than n links left. In line for placements, which have one each.
inline bool LowerPairCapacity(PuzzleState& state, SolverState& solver, int entry, int a, int b,
                              int n) {
    int& kind = state.SolLinks[entry].kind;
    const int old = kind;
    if (solver.trail.active) solver.trail.kinds.push_back({entry, old});
    kind = std::max(0, old - n);
    MarkCellDirty(solver, a);
    MarkCellDirty(solver, b);
    return old >= n;
}

}  // namespace ketta
