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
    int root(int cell);

    std::vector<int> ends_;                  // per cell: link ends
    std::vector<std::array<int, 2>> total_;  // per cell: links to the right, down
    std::vector<int> through_;               // per cell: the pair passing it, or -1
    std::vector<int> root_;                  // per cell: towards its group's root
};

}  // namespace ketta
