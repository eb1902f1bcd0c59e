// The graph walk both judges of the feasibility check use to see whether the
// pairs still possible join all nodes: flat adjacency lists, and one
// depth-first walk that finds what it reaches, the pairs that alone hold two
// parts together (bridges) and how many parts each node's loss would leave.
// The walk keeps an explicit stack, so deep graphs cannot overflow the call
// stack.
#pragma once

#include <vector>

namespace ketta {

// Adjacency lists of a graph whose edges are numbered from 0, back to back.
struct Adjacency {
    std::vector<int> start;  // per node: its first slot; start[nodes] ends the last
    std::vector<int> edge;   // per slot: the edge
    std::vector<int> other;  // per slot: the node at the edge's other end

    // From the two ends of each edge; a node's slots keep the order of the edges.
    void build(int nodes, const std::vector<int>& from, const std::vector<int>& to);
    int nodes() const { return static_cast<int>(start.size()) - 1; }

  private:
    std::vector<int> fill_;
};

class BridgeWalk {
  public:
    // Walks depth-first from start over the edges e with open(e) true, in
    // slot order; returns the number of nodes reached.
    template <typename Open>
    int walk(const Adjacency& graph, int start, Open open);

    // Per node, valid where reached.
    std::vector<int> order;       // place in the walk; -1: not reached
    std::vector<int> low;         // lowest place reachable from below it by one back edge
    std::vector<int> via;         // the edge it was reached by; -1 for the start
    std::vector<int> up;          // the node it was reached from; -1 for the start
    std::vector<int> subtreeEnd;  // the nodes below it hold the places order..subtreeEnd-1
    std::vector<int> parts;       // the parts the other reached nodes fall into without it
    std::vector<int> nodeAt;      // per place: the node
    // The nodes whose `via` edge is a bridge, in the order the walk left them.
    std::vector<int> bridges;

  private:
    std::vector<int> next_, stack_;
};

template <typename Open>
int BridgeWalk::walk(const Adjacency& graph, int start, Open open) {
    const int n = graph.nodes();
    order.assign(n, -1);
    low.resize(n);
    via.resize(n);
    up.resize(n);
    subtreeEnd.resize(n);
    parts.resize(n);
    nodeAt.resize(n);
    next_.resize(n);
    stack_.resize(n);
    bridges.clear();
    int counter = 0, top = 0;
    auto discover = [&](int node, int from, int edge) {
        order[node] = low[node] = counter;
        nodeAt[counter++] = node;
        via[node] = edge;
        up[node] = from;
        parts[node] = from < 0 ? 0 : 1;  // the part above it
        next_[node] = graph.start[node];
        stack_[top++] = node;
    };
    discover(start, -1, -1);
    while (top > 0) {
        const int g = stack_[top - 1];
        const int end = graph.start[g + 1];
        int k = next_[g];
        // Skip closed edges and the way back.
        while (k < end && (graph.edge[k] == via[g] || !open(graph.edge[k]))) ++k;
        if (k < end) {
            next_[g] = k + 1;
            const int h = graph.other[k];
            if (order[h] < 0)
                discover(h, g, graph.edge[k]);
            else if (order[h] < low[g])
                low[g] = order[h];
            continue;
        }
        --top;
        subtreeEnd[g] = counter;
        const int parent = up[g];
        if (parent < 0) continue;
        if (low[g] < low[parent]) low[parent] = low[g];
        if (low[g] >= order[parent]) ++parts[parent];
        if (low[g] > order[parent]) bridges.push_back(g);
    }
    return counter;
}

}  // namespace ketta
