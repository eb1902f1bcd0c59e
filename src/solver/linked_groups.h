// Groups of nodes joined by placed links, and the test that finds a group
// closed off from the rest: one that can take no further link and does not
// hold a given node, so the puzzle can no longer become one connected group.
#pragma once

#include <vector>

#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

// Every node joined to s through placed links, s first, then in the order
// they are reached.
std::vector<int> LinkedGroup(const PuzzleState& state, int s);

// Appends every linked neighbour of v that is not in the group yet and is not
// the excluded node; count grows by the number appended.
void AddLinkedNeighbours(const PuzzleState& state, int excluded, int v, std::vector<int>& group,
                         int& count);

// The cell number of the first node, row by row, that is open or satisfied,
// lies outside the linked group of s, and whose own group has no candidate
// left anywhere; 0 when there is none.
int FindClosedGroup(const PuzzleState& state, SolverState& solver, int s);

}  // namespace ketta
