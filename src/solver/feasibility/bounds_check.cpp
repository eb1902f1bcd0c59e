#include "solver/feasibility/bounds_check.h"

#include <algorithm>

namespace ketta {

// Each edge (a, b) of edges gives two rows, (a, item) and (b, item), where
// item(k, side) names what edge k gives the owner on that side; the rows keep
// the edges' order within each owner.
template <class Edges, class Item>
void BoundsCheck::Lists::build(int owners, const Edges& edges, Item item) {
    start.assign(owners + 2, 0);
    for (const auto& edge : edges) {
        ++start[ends(edge).first + 2];
        ++start[ends(edge).second + 2];
    }
    for (int i = 2; i < owners + 2; ++i) start[i] += start[i - 1];
    items.resize(2 * edges.size());
    for (int k = 0; k < static_cast<int>(edges.size()); ++k) {
        const std::pair<int, int> e = ends(edges[k]);
        items[start[e.first + 1]++] = item(k, 0);
        items[start[e.second + 1]++] = item(k, 1);
    }
}

void BoundsCheck::prepare(const PairGraph& graph) {
    const int count = static_cast<int>(graph.need.size());
    const int pairCount = static_cast<int>(graph.pairs.size());
    // One pass per kind of owner: a small puzzle pays more for a call per
    // array than for the few entries in it.
    need_ = graph.need;
    pairs_.resize(pairCount);
    lo_.resize(pairCount);
    hi_.resize(pairCount);
    sumLo_.resize(count);
    sumHi_.resize(count);
    parent_.resize(count);
    groupSize_.resize(count);
    groupNeed_.resize(count);
    groupCount_ = count;
    queued_.resize(count);
    queue_.resize(count);
    failures_.resize(count);
    // Per node its pairs, in the pairs' order (as Lists::build lays them out).
    std::vector<int>& start = nodePairs_.start;
    start.resize(count + 2);
    nodePairs_.items.resize(2 * static_cast<size_t>(pairCount));
    start[0] = start[1] = 0;
    for (int i = 0; i < count; ++i) {
        start[i + 2] = 0;
        sumLo_[i] = sumHi_[i] = 0;
        parent_[i] = i;
        groupSize_[i] = 1;
        groupNeed_[i] = need_[i];
        // Every node waits to be narrowed, the first one last.
        queued_[i] = 1;
        queue_[i] = i;
        failures_[i] = 0;
    }
    // No pair takes more links than either end's number: the narrowing by
    // numbers would find that first thing, one call per pair, and it is the
    // same end whichever way it is reached.
    for (int p = 0; p < pairCount; ++p) {
        const int u = graph.pairs[p].u, v = graph.pairs[p].v;
        pairs_[p] = {u, v};
        const int cap = std::max(0, std::min({2, need_[u], need_[v]}));
        lo_[p] = 0;
        hi_[p] = static_cast<std::int8_t>(cap);
        sumHi_[u] += cap;
        sumHi_[v] += cap;
        ++start[u + 2];
        ++start[v + 2];
    }
    for (int i = 2; i < count + 2; ++i) start[i] += start[i - 1];
    for (int p = 0; p < pairCount; ++p) {
        nodePairs_.items[start[pairs_[p].u + 1]++] = p;
        nodePairs_.items[start[pairs_[p].v + 1]++] = p;
    }
    // Per pair the pairs it crosses.
    const auto& crossings = graph.crossings;
    crossing_.build(pairCount, crossings, [&crossings](int k, int side) {
        return side == 0 ? crossings[k].second : crossings[k].first;
    });
    // The joining walk's space, so that a search pays for it once.
    const size_t edgeSpace = static_cast<size_t>(count) + 3 * static_cast<size_t>(pairCount);
    if (groupEdges_.size() < edgeSpace) groupEdges_.resize(edgeSpace);
    groupGraph_.start.resize(count + 1);
    const size_t slots = 2 * static_cast<size_t>(pairCount);
    if (groupGraph_.edge.size() < slots) {
        groupGraph_.edge.resize(slots);
        groupGraph_.other.resize(slots);
    }
    trail_.clear();
    marks_ = 0;
    positionDead_ = false;
    pairClosed_ = linkAdded_ = true;
    positions_ = 0;
    fresh_ = true;
}

JudgeAnswer BoundsCheck::solvable(const PairBounds& bounds, long budget) {
    fresh_ = false;
    if (!follow(bounds)) return JudgeAnswer::Unsolvable;
    budget_ = budget;
    const int result = search(0);
    if (result < 0) return JudgeAnswer::Unknown;
    return result > 0 ? JudgeAnswer::Solvable : JudgeAnswer::Unsolvable;
}

int BoundsCheck::undecidedPairs() const {
    int open = 0;
    for (size_t p = 0; p < pairs_.size(); ++p) open += lo_[p] != hi_[p] ? 1 : 0;
    return open;
}

void BoundsCheck::remember(int depth) {
    // The bottom of the trail stands for an earlier position of this branch,
    // which is all that going back to this depth needs.
    if (depth < 0) return;
    // The marks' storage outlives the search, so that deeper ones cost no call.
    if (depth >= marks_) {
        if (static_cast<int>(depthMarks_.size()) <= depth) depthMarks_.resize(depth + 1);
        std::fill(depthMarks_.begin() + marks_, depthMarks_.begin() + depth, 0);
        marks_ = depth + 1;
    }
    depthMarks_[depth] = trail_.size();
}

void BoundsCheck::restore(int depth) {
    if (depth < 0 || depth >= marks_) return;
    undo(depthMarks_[depth]);
    positionDead_ = false;
}

void BoundsCheck::begin(const PairBounds& bounds) {
    if (!fresh_) {
        follow(bounds);
        return;
    }
    // Nothing is ever undone below this position, so it is reached in bulk:
    // every bound at once, groups joined with shortcuts, no trail. Narrowing
    // by numbers and crossings ends the same whatever order it goes in (every
    // node still waits for it), and what comes after starts from that end.
    const int pairCount = static_cast<int>(pairs_.size());
    const int count = static_cast<int>(need_.size());
    bool alive = true;
    for (int p = 0; p < pairCount; ++p) {
        const int least = bounds.least[p], most = std::min<int>(hi_[p], bounds.most[p]);
        if (least > most) alive = false;
        const int u = pairs_[p].u, v = pairs_[p].v;
        if (most < hi_[p]) {
            sumHi_[u] -= hi_[p] - most;
            sumHi_[v] -= hi_[p] - most;
            hi_[p] = static_cast<std::int8_t>(most);
        }
        if (least == 0) continue;
        lo_[p] = static_cast<std::int8_t>(least);
        sumLo_[u] += least;
        sumLo_[v] += least;
    }
    for (int i = 0; i < count; ++i) groupNeed_[i] = need_[i] - sumLo_[i];
    auto root = [this](int node) {
        while (parent_[node] != node) node = parent_[node] = parent_[parent_[node]];
        return node;
    };
    for (int p = 0; p < pairCount && alive; ++p) {
        if (lo_[p] == 0) continue;
        int a = root(pairs_[p].u), b = root(pairs_[p].v);
        if (a != b) {
            if (groupSize_[a] < groupSize_[b]) std::swap(a, b);
            parent_[b] = a;
            --groupCount_;
            groupSize_[a] += groupSize_[b];
            groupNeed_[a] += groupNeed_[b];
        }
        for (const int* q = crossing_.begin(p); q != crossing_.end(p); ++q) {
            if (lo_[*q] > 0) alive = false;
            if (hi_[*q] == 0) continue;
            sumHi_[pairs_[*q].u] -= hi_[*q];
            sumHi_[pairs_[*q].v] -= hi_[*q];
            hi_[*q] = 0;
        }
    }
    fresh_ = false;
    alive = alive && narrow();
    if (!alive) positionDead_ = true;
    trail_.clear();
}

// Brings the bottom of the trail to the bounds.
bool BoundsCheck::follow(const PairBounds& bounds) {
    if (positionDead_) return false;
    bool alive = true;
    // Most bounds are met already; only the pairs whose range changes pay a
    // call, and eight pairs at a time are passed over where none does.
    const int pairCount = static_cast<int>(pairs_.size());
    const std::int8_t* least = bounds.least.data();
    const std::int8_t* most = bounds.most.data();
    for (int from = 0; from < pairCount && alive; from += 8) {
        const int to = std::min(pairCount, from + 8);
        if (to - from == 8 && AboveInEight(least + from, lo_.data() + from) == 0 &&
            AboveInEight(hi_.data() + from, most + from) == 0)
            continue;
        for (int p = from; p < to && alive; ++p) {
            if (least[p] > lo_[p]) alive = raiseLow(p, least[p]);
            if (alive && most[p] < hi_[p]) alive = lowerHigh(p, most[p]);
        }
    }
    alive = alive && narrow();
    if (!alive) positionDead_ = true;
    return alive;
}

int BoundsCheck::groupOf(int node) const {
    while (parent_[node] != node) node = parent_[node];
    return node;
}

void BoundsCheck::merge(int a, int b) {
    if (a == b) return;
    if (groupSize_[a] < groupSize_[b]) std::swap(a, b);
    parent_[b] = a;
    --groupCount_;
    groupSize_[a] += groupSize_[b];
    groupNeed_[a] += groupNeed_[b];
    trail_.push_back({b, Step::Merge, 0, 0, 0});
}

bool BoundsCheck::raiseLow(int p, int value) {
    if (value <= lo_[p]) return true;
    if (value > hi_[p]) return false;
    const std::int8_t old = lo_[p];
    const int u = pairs_[p].u, v = pairs_[p].v, added = value - old;
    const int gu = groupOf(u), gv = groupOf(v);
    trail_.push_back({p, Step::Low, old, gu, gv});
    lo_[p] = static_cast<std::int8_t>(value);
    sumLo_[u] += added;
    sumLo_[v] += added;
    groupNeed_[gu] -= added;
    groupNeed_[gv] -= added;
    linkAdded_ = true;
    enqueue(u);
    enqueue(v);
    if (old != 0) return true;
    merge(gu, gv);
    for (const int* q = crossing_.begin(p); q != crossing_.end(p); ++q)
        if (!lowerHigh(*q, 0)) return false;
    return true;
}

bool BoundsCheck::lowerHigh(int p, int value) {
    if (value >= hi_[p]) return true;
    if (value < lo_[p]) return false;
    const int u = pairs_[p].u, v = pairs_[p].v, removed = hi_[p] - value;
    trail_.push_back({p, Step::High, hi_[p], 0, 0});
    hi_[p] = static_cast<std::int8_t>(value);
    sumHi_[u] -= removed;
    sumHi_[v] -= removed;
    if (value == 0) pairClosed_ = true;
    enqueue(u);
    enqueue(v);
    return true;
}

void BoundsCheck::enqueue(int node) {
    if (queued_[node]) return;
    queued_[node] = 1;
    queue_.push_back(node);
}

void BoundsCheck::undo(size_t mark) {
    while (trail_.size() > mark) {
        const Change change = trail_.back();
        trail_.pop_back();
        if (change.step == Step::Merge) {
            const int b = change.index, a = parent_[b];
            groupSize_[a] -= groupSize_[b];
            groupNeed_[a] -= groupNeed_[b];
            parent_[b] = b;
            ++groupCount_;
            continue;
        }
        const int p = change.index, u = pairs_[p].u, v = pairs_[p].v;
        if (change.step == Step::Low) {
            const int added = lo_[p] - change.old;
            sumLo_[u] -= added;
            sumLo_[v] -= added;
            groupNeed_[change.groupU] += added;
            groupNeed_[change.groupV] += added;
            lo_[p] = change.old;
        } else {
            const int removed = change.old - hi_[p];
            sumHi_[u] += removed;
            sumHi_[v] += removed;
            hi_[p] = change.old;
        }
    }
    for (int node : queue_) queued_[node] = 0;
    queue_.clear();
    pairClosed_ = linkAdded_ = true;
}

// An open pair at the node that has the fewest open pairs for the failures
// seen there, so the search keeps to where the trouble is.
int BoundsCheck::choosePair() {
    int best = -1;
    long bestOpen = 0, bestWeight = 1;  // the best score is bestOpen / bestWeight
    for (int n = 0; n < static_cast<int>(need_.size()); ++n) {
        if (sumLo_[n] == sumHi_[n]) continue;  // every pair there is settled
        int open = 0, first = -1;
        for (int p : pairsAt(n)) {
            if (lo_[p] == hi_[p]) continue;
            if (first < 0) first = p;
            ++open;
        }
        if (open == 0) continue;
        const long weight = failures_[n] + 1;
        if (best < 0 || open * bestWeight < bestOpen * weight) {
            best = first;
            bestOpen = open;
            bestWeight = weight;
        }
    }
    return best;
}

int BoundsCheck::search(int depth) {
    ++positions_;
    if (budget_-- == 0) return -1;
    const size_t mark = trail_.size();
    if (!narrow()) {
        undo(mark);
        return 0;
    }
    const int p = choosePair();
    if (p < 0) {
        witness_ = lo_;
        undo(mark);
        return 1;
    }
    const size_t split = trail_.size();
    const int low = lo_[p];
    int result = raiseLow(p, low + 1) ? search(depth + 1) : 0;
    if (result != 0) {
        undo(mark);
        return result;
    }
    undo(split);
    // Back at the narrowed position: nothing is left for the joining rules
    // but what the other half brings.
    pairClosed_ = linkAdded_ = false;
    result = lowerHigh(p, low) ? search(depth + 1) : 0;
    undo(mark);
    return result;
}

}  // namespace ketta
