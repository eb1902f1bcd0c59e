// The words of a hint: how a node and a link are named on the status line,
// and why each deduction rule's link must be there, told from the position
// the rule looked at.
#pragma once

#include <string>

#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// The position a rule looked at, before its placement.
struct RuleView {
    const PuzzleState& state;  // cell numbering and size
    const IntGrid& numbers;    // the puzzle's numbers
    const IntGrid& remaining;  // link ends each node still needs
    CandList candidates;       // the deciding node's neighbours left
    int linksBefore = 0;       // links between the two ends before the placement
};

// "row 3, column 5".
std::string CellName(const PuzzleState& state, int cell);
// "the 4 in row 3, column 5".
std::string NodeName(const PuzzleState& state, const IntGrid& numbers, int cell);

// "the 4 in row 3, column 5 has only two neighbours left, so the link to the
// 2 in row 3, column 8 is double": why the rule with this label placed n
// links from node me to node x.
std::string RuleReason(const RuleView& view, const std::string& label, int me, int x, int n);

}  // namespace ketta
