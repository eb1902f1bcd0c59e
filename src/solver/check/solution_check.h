// Whether a set of links solves a puzzle: every link joins two nodes of one
// row or column with nothing but empty cells between, no two links cross,
// every node carries exactly its number of link ends and all nodes form one
// connected group. Links come in a neutral form, so the solver's pair list and
// the links of a solution line are checked alike; the first fault found is
// reported.
#pragma once

#include <string>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"
#include "solver/check/link_facts.h"

namespace ketta {

enum class SolutionFault {
    None,
    BadLinkCount,  // a count outside 0..2, or more than two links on one pair (cell, other)
    EndNotNode,    // a link end is not a node of the puzzle (cell)
    NotInLine,     // the ends share no row or column (cell, other)
    OverNode,      // the link passes over a node (cell: the node passed; other: one end)
    Crossing,      // two links pass through one cell (cell)
    WrongCount,    // a node has have link ends instead of need (cell)
    NotConnected,  // cell is not in the group of other, the first node
};

struct SolutionCheck {
    SolutionFault fault = SolutionFault::None;
    int cell = 0;
    int other = 0;
    int have = 0;
    int need = 0;
    bool valid() const { return fault == SolutionFault::None; }
};

// Checks the links against the nodes of numbers (cells above 0) within the
// puzzle's size; the state gives the size and the cell numbering. Geometry is
// checked link by link in list order, then crossings, then every node's count
// row by row, then connection from the first node.
SolutionCheck CheckSolution(const PuzzleState& state, const IntGrid& numbers,
                            const std::vector<CheckLink>& links);

// The fault in words, for messages: "node at row 3, column 5 has 2 link ends, needs 3".
std::string DescribeFault(const PuzzleState& state, const SolutionCheck& check);

// Link entries as links: kind "1" one link, "0" two, "2" none (left out).
std::vector<CheckLink> LinksOf(const std::vector<LinkEntry>& entries);

// bad = 1 when the links of SolLinks do not give every node of NumGrid
// exactly its number of link ends, else 0. Counts only.
void CheckSolutionCounts(const PuzzleState& state, int& bad);

}  // namespace ketta
