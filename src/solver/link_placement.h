// Placing links during a solve and keeping the candidate lists and the
// open-node list in step with it. A candidate of an open node is the nearest
// node in one direction that still needs links, reached over empty cells that
// no crossing link passes, with a pair capacity above 0. Candidate lists are a
// picture taken at the last recomputation: a placement recomputes them before
// it lowers the pair's capacity, so a pair that has just been filled is still
// listed (and a pair that has just received its first link still offers two)
// until the next recomputation.
#pragma once

#include <string>
#include <vector>

#include "puzzle/puzzle_state.h"
#include "solver/solver_state.h"

namespace ketta {

// Number of items of a candidate list.
inline int CandidateCount(const CandList& list) {
    return list.count;
}

// Rebuilds every candidate list from NumGrid, MarkGrid and the pair
// capacities. Call it after changing any of those other than through PlaceLinks.
void RecomputeCandidates(PuzzleState& state, SolverState& solver);

// Rebuilds only the candidate lists whose inputs changed since the last
// recomputation; the same result as RecomputeCandidates when every change went
// through PlaceLinks, UsePairCapacity or RestoreSnapshot.
void RefreshCandidates(PuzzleState& state, SolverState& solver);

// Places n links between nodes a and b: lowers both remaining counts, records
// the linked neighbours, marks the crossed cells, recomputes the candidates,
// counts the placement in SolveProgress and then lowers the pair's capacity.
// Trusts its caller; a placement that drives a count below 0 or goes past the
// pair's capacity marks the position dead (solver.position.dead).
void PlaceLinks(PuzzleState& state, SolverState& solver, const std::string& label, int a, int b,
                int n);

// PlaceLinks with no recomputation, where the lists are next read by the
// turns of a deduction pass (a rule's turn, or a search's trial): they wait
// until a turn reads one (ListForTurn) or the pass ends (RefreshCandidates).
// Every change to what a list is built from marks its node, so a list built
// later from a later position is the one the recomputation would have made.
void PlaceLinksInPass(PuzzleState& state, SolverState& solver, const std::string& label, int a,
                      int b, int n);

// Before a turn of the deduction pass reads the list of this node (its
// index): builds it when it waits for a placement's recomputation. The test
// is in line: most turns find their list up to date.
void BuildListForTurn(PuzzleState& state, SolverState& solver, int node);
inline void ListForTurn(PuzzleState& state, SolverState& solver, int node) {
    if (solver.recompute.turnBuilds && !solver.recompute.allDirty &&
        solver.recompute.dirtyFlag[node] == 1)
        BuildListForTurn(state, solver, node);
}

// Every waiting list as PlaceLinks would have left it, for a caller that
// stops after PlaceLinksInPass before a pass has read them.
void CatchUpLists(PuzzleState& state, SolverState& solver);

// The open-node list as of the last recomputation, in ascending order.
std::vector<OpenNodeEntry> OpenNodeList(const PuzzleState& state, const SolverState& solver);

// The first entry of that list; false when no node is open.
bool OpenNodeHead(const PuzzleState& state, const SolverState& solver, OpenNodeEntry& head);

}  // namespace ketta
