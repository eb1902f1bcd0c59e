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
    // The same where every cell holding a number above 0 is among nodeCells
    // (others may be too): only those cells are looked at for the counts and
    // the joining, not every cell of the grid.
    bool solves(const PuzzleState& state, const IntGrid& numbers,
                const std::vector<LinkEntry>& entries, const std::vector<int>& nodeCells);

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
    // The links of the entries into the table; false on a fault they show alone.
    bool take(const PuzzleState& state, const IntGrid& numbers,
              const std::vector<LinkEntry>& entries);
    // Whether cell k is no node, or a node with its number in the group of
    // first (0: none yet).
    bool nodeHolds(const PuzzleState& state, const IntGrid& numbers, int k, int& first);

    std::vector<Cell> cells_;
};

}  // namespace ketta
