/*
 * Packs a graph's edges into flat per-node slot lists by a counting sort, and sizes the arrays a
 * depth-first walk fills.
 */
#include "solver/feasibility/pair_walk.h"

#include <cstddef>
#include <initializer_list>

namespace ketta {

void Adjacency::build(int nodes, const std::vector<int>& from, const std::vector<int>& to) {
    start.assign(nodes + 1, 0);
    for (std::size_t e = 0; e < from.size(); ++e) {
        // Degrees are counted one place up, so the running sum leaves each node's first slot:
        // edges 0-1 and 0-2 give 0,2,1,1, then 0,2,3,4.
        ++start[from[e] + 1];
        ++start[to[e] + 1];
    }
    for (int n = 0; n < nodes; ++n) start[n + 1] += start[n];
    edge.resize(2 * from.size());
    other.resize(2 * from.size());
    // Moving cursors, copied so that start stays intact.
    fill_.assign(start.begin(), start.end() - 1);
    for (std::size_t e = 0; e < from.size(); ++e) {
        const int a = from[e], b = to[e];
        edge[fill_[a]] = static_cast<int>(e);
        other[fill_[a]++] = b;
        edge[fill_[b]] = static_cast<int>(e);
        other[fill_[b]++] = a;
    }
}

void BridgeWalk::resize(int nodes) {
    // Old values may remain: walk resets order and writes the others as it reaches or leaves a
    // node.
    for (std::vector<int>* list :
         {&order, &low, &via, &up, &subtreeEnd, &parts, &nodeAt, &next_, &stack_})
        list->resize(nodes);
    // A walk's tree has fewer edges than nodes: the list never grows in a walk.
    bridges.reserve(nodes);
}

}  // namespace ketta
