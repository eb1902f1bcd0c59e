// Judges the player's links for the verify button: the whole rule set, not
// just the counts. Every node must carry its number of link ends, no link
// may pass over a node or cross another, and all nodes must form one group.
#pragma once

#include "puzzle/puzzle_state.h"

namespace ketta {

// The node to point at, or 0 when the player's links solve the puzzle. A node
// offends when its count is wrong, when it ends a link that crosses another
// or passes over a node, or when it is passed over; the first such node in
// row-by-row order is returned. When no node offends but the nodes form more
// than one group, the first node outside the group of the first node.
int FirstOffendingNode(const PuzzleState& state);

}  // namespace ketta
