#include "solver/feasibility/refutations.h"

#include <algorithm>
#include <array>

namespace ketta {

Refutation RefuteNumbers(const PuzzleState& state, const SolverState& solver) {
    const int count = static_cast<int>(solver.index.nodes.size());
    const int* numbers = state.NumGrid.data();
    const SolverNode* nodes = solver.index.nodes.data();
    // A node per cell at most: room on the stack, so no solve pays for memory.
    // The numbers are read once; a node's nearest stopper to the right or
    // below has it as its own nearest one the other way, so each pair is
    // met once, from its left or upper end.
    std::array<int, MaxCells + 1> need, offered;
    for (int i = 0; i < count; ++i) {
        need[i] = numbers[nodes[i].flat];
        offered[i] = 0;
    }
    // Two nodes are a pair when each is the other's nearest stopper and
    // both still need links.
    auto partner = [&](int node, int d) {
        const int other = nodes[node].nbr[d];
        return other >= 0 && need[other] > 0 ? other : -1;
    };
    long total = 0;
    int first = -1, asking = 0;
    for (int i = 0; i < count; ++i) {
        const int n = need[i];
        if (n <= 0) continue;
        total += n;
        ++asking;
        if (first < 0) first = i;
        if (const int other = partner(i, DirRight); other >= 0) {
            offered[i] += std::min(2, need[other]);
            offered[other] += std::min(2, n);
        }
        if (const int other = partner(i, DirDown); other >= 0) {
            offered[i] += std::min(2, need[other]);
            offered[other] += std::min(2, n);
        }
    }
    if (asking == 0) return Refutation::None;
    if (total % 2 != 0) return Refutation::OddTotal;
    for (int i = 0; i < count; ++i)
        if (need[i] > offered[i]) return Refutation::NodeOverAsks;

    // One walk from the first node both joins and two-colours the graph.
    std::array<int, MaxCells + 1> side, queue;
    std::fill_n(side.begin(), count, -1);
    int queued = 0;
    queue[queued++] = first;
    side[first] = 0;
    bool twoSided = true;
    long sideTotal[2] = {0, 0};
    for (int at = 0; at < queued; ++at) {
        const int node = queue[at];
        sideTotal[side[node]] += need[node];
        const int mine = side[node];
        auto visit = [&](int d) {
            const int other = partner(node, d);
            if (other < 0) return;
            if (side[other] < 0) {
                side[other] = 1 - mine;
                queue[queued++] = other;
            } else if (side[other] == mine) {
                twoSided = false;
            }
        };
        visit(DirLeft);
        visit(DirRight);
        visit(DirUp);
        visit(DirDown);
    }
    if (queued < asking) return Refutation::ApartGroups;
    if (twoSided && sideTotal[0] != sideTotal[1]) return Refutation::UnevenSides;
    return Refutation::None;
}

}  // namespace ketta
