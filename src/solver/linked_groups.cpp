/*
 * Walks placed links breadth first, either from one cell into a list of cells or over the whole
 * node index to label groups. The first walk reads only LinkedNbrs; the second also reads the
 * stored candidate lists and keeps its labels, flags and queue in the solver, overwriting them on
 * each call. Its answer is therefore only as current as those lists.
 */
#include "solver/linked_groups.h"

#include <algorithm>

namespace ketta {

namespace {
bool holds(const std::vector<int>& group, int cell) {
    return std::find(group.begin(), group.end(), cell) != group.end();
}
}  // namespace

std::vector<int> LinkedGroup(const PuzzleState& state, int s) {
    std::vector<int> group{s};
    if (s < 0 || s > MaxCells) return group;
    const NeighbourList& first = state.LinkedNbrs[s];
    for (int i = 0; i < first.count; ++i)
        if (!holds(group, first.items[i])) group.push_back(first.items[i]);
    int added = 0;
    // The group doubles as the queue: its size is read again each turn, so cells appended here are
    // visited later in the same loop. With links 5-9 and 9-12, starting at 5 gives 5, 9, 12.
    for (size_t i = 1; i < group.size(); ++i)
        if (group[i] != s) AddLinkedNeighbours(state, s, group[i], group, added);
    return group;
}

void AddLinkedNeighbours(const PuzzleState& state, int excluded, int v, std::vector<int>& group,
                         int& count) {
    if (v < 0 || v > MaxCells) return;
    const NeighbourList& list = state.LinkedNbrs[v];
    for (int i = 0; i < list.count; ++i) {
        const int u = list.items[i];
        if (u == excluded || holds(group, u)) continue;
        group.push_back(u);
        ++count;
    }
}

int FindClosedGroup(const PuzzleState& state, SolverState& solver, int s) {
    // Label the linked groups once, and note which of them can still grow.
    const int count = static_cast<int>(solver.nodes.size());
    solver.groupOf.assign(count, -1);
    solver.groupHasCandidate.clear();
    for (int start = 0; start < count; ++start) {
        if (solver.groupOf[start] >= 0) continue;
        const int group = static_cast<int>(solver.groupHasCandidate.size());
        solver.groupHasCandidate.push_back(0);
        solver.groupQueue.assign(1, start);
        solver.groupOf[start] = group;
        for (size_t q = 0; q < solver.groupQueue.size(); ++q) {
            const SolverNode& node = solver.nodes[solver.groupQueue[q]];
            if (state.CandGrid(node.row, node.col).count > 0) solver.groupHasCandidate[group] = 1;
            const NeighbourList& linked = state.LinkedNbrs[node.cell];
            for (int i = 0; i < linked.count; ++i) {
                const int cell = linked.items[i];
                const int other = cell >= 0 && cell <= MaxCells ? solver.nodeOfCell[cell] : -1;
                // A labelled node is already queued, so a ring of links cannot keep the walk
                // going.
                if (other < 0 || solver.groupOf[other] >= 0) continue;
                solver.groupOf[other] = group;
                solver.groupQueue.push_back(other);
            }
        }
    }
    const int own = s >= 0 && s <= MaxCells ? solver.nodeOfCell[s] : -1;
    const int ownGroup = own >= 0 ? solver.groupOf[own] : -1;
    for (int i = 0; i < count; ++i) {
        const SolverNode& node = solver.nodes[i];
        if (state.NumGrid(node.row, node.col) < 0 || node.cell == s) continue;
        // When s is not an indexed node, ownGroup is -1, which matches no label, so no group is
        // skipped.
        if (solver.groupOf[i] == ownGroup) continue;
        if (state.CandGrid(node.row, node.col).count > 0) continue;
        // A node without candidates does not count as closed off while another node of its group
        // has one.
        if (!solver.groupHasCandidate[solver.groupOf[i]]) return node.cell;
    }
    return 0;
}

}  // namespace ketta
