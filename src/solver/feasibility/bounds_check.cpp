#include "solver/feasibility/bounds_check.h"

#include <algorithm>
#include <cstring>

namespace ketta {

namespace {

// Whether a[i] > b[i] for some of eight link counts (0 to 2) at once: with
// the top bit of each byte of b set, b - a takes no borrow from the next
// byte, and the top bit stays set where a <= b.
bool someAbove(const std::int8_t* a, const std::int8_t* b) {
    constexpr std::uint64_t tops = 0x8080808080808080ull;
    std::uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return (~((y | tops) - x) & tops) != 0;
}

// Eight link counts (0 to 2) from a, the first one lowest.
std::uint64_t eightCounts(const std::int8_t* a) {
    std::uint64_t x = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(&x, a, 8);
#else
    for (int i = 0; i < 8; ++i)
        x |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(a[i])) << (8 * i);
#endif
    return x;
}

// Bit i set where byte i of x, a link count, is not 0.
unsigned nonZero(std::uint64_t x) {
    constexpr std::uint64_t lows = 0x0101010101010101ull;
    // One bit at the bottom of each byte, gathered into the top byte.
    return static_cast<unsigned>((((x | (x >> 1)) & lows) * 0x0102040810204080ull) >> 56);
}

// Visits, in order, the pairs p below pairCount for which the bit of p - from
// in eight(from) is set, from a multiple of eight on, or one(p) holds, for the
// last few; stops at the first visit that says false.
template <class Eight, class One, class Visit>
bool forPairsWhere(int pairCount, Eight eight, One one, Visit visit) {
    for (int from = 0; from < pairCount; from += 8) {
        unsigned bits = 0;
        if (from + 8 <= pairCount) {
            bits = eight(from);
        } else {
            for (int p = from; p < pairCount; ++p)
                if (one(p)) bits |= 1u << (p - from);
        }
        for (; bits != 0; bits &= bits - 1) {
#if defined(__GNUC__)
            const int i = __builtin_ctz(bits);
#else
            int i = 0;
            while (!(bits >> i & 1u)) ++i;
#endif
            if (!visit(from + i)) return false;
        }
    }
    return true;
}

// Pairs from which on the settled ones are passed over eight at a time;
// below that, looking at each one costs less.
constexpr int kWordPairs = 64;

}  // namespace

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
    // One block for the walk's space, so that a search pays for it once.
    const size_t walkSpace =
        10 * static_cast<size_t>(count) + 1 + 7 * static_cast<size_t>(pairCount);
    if (walk_.size() < walkSpace) walk_.resize(walkSpace);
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
        if (to - from == 8 && !someAbove(least + from, lo_.data() + from) &&
            !someAbove(hi_.data() + from, most + from))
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

// Each node's links must add up to its number: every pair gets at least what
// the others cannot give and at most what the others leave.
bool BoundsCheck::narrowNodes() {
    while (!queue_.empty()) {
        const int n = queue_.back();
        queue_.pop_back();
        // Read before the byte store below, after which the compiler would
        // read every array's start again.
        const int want = need_[n], low = sumLo_[n], high = sumHi_[n];
        queued_[n] = 0;
        if (low > want || high < want) {
            ++failures_[n];
            return false;
        }
        // Nothing to narrow where every pair is settled, nor, as a pair's
        // range spans at most two links, where two are to spare on both sides.
        if (low == high) continue;
        if (high - want >= 2 && want - low >= 2) continue;
        for (int p : pairsAt(n)) {
            const int least = want - (sumHi_[n] - hi_[p]);
            if (least > lo_[p] && !raiseLow(p, least)) return false;
            const int most = want - (sumLo_[n] - lo_[p]);
            if (most < hi_[p] && !lowerHigh(p, most)) return false;
        }
    }
    return true;
}

