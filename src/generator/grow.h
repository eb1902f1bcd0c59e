// Growing a random puzzle: a tree of nodes spreads from one start cell, each
// new node placed in line with an existing one and joined to it by a single or
// double link that crosses nothing, until no node can grow any more. The links
// collected at a node become its number, so the grown tree is a solution of
// the puzzle by construction.
//
// While growing, NumGrid holds -1 for a free cell, -9 for a forbidden cell
// (beside a node) and above 0 for a node; MarkGrid holds 'h' / 'v' on cells a
// link crosses and 'X' on a node that can no longer grow.
#pragma once

#include <vector>

#include "puzzle/grid.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/random.h"

namespace ketta {

constexpr int ForbiddenCell = -9;

// What the growth keeps beside the puzzle state.
struct GrowState {
    // The number each node will carry: the sum of the links added at it.
    IntGrid GenNumbers{0};
    // The node the next growth starts from; 0 when no node can grow.
    int GrowNode = 0;
    // Every node not yet marked exhausted, in ascending cell order, so that a
    // restart need not look at every cell.
    std::vector<int> liveNodes;
};

// Nodes among the four diagonal neighbours of the cell.
int DiagonalNodeCount(const PuzzleState& state, int cell);

// Forbids the four orthogonal neighbours of the cell (those inside the puzzle).
void BlockNeighbours(PuzzleState& state, int cell);

// Marks the cells between a and b as crossed, joins the two nodes in
// LinkedNbrs and adds the links to both numbers. Returns 1 (and places
// nothing further) when a cell on the way is already crossed, else 0.
int GenPlaceLink(PuzzleState& state, int a, int b, int links);

// The cell for a new node in line with node g: among the free cells reachable
// in the four directions, one with the fewest diagonal nodes, chosen at random
// among those. 0 when there is none.
int FindGrowTarget(PuzzleState& state, Random& random, int g);

// Adds one node, or sets count to -1 when growth is over. Growth ends when no
// node can grow, or when count nodes make up target percent of the cells.
void GrowStep(PuzzleState& state, GrowState& grow, Random& random, int& count, float target);

// A fresh tree on a cleared grid: every cell free, a start node in the first
// PuzRows cell numbers, then growth until no node can grow, letting events run
// after every step. The node numbers are left in grow.GenNumbers.
void GrowTree(PuzzleState& state, GrowState& grow, Random& random, JobHooks& hooks);

}  // namespace ketta
