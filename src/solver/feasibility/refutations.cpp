#include "solver/feasibility/refutations.h"

#include <algorithm>
#include <vector>

namespace ketta {

namespace {

// Node by node, the other ends of its pairs.
std::vector<std::vector<int>> neighboursOf(const PairGraph& graph) {
    std::vector<std::vector<int>> out(graph.need.size());
    for (const PairGraph::Pair& pair : graph.pairs) {
        out[pair.u].push_back(pair.v);
        out[pair.v].push_back(pair.u);
    }
    return out;
}

}  // namespace

Refutation RefuteNumbers(const PairGraph& graph) {
    const int count = static_cast<int>(graph.need.size());
    long total = 0;
    int first = -1, asking = 0;
    for (int i = 0; i < count; ++i) {
        if (graph.need[i] <= 0) continue;
        total += graph.need[i];
        ++asking;
        if (first < 0) first = i;
    }
    if (asking == 0) return Refutation::None;
    if (total % 2 != 0) return Refutation::OddTotal;

    const std::vector<std::vector<int>> neighbours = neighboursOf(graph);
    for (int i = 0; i < count; ++i) {
        int offered = 0;
        for (int other : neighbours[i]) offered += std::min(2, graph.need[other]);
        if (graph.need[i] > offered) return Refutation::NodeOverAsks;
    }

    // One walk from the first node both joins and two-colours the graph.
    std::vector<int> side(count, -1);
    std::vector<int> queue{first};
    side[first] = 0;
    bool twoSided = true;
    long sideTotal[2] = {0, 0};
    for (size_t at = 0; at < queue.size(); ++at) {
        const int node = queue[at];
        sideTotal[side[node]] += graph.need[node];
        for (int other : neighbours[node]) {
            if (side[other] < 0) {
                side[other] = 1 - side[node];
                queue.push_back(other);
            } else if (side[other] == side[node]) {
                twoSided = false;
            }
        }
    }
    if (static_cast<int>(queue.size()) < asking) return Refutation::ApartGroups;
    if (twoSided && sideTotal[0] != sideTotal[1]) return Refutation::UnevenSides;
    return Refutation::None;
}

}  // namespace ketta
