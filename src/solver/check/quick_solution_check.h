// Whether a list of link entries solves the numbers, yes or no, as often as a
// search reaches an end: the same verdict as CheckSolution on LinksOf(entries),
// without building the neutral links, sorting them or taking new memory once
// its tables have grown to the grid.
#pragma once

#include <array>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

class QuickSolutionCheck {
  public:
    // Entries of kind KindSingle carry one link, KindDouble two, any other none.
    bool solves(const PuzzleState& state, const IntGrid& numbers,
                const std::vector<LinkEntry>& entries);

  private:
    // All zero at the start, so the table is cleared in one go.
    struct Cell {
        int ends;     // link ends at it
        int right;    // links to the nearest node to the right
        int down;     // links to the nearest node below
        int through;  // 1 + the first cell of the pair passing it; 0: none
        int up;       // 1 + the next cell towards its group's root; 0: a root
    };
    int root(int cell);

    std::vector<Cell> cells_;
};

}  // namespace ketta
