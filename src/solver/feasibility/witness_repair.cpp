#include "solver/feasibility/witness_repair.h"

#include <algorithm>

#include "solver/feasibility/tuning.h"

namespace ketta {

namespace {

// The first pair from `from` on whose links are outside the bounds, or
// `count`; eight at a time while they keep to them.
int NextOff(const std::int8_t* links, const PairBounds& bounds, int from, int count) {
    const std::int8_t* least = bounds.least.data();
    const std::int8_t* most = bounds.most.data();
    int p = from;
    for (; p + 8 <= count; p += 8)
        if ((AboveInEight(least + p, links + p) | AboveInEight(links + p, most + p)) != 0) break;
    for (; p < count; ++p)
        if (links[p] < least[p] || links[p] > most[p]) return p;
    return count;
}

}  // namespace

void WitnessRepair::prepare(const PairGraph& graph) {
    graph_ = &graph;
    const int nodes = static_cast<int>(graph.need.size());
    const int pairs = static_cast<int>(graph.pairs.size());
    usable_ = nodes > 0 &&
              std::all_of(graph.need.begin(), graph.need.end(), [](int need) { return need > 0; });
    edgeFrom_.resize(pairs);
    edgeTo_.resize(pairs);
    for (int p = 0; p < pairs; ++p) {
        edgeFrom_[p] = graph.pairs[p].u;
        edgeTo_[p] = graph.pairs[p].v;
    }
    adjacency_.build(nodes, edgeFrom_, edgeTo_);
    crossStart_.assign(pairs + 1, 0);
    for (const auto& [a, b] : graph.crossings) {
        ++crossStart_[a + 1];
        ++crossStart_[b + 1];
    }
    for (int p = 0; p < pairs; ++p) crossStart_[p + 1] += crossStart_[p];
    crossing_.resize(crossStart_[pairs]);
    std::vector<int>& fill = edgeFrom_;
    fill.assign(crossStart_.begin(), crossStart_.end() - 1);
    for (const auto& [a, b] : graph.crossings) {
        crossing_[fill[a]++] = b;
        crossing_[fill[b]++] = a;
    }
    links_.assign(pairs, 0);
    isChanged_.assign(pairs, 0);
    changed_.clear();
    excess_.assign(nodes, 0);
    seenAt_.assign(2 * static_cast<size_t>(nodes), 0);
    reachedAt_.assign(nodes, 0);
    side_.assign(nodes, 0);
    nodeStamp_ = 0;
    stamp_ = 0;
    queue_.resize(2 * static_cast<size_t>(nodes));
    fromState_.resize(2 * static_cast<size_t>(nodes));
    viaPair_.resize(2 * static_cast<size_t>(nodes));
}

bool WitnessRepair::repair(const PairBounds& bounds, std::vector<std::int8_t>& solution) {
    if (!usable_ || solution.size() != links_.size()) return false;
    original_ = &solution;
    std::copy(solution.begin(), solution.end(), links_.begin());
    bool ok = true;
    int off = 0;
    const int pairs = static_cast<int>(links_.size());
    for (int p = NextOff(links_.data(), bounds, 0, pairs); p < pairs && ok;
         p = NextOff(links_.data(), bounds, p + 1, pairs)) {
        const std::int8_t links = links_[p];
        ok = bounds.least[p] <= bounds.most[p] && ++off <= kFeasibilityTuning.repairMostOff &&
             set(static_cast<int>(p), std::clamp(links, bounds.least[p], bounds.most[p]), bounds);
    }
    // A bound that opens a pair across a used one is left to the judges:
    // closing the crossed pairs too needs a ring for each of their ends, and
    // such repairs seldom hold (see the figures by repairMostOff).
    for (size_t i = 0; i < changed_.size() && ok; ++i) {
        const int p = changed_[i];
        if (links_[p] > 0 && solution[p] == 0) ok = !crossesUsed(p);
    }
    // Only the ends of changed pairs can miss their numbers; the rings add to
    // the changed pairs as they go.
    int rings = 0;
    for (size_t i = 0; i < changed_.size() && ok; ++i) {
        const PairGraph::Pair& pair = graph_->pairs[changed_[i]];
        for (int end : {pair.u, pair.v})
            while (ok && excess_[end] != 0)
                ok = ++rings <= kFeasibilityTuning.repairMostRings && balance(end, bounds);
    }
    ok = ok && valid();
    for (int p : changed_) {
        if (ok) solution[p] = links_[p];
        isChanged_[p] = 0;
        excess_[graph_->pairs[p].u] = excess_[graph_->pairs[p].v] = 0;
    }
    changed_.clear();
    return ok;
}

bool WitnessRepair::set(int pair, int links, const PairBounds& bounds) {
    if (links < bounds.least[pair] || links > bounds.most[pair]) return false;
    const int delta = links - links_[pair];
    excess_[graph_->pairs[pair].u] += delta;
    excess_[graph_->pairs[pair].v] += delta;
    links_[pair] = static_cast<std::int8_t>(links);
    if (!isChanged_[pair]) {
        isChanged_[pair] = 1;
        changed_.push_back(pair);
    }
    return true;
}

bool WitnessRepair::crossesUsed(int pair) const {
    for (int k = crossStart_[pair]; k < crossStart_[pair + 1]; ++k)
        if (links_[crossing_[k]] > 0) return true;
    return false;
}

// Whether a link can go on the pair without crossing one in place.
bool WitnessRepair::openable(int pair) const {
    return links_[pair] > 0 || !crossesUsed(pair);
}

// Moves one link end away from (or to) the start, which has too many (too
// few): the shortest walk from it whose steps take a link and add one in
// turn, up to a node that has too few (too many) for the last step to even out.
// Every node passed keeps its count.
bool WitnessRepair::balance(int start, const PairBounds& bounds) {
    const int firstStep = excess_[start] > 0 ? -1 : 1;
    // A state: node * 2, plus 1 when its next step adds a link.
    if (++stamp_ == 0) {
        std::fill(seenAt_.begin(), seenAt_.end(), 0);
        stamp_ = 1;
    }
    unsigned* const seen = seenAt_.data();
    const int* const slots = adjacency_.start.data();
    const int* const edges = adjacency_.edge.data();
    const int* const others = adjacency_.other.data();
    const std::int8_t* const links = links_.data();
    const std::int8_t* const least = bounds.least.data();
    const std::int8_t* const most = bounds.most.data();
    const int* const excess = excess_.data();
    // Every state is queued once at most: the queue is as long as the states.
    int* const queue = queue_.data();
    int* const fromState = fromState_.data();
    int* const viaPair = viaPair_.data();
    const unsigned stamp = stamp_;
    const int origin = 2 * start + (firstStep > 0 ? 1 : 0);
    int tail = 0;
    queue[tail++] = origin;
    seen[origin] = stamp;
    fromState[origin] = -1;
    for (int head = 0; head < tail; ++head) {
        const int at = queue[head];
        const int node = at >> 1;
        const bool adds = (at & 1) != 0;
        const int step = adds ? 1 : -1;
        const int nextAdds = adds ? 0 : 1;
        for (int k = slots[node]; k < slots[node + 1]; ++k) {
            const int far = others[k];
            const int next = 2 * far + nextAdds;
            // A state seen before was reached by a step of this kind into the
            // same node, which would have ended the walk there if that node
            // could take it; only the start's own state was seen without
            // that look.
            if (seen[next] == stamp && next != origin) continue;
            const int p = edges[k];
            if (adds ? links[p] >= most[p] || !openable(p) : links[p] <= least[p]) continue;
            const int farExcess = excess[far] + (far == start ? firstStep : 0);
            if (step * farExcess < 0) {
                // Found: the steps back to the start, the last one first.
                bool ok = set(p, links_[p] + step, bounds);
                for (int s = at; ok && fromState[s] >= 0; s = fromState[s]) {
                    const int q = viaPair[s];
                    ok = set(q, links_[q] + ((fromState[s] & 1) != 0 ? 1 : -1), bounds);
                }
                return ok;
            }
            if (next == origin) continue;
            seen[next] = stamp;
            fromState[next] = at;
            viaPair[next] = p;
            queue[tail++] = next;
        }
    }
    return false;
}

// The changed pairs cross no used pair, and the used pairs still join all
// nodes: as the solution joined them, that holds when the two ends of every
// pair that lost its last link are still joined.
bool WitnessRepair::valid() {
    for (int p : changed_) {
        if (excess_[graph_->pairs[p].u] != 0 || excess_[graph_->pairs[p].v] != 0) return false;
        if (links_[p] > 0 && crossesUsed(p)) return false;
    }
    for (int p : changed_)
        if (links_[p] == 0 && (*original_)[p] > 0 &&
            !joined(graph_->pairs[p].u, graph_->pairs[p].v))
            return false;
    return true;
}

// Whether used pairs lead from a to b. It walks from both ends in turn, so
// that a piece cut off is known as soon as its own side runs out of nodes,
// and a way around is found within the nodes near the two ends.
bool WitnessRepair::joined(int a, int b) {
    if (++nodeStamp_ == 0) {
        std::fill(reachedAt_.begin(), reachedAt_.end(), 0);
        nodeStamp_ = 1;
    }
    // A node reached from a has the stamp's side 0, from b side 1.
    reachedAt_[a] = nodeStamp_;
    side_[a] = 0;
    reachedAt_[b] = nodeStamp_;
    side_[b] = 1;
    fromA_.assign(1, a);
    fromB_.assign(1, b);
    size_t headA = 0, headB = 0;
    while (headA < fromA_.size() && headB < fromB_.size()) {
        for (int side = 0; side < 2; ++side) {
            std::vector<int>& queue = side == 0 ? fromA_ : fromB_;
            size_t& head = side == 0 ? headA : headB;
            const int node = queue[head++];
            for (int k = adjacency_.start[node]; k < adjacency_.start[node + 1]; ++k) {
                if (links_[adjacency_.edge[k]] == 0) continue;
                const int far = adjacency_.other[k];
                if (reachedAt_[far] == nodeStamp_) {
                    if (side_[far] != side) return true;
                    continue;
                }
                reachedAt_[far] = nodeStamp_;
                side_[far] = static_cast<std::uint8_t>(side);
                queue.push_back(far);
            }
            if (head == queue.size()) return false;
        }
    }
    return false;
}

}  // namespace ketta
