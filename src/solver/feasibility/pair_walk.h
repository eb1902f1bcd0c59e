// The graph walk of the feasibility check: flat adjacency lists, and one
// depth-first walk over them that finds what it reaches, the edges that alone
// hold two parts together (bridges) and how many parts each node's loss would
// leave. Every rule that asks whether the pairs still possible join all nodes
// walks with it, on the pairs themselves or on groups of nodes joined already.
// The walk keeps an explicit stack, so deep graphs cannot overflow the call
// stack, and keeps its storage from one walk to the next, so that the many
// small walks of a search pay for no allocation.
#pragma once

#include <algorithm>
#include <vector>

namespace ketta {

// Adjacency lists of a graph whose edges are named by numbers from 0.
struct Adjacency {
    std::vector<int> start;  // per node: its first slot; start[nodes] ends the last
    std::vector<int> edge;   // per slot: the edge's name
    std::vector<int> other;  // per slot: the node at the edge's other end

    // From the two ends of each edge, edge e named e; a node's slots keep the
    // order of the edges.
    void build(int nodes, const std::vector<int>& from, const std::vector<int>& to);
    int nodes() const { return static_cast<int>(start.size()) - 1; }

  private:
    std::vector<int> fill_;
};

class BridgeWalk {
  public:
    // Walks depth-first from start over the edges e with open(e) true, in
    // slot order; returns the number of nodes reached. Edges are told apart
    // by name, so two edges between the same nodes need two names.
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
    // The arrays sized for a graph of this many nodes; kept while it stays.
    void fit(int nodes) {
        if (static_cast<int>(order.size()) != nodes) resize(nodes);
    }
    void resize(int nodes);
    std::vector<int> next_, stack_;
};

template <typename Open>
int BridgeWalk::walk(const Adjacency& graph, int start, Open open) {
    const int n = graph.nodes();
    fit(n);
    bridges.clear();
    // The arrays' addresses in locals: the compiler could not keep the
    // members' in registers past the bridge list's growth, and a walk of a
    // few nodes would read them again at every step.
    const int* const first = graph.start.data();
    const int* const edge = graph.edge.data();
    const int* const other = graph.other.data();
    int* const place = order.data();
    int* const lowest = low.data();
    int* const reachedBy = via.data();
    int* const from = up.data();
    int* const below = subtreeEnd.data();
    int* const split = parts.data();
    int* const atPlace = nodeAt.data();
    int* const next = next_.data();
    int* const stack = stack_.data();
    std::fill(place, place + n, -1);
    int counter = 0, top = 0;
    auto discover = [&](int node, int parent, int e) {
        place[node] = lowest[node] = counter;
        atPlace[counter++] = node;
        reachedBy[node] = e;
        from[node] = parent;
        split[node] = parent < 0 ? 0 : 1;  // the part above it
        next[node] = first[node];
        stack[top++] = node;
    };
    discover(start, -1, -1);
    while (top > 0) {
        const int g = stack[top - 1];
        const int end = first[g + 1], back = reachedBy[g];
        int k = next[g], lowG = lowest[g];
        // The edges back to nodes placed already are settled here, without
        // leaving the node: only a new node or the end of its edges does.
        int h = -1;
        for (; k < end; ++k) {
            const int e = edge[k];
            if (e == back || !open(e)) continue;  // closed, or the way back
            const int at = place[other[k]];
            if (at < 0) {
                h = other[k];
                break;
            }
            if (at < lowG) lowG = at;
        }
        lowest[g] = lowG;
        if (h >= 0) {
            next[g] = k + 1;
            discover(h, g, edge[k]);
            continue;
        }
        --top;
        below[g] = counter;
        const int parent = from[g];
        if (parent < 0) continue;
        if (lowG < lowest[parent]) lowest[parent] = lowG;
        if (lowG >= place[parent]) ++split[parent];
        if (lowG > place[parent]) bridges.push_back(g);
    }
    return counter;
}

}  // namespace ketta
