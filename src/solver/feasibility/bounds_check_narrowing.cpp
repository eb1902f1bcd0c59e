// BoundsCheck's narrowing: what node numbers, crossings and joining
// leave of each pair's range of links, until nothing changes.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "solver/feasibility/bounds_check.h"
#include "solver/feasibility/tuning.h"

namespace ketta {

namespace {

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

// Pairs from which on the settled ones are passed over eight at a time.
constexpr int kWordPairs = kFeasibilityTuning.boundsCheckWordPairs;

}  // namespace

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
    // a call per array than for the few entries in it, so this works on
    // space set aside by prepare.
    int* space = groupEdges_.data();
    auto take = [&space](int size) {
        int* part = space;
        space += size;
        return part;
    };
    int* next = take(count);
    int* from = take(pairCount);
    int* to = take(pairCount);
    int* edgePair = take(pairCount);
    int* start = groupGraph_.start.data();
    int* slotPair = groupGraph_.edge.data();
    int* slotOther = groupGraph_.other.data();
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
    // Every edge of the group graph is open: the closed pairs are not in it.
    const int reached = groupWalk_.walk(groupGraph_, groupOf(0), [](int) { return true; });
    if (reached < groupCount_) return false;
    // A group whose loss would split the rest into k parts needs a link into
    // each of them, and so at least k link ends.
    const int* parts = groupWalk_.parts.data();
    const int* seen = groupWalk_.nodeAt.data();
    for (int i = 0; i < reached; ++i)
        if (parts[seen[i]] > groupNeed_[seen[i]]) return false;
    for (const int g : groupWalk_.bridges) {
        if (!raiseLow(groupWalk_.via[g], 1)) return false;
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

}  // namespace ketta
