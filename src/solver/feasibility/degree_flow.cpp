/*
 * Answers each question with a maximum flow: prepare lays out the arcs once per graph, and
 * feasible only sets their capacities anew. Links already required come off both ends' numbers,
 * and what is left of a number becomes the capacity of that node's source and sink arcs.
 * levelGraph and push then take turns, as in Dinic's algorithm, until the source arcs are full or
 * no path remains. The graph given to prepare must outlive the questions, since only its address
 * is kept.
 */
#include "solver/feasibility/degree_flow.h"

#include <algorithm>

namespace ketta {

namespace {

constexpr int Source = 0;
constexpr int Sink = 1;

}  // namespace

// Forward arcs get even indices and their reverses the odd ones after them, so arc ^ 1 finds the
// partner of either.
int DegreeFlow::addArc(int from, int to) {
    const int arc = static_cast<int>(arcs_.size());
    arcs_.push_back({to, 0});
    next_.push_back(first_[from]);
    first_[from] = arc;
    arcs_.push_back({from, 0});
    next_.push_back(first_[to]);
    first_[to] = arc + 1;
    return arc;
}

void DegreeFlow::prepare(const PairGraph& graph) {
    graph_ = &graph;
    nodes_ = static_cast<int>(graph.need.size());
    // Vertices: source, sink, then the first copies, then the second ones.
    first_.assign(2 + 2 * nodes_, -1);
    next_.clear();
    arcs_.clear();
    sourceArc_.assign(nodes_, -1);
    sinkArc_.assign(nodes_, -1);
    for (int v = 0; v < nodes_; ++v) {
        sourceArc_[v] = addArc(Source, 2 + v);
        sinkArc_[v] = addArc(2 + nodes_ + v, Sink);
    }
    pairArc_.assign(graph.pairs.size(), -1);
    for (size_t p = 0; p < graph.pairs.size(); ++p) {
        const PairGraph::Pair& pair = graph.pairs[p];
        // The second direction lands two places after the first, which feasible relies on: with 3
        // nodes, pair 0 has arcs 12 and 14.
        pairArc_[p] = addArc(2 + pair.u, 2 + nodes_ + pair.v);
        addArc(2 + pair.v, 2 + nodes_ + pair.u);
    }
    level_.assign(first_.size(), -1);
    current_.assign(first_.size(), -1);
    rest_.assign(nodes_, 0);
    blocked_.assign(graph.pairs.size(), 0);
}

bool DegreeFlow::feasible(const PairBounds& bounds) {
    const PairGraph& graph = *graph_;
    for (int v = 0; v < nodes_; ++v) rest_[v] = graph.need[v];
    std::fill(blocked_.begin(), blocked_.end(), 0);
    for (const auto& [across, down] : graph.crossings) {
        if (bounds.least[across] > 0 && bounds.least[down] > 0) return false;
        if (bounds.least[across] > 0) blocked_[down] = 1;
        if (bounds.least[down] > 0) blocked_[across] = 1;
    }
    // Clears the reverse arcs too, which still hold the last question's flow.
    for (Arc& arc : arcs_) arc.cap = 0;
    for (size_t p = 0; p < graph.pairs.size(); ++p) {
        const int least = bounds.least[p], most = blocked_[p] ? 0 : bounds.most[p];
        if (least > most) return false;
        rest_[graph.pairs[p].u] -= least;
        rest_[graph.pairs[p].v] -= least;
        // With least 1 and most 2, each direction may carry one more link. The flow may fill the
        // two unequally, so a yes is no proof of a solution.
        arcs_[pairArc_[p]].cap = arcs_[pairArc_[p] + 2].cap = most - least;
    }
    long wanted = 0;
    for (int v = 0; v < nodes_; ++v) {
        if (rest_[v] < 0) return false;
        arcs_[sourceArc_[v]].cap = arcs_[sinkArc_[v]].cap = rest_[v];
        wanted += rest_[v];
    }
    long flow = 0;
    while (flow < wanted && levelGraph()) {
        current_ = first_;
        while (const int pushed = push(Source, 1 << 20)) flow += pushed;
    }
    return flow == wanted;
}

bool DegreeFlow::levelGraph() {
    std::fill(level_.begin(), level_.end(), -1);
    queue_.assign(1, Source);
    level_[Source] = 0;
    for (size_t at = 0; at < queue_.size(); ++at) {
        const int vertex = queue_[at];
        for (int arc = first_[vertex]; arc >= 0; arc = next_[arc]) {
            const Arc& a = arcs_[arc];
            if (a.cap <= 0 || level_[a.to] >= 0) continue;
            level_[a.to] = level_[vertex] + 1;
            queue_.push_back(a.to);
        }
    }
    return level_[Sink] >= 0;
}

// A way through the level graph visits every vertex at most once, so the
// recursion is no deeper than the puzzle has nodes twice.
int DegreeFlow::push(int vertex, int limit) {
    if (vertex == Sink) return limit;
    // The reference moves current_ itself, so an arc found useless is not tried again until the
    // next level graph.
    for (int& arc = current_[vertex]; arc >= 0; arc = next_[arc]) {
        Arc& a = arcs_[arc];
        if (a.cap <= 0 || level_[a.to] != level_[vertex] + 1) continue;
        const int pushed = push(a.to, std::min(limit, a.cap));
        if (pushed > 0) {
            a.cap -= pushed;
            // Lets a later path take this flow back.
            arcs_[arc ^ 1].cap += pushed;
            return pushed;
        }
    }
    return 0;
}

}  // namespace ketta
