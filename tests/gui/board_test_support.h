// Small puzzles and settings for the board tests: a state of a given size with
// nodes placed by (row, column), and settings whose colours all differ so a
// drawn primitive tells which role it was drawn for.
#pragma once

#include <initializer_list>
#include <vector>

#include "board/board_geometry.h"
#include "config/settings.h"
#include "puzzle/puzzle_state.h"

namespace ketta::testing {

struct NodeAt {
    int row;
    int col;
    int value;
};

inline PuzzleState MakeState(int rows, int cols, std::initializer_list<NodeAt> nodes = {}) {
    PuzzleState state;
    state.PuzRows = rows;
    state.PuzCols = cols;
    state.NumGrid.fillBoard(-1);
    NumberCells(state);
    for (const NodeAt& n : nodes) state.NumGrid(n.row, n.col) = n.value;
    return state;
}

// A rows x cols state with a node of a random number in about every third
// cell; returns the nodes' cell numbers.
template <typename Rng>
std::vector<int> RandomNodes(PuzzleState& state, int rows, int cols, Rng& rng) {
    state = MakeState(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            if (rng() % 3 == 0) state.NumGrid(r, c) = 1 + static_cast<int>(rng() % 8);
    std::vector<int> nodes;
    for (int k = 1; k <= state.CellCount; ++k)
        if (state.NumGrid(state.RowOf[k], state.ColOf[k]) > 0) nodes.push_back(k);
    return nodes;
}

constexpr Colour TestBack = 0x00EEDDCC;
constexpr Colour TestGrid = 0x00333333;
constexpr Colour TestGuide = 0x0000AA00;
constexpr Colour TestUserLink = 0x000000CC;
constexpr Colour TestNodeFill = 0x00502010;
constexpr Colour TestNumber = 0x00FFFFFF;

inline Settings MakeSettings(int cellSize) {
    Settings s;
    s.CellSize = cellSize;
    s.SchemeColors.fill(0x00777777);
    s.SchemeColors[2] = TestBack;
    s.SchemeColors[3] = TestGrid;
    s.GuideColor = TestGuide;
    s.UserLinkColor = TestUserLink;
    s.NodeFillColor = TestNodeFill;
    s.NumberColor = TestNumber;
    s.ShowLines = 1;
    s.NodeShape = 1;
    return s;
}

inline int Cell(const PuzzleState& state, int row, int col) {
    return state.CellNum(row, col);
}

}  // namespace ketta::testing
