// Random puzzles with a known solution for the solver tests, grown as trees
// of links from one start node: each new node is placed in line with an
// existing one and joined to it by one or two links that pass only free,
// uncrossed cells, so the tree solves the puzzle by construction. Unlike the
// program's own grower this one can put nodes side by side, and it stops at a
// chosen node count instead of filling the grid.
#pragma once

#include <array>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/random.h"
#include "solver/check/solution_check.h"

namespace ketta::testing {

struct GrownPuzzle {
    PuzzleState state;            // the numbers in NumGrid and OrigGrid, -1 for free cells
    std::vector<CheckLink> tree;  // the links the puzzle was grown with
};

// Grows up to targetNodes nodes on a rows x cols grid; a grid where the start
// node cannot grow is left without nodes.
inline GrownPuzzle growPuzzle(int rows, int cols, int targetNodes, bool sideBySide,
                              Random& random) {
    GrownPuzzle out;
    PuzzleState& state = out.state;
    state.PuzRows = rows;
    state.PuzCols = cols;
    state.NumGrid.fill(-1);
    NumberCells(state);

    // While growing, a node holds the links added at it so far (0 at first).
    IntGrid& numbers = state.NumGrid;
    MarginGrid<char> crossed(0);
    MarginGrid<std::array<bool, 4>> linkedTowards;  // per node: directions already used
    std::vector<std::array<int, 2>> nodes;
    const int rowStep[4] = {0, 0, -1, 1}, colStep[4] = {-1, 1, 0, 0};
    auto freeCell = [&](int r, int c) {
        return state.inPuzzle(r, c) && numbers(r, c) < 0 && crossed(r, c) == 0;
    };
    auto besideNode = [&](int r, int c) {
        for (int d = 0; d < 4; ++d)
            if (numbers(r + rowStep[d], c + colStep[d]) >= 0) return true;
        return false;
    };

    const int r0 = 1 + random.below(rows), c0 = 1 + random.below(cols);
    numbers(r0, c0) = 0;
    nodes.push_back({r0, c0});
    for (int tries = 0; static_cast<int>(nodes.size()) < targetNodes && tries < 50 * targetNodes;
         ++tries) {
        const auto [r, c] = nodes[random.below(static_cast<int>(nodes.size()))];
        const int d = random.below(4);
        if (linkedTowards(r, c)[d]) continue;
        const int distance = (sideBySide ? 1 : 2) + random.below(5);
        bool clear = true;
        for (int i = 1; i <= distance && clear; ++i)
            clear = freeCell(r + rowStep[d] * i, c + colStep[d] * i);
        const int tr = r + rowStep[d] * distance, tc = c + colStep[d] * distance;
        if (!clear || (!sideBySide && besideNode(tr, tc))) continue;

        const int count = random.below(3) == 0 ? 2 : 1;
        for (int i = 1; i < distance; ++i) crossed(r + rowStep[d] * i, c + colStep[d] * i) = 1;
        linkedTowards(r, c)[d] = true;
        linkedTowards(tr, tc)[d ^ 1] = true;  // the opposite direction
        numbers(r, c) += count;
        numbers(tr, tc) = count;
        nodes.push_back({tr, tc});
        out.tree.push_back({state.CellNum(r, c), state.CellNum(tr, tc), count});
    }
    if (nodes.size() == 1) numbers(r0, c0) = -1;
    state.OrigGrid = numbers;
    return out;
}

}  // namespace ketta::testing
