// What both checkers need to know about a set of links on the grid: which
// cells are nodes, the cells a link passes over, the link ends each node
// carries, and whether the links join all nodes into one group. The stored
// solution check reports the first fault it meets; the player's check points
// at a node; both read the links through these.
#pragma once

#include <algorithm>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// count links (1 or 2; 0 is no link) between cells a and b.
struct CheckLink {
    int a = 0;
    int b = 0;
    int count = 0;
};

// A cell of the puzzle holding a number above 0 in numbers.
inline bool IsNodeCell(const PuzzleState& state, const IntGrid& numbers, int cell) {
    return state.validCell(cell) && numbers(state.RowOf[cell], state.ColOf[cell]) > 0;
}

// Calls visit(cell) for the cells strictly between the two ends of a link in
// one row (else one column), in order; stops when visit returns false, and
// then returns false.
template <typename Visit>
bool ForCellsBetween(const PuzzleState& state, int a, int b, Visit visit) {
    const int ra = state.RowOf[a], ca = state.ColOf[a], rb = state.RowOf[b], cb = state.ColOf[b];
    if (ra == rb) {
        for (int c = std::min(ca, cb) + 1; c < std::max(ca, cb); ++c)
            if (!visit(state.CellNum(ra, c))) return false;
    } else {
        for (int r = std::min(ra, rb) + 1; r < std::max(ra, rb); ++r)
            if (!visit(state.CellNum(r, ca))) return false;
    }
    return true;
}

// The first node of numbers, row by row; 0 when there is none.
int FirstNodeCell(const PuzzleState& state, const IntGrid& numbers);

// Per cell number (0..CellCount): the link ends it carries.
std::vector<int> LinkEndsPerCell(const PuzzleState& state, const std::vector<CheckLink>& links);

// The first node of numbers, row by row, that the links do not join to the
// first node; 0 when they join all nodes.
int FirstNodeApart(const PuzzleState& state, const IntGrid& numbers,
                   const std::vector<CheckLink>& links);

}  // namespace ketta