// The possible links must join all nodes, and a pair whose loss would split
// them must be used. The groups joined by required links are taken as single
// points; bridges between them are found by one depth-first walk.
bool BoundsCheck::joinAll(bool& changed) {
    // One group already: the walk below would reach it alone and find no
    // bridge, and it would fail only if the group had more link ends than
    // its numbers need.
    if (groupCount_ == 1) return groupNeed_[groupOf(0)] >= 0;
    const int count = static_cast<int>(need_.size());
    const int pairCount = static_cast<int>(pairs_.size());
    // Open pairs between different groups, as edges of the group graph named
    // by their pairs, and the graph's lists: a small puzzle pays more for
    // a call per array than for the few entries in it, so the walk works on
    // space set aside by prepare.
    int* space = walk_.data();
    auto take = [&space](int size) {
        int* part = space;
        space += size;
        return part;
    };
    int* start = take(count + 1);
    int* next = take(count);
    int* from = take(pairCount);
    int* to = take(pairCount);
    int* edgePair = take(pairCount);
    int* slotPair = take(2 * pairCount);
    int* slotOther = take(2 * pairCount);
    int* order = take(count);
    int* low = take(count);
    int* via = take(count);
    int* up = take(count);
    int* parts = take(count);
    int* stack = take(count);
    int* seen = take(count);
    int* bridges = take(count);
    std::fill(start, start + count + 1, 0);
    int edges = 0;
    auto addEdge = [&](int p) {
        const int a = groupOf(pairs_[p].u), b = groupOf(pairs_[p].v);
        if (a == b) return true;
        from[edges] = a;
        to[edges] = b;
        edgePair[edges++] = p;
        ++start[a + 1];
        ++start[b + 1];
        return true;
    };
    const std::int8_t* lo = lo_.data();
    const std::int8_t* hi = hi_.data();
    if (pairCount < kWordPairs) {
        for (int p = 0; p < pairCount; ++p)
            if (lo[p] == 0 && hi[p] != 0) addEdge(p);
    } else {
        forPairsWhere(
            pairCount,
            [lo, hi](int first) {
                return nonZero(eightCounts(hi + first)) & ~nonZero(eightCounts(lo + first));
            },
            [lo, hi](int p) { return lo[p] == 0 && hi[p] != 0; }, addEdge);
    }
    for (int g = 0; g < count; ++g) {
        start[g + 1] += start[g];
        next[g] = start[g];
    }
    for (int e = 0; e < edges; ++e) {
        const int a = from[e], b = to[e];
        slotPair[next[a]] = edgePair[e];
        slotOther[next[a]++] = b;
        slotPair[next[b]] = edgePair[e];
        slotOther[next[b]++] = a;
    }
    // One depth-first walk: what it reaches, the bridges (in the order it
    // leaves them) and the parts each group's loss would leave.
    std::fill(order, order + count, -1);
    int counter = 0, top = 0, bridgeCount = 0;
    auto discover = [&](int g, int parent, int pair) {
        order[g] = low[g] = counter;
        seen[counter++] = g;
        via[g] = pair;
        up[g] = parent;
        parts[g] = parent < 0 ? 0 : 1;  // the part above it
        next[g] = start[g];
        stack[top++] = g;
    };
    discover(groupOf(0), -1, -1);
    while (top > 0) {
        const int g = stack[top - 1];
        const int end = start[g + 1];
        int k = next[g];
        while (k < end && slotPair[k] == via[g]) ++k;  // not the way back
        if (k < end) {
            next[g] = k + 1;
            const int h = slotOther[k];
            if (order[h] < 0)
                discover(h, g, slotPair[k]);
            else if (order[h] < low[g])
                low[g] = order[h];
            continue;
        }
        --top;
        const int parent = up[g];
        if (parent < 0) continue;
        if (low[g] < low[parent]) low[parent] = low[g];
        if (low[g] >= order[parent]) ++parts[parent];
        if (low[g] > order[parent]) bridges[bridgeCount++] = g;
    }
    if (counter < groupCount_) return false;
    // A group whose loss would split the rest into k parts needs a link into
    // each of them, and so at least k link ends.
    for (int i = 0; i < counter; ++i)
        if (parts[seen[i]] > groupNeed_[seen[i]]) return false;
    for (int i = 0; i < bridgeCount; ++i) {
        if (!raiseLow(via[bridges[i]], 1)) return false;
        changed = true;
    }
    return true;
}

// A pair must not take the links that would leave a group, joined by the
// links required so far, with every node finished while other nodes remain.
bool BoundsCheck::avoidClosedGroups(bool& changed) {
    // One group already holds every node: no link can close one off.
    if (groupCount_ == 1) return true;
    const int count = static_cast<int>(need_.size());
    const int pairCount = static_cast<int>(pairs_.size());
    // Only a pair with one or two links still open can finish two nodes each
    // short of just that. The pairs are numbered node by node from their first
    // end, so going by pair takes the nodes in their order.
    auto closeOff = [&](int p, int extra) {
        const int u = pairs_[p].u, v = pairs_[p].v;
        if (need_[u] - sumLo_[u] != extra || need_[v] - sumLo_[v] != extra) return true;
        const int gu = groupOf(u), gv = groupOf(v);
        const bool apart = gu != gv;
        const int left = groupNeed_[gu] + (apart ? groupNeed_[gv] : 0) - 2 * extra;
        const int size = groupSize_[gu] + (apart ? groupSize_[gv] : 0);
        if (left != 0 || size == count) return true;
        if (!lowerHigh(p, hi_[p] - 1)) return false;
        changed = true;
        return true;
    };
    if (pairCount < kWordPairs) {
        for (int p = 0; p < pairCount; ++p) {
            const int extra = hi_[p] - lo_[p];
            if (extra != 0 && !closeOff(p, extra)) return false;
        }
        return true;
    }
    // Settled pairs, most of them late in a search, are passed over eight at
    // a time (a count's high is never below its low, so the bytes subtract
    // without borrowing); lowering one pair changes nothing the others look at.
    const std::int8_t* lo = lo_.data();
    const std::int8_t* hi = hi_.data();
    return forPairsWhere(
        pairCount,
        [lo, hi](int first) { return nonZero(eightCounts(hi + first) - eightCounts(lo + first)); },
        [lo, hi](int p) { return hi[p] != lo[p]; },
        [&](int p) { return closeOff(p, hi_[p] - lo_[p]); });
}

bool BoundsCheck::narrow() {
    if (need_.size() <= 1) return narrowNodes();
    for (;;) {
        if (!narrowNodes()) return false;
        bool changed = false;
        if (linkAdded_) {
            linkAdded_ = false;
            if (!avoidClosedGroups(changed)) return false;
            if (changed) continue;
        }
        if (pairClosed_) {
            pairClosed_ = false;
            if (!joinAll(changed)) return false;
        }
        if (!changed) return true;
    }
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
