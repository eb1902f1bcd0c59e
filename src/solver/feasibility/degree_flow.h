// A test of the node numbers alone, over the whole puzzle at once: whether
// link counts within the bounds can give every node exactly its number,
// crossings aside from the pairs that a placed link already blocks and
// joining aside. It is a flow through two copies of every node (each pair
// carries flow from either end's first copy to the other end's second), so
// a "no" is exact: no solution exists. Where the possible links never close
// an odd ring the flow is exact for the numbers too, which is what makes it
// strong on packed grids, where every count constraint reaches far.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/feasibility/judge.h"
#include "solver/feasibility/pair_graph.h"

namespace ketta {

class DegreeFlow {
  public:
    void prepare(const PairGraph& graph);

    // False when no link counts within the bounds meet every number.
    bool feasible(const PairBounds& bounds);

  private:
    struct Arc {
        int to = 0;
        int cap = 0;
    };
    int addArc(int from, int to);  // returns the arc; its reverse follows it
    bool levelGraph();
    int push(int node, int limit);

    const PairGraph* graph_ = nullptr;
    int nodes_ = 0;
    std::vector<int> first_, next_;  // per vertex its first arc; per arc the next
    std::vector<Arc> arcs_;
    std::vector<int> sourceArc_, sinkArc_;  // per node
    std::vector<int> pairArc_;              // per pair: its first of two arcs
    std::vector<int> level_, current_, queue_, rest_;
    std::vector<std::uint8_t> blocked_;
};

}  // namespace ketta
