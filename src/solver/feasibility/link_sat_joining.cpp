// The joining part of LinkSat: all nodes must end up in one group, so the
// pairs still possible must hold every node together.
#include <algorithm>
#include <numeric>
#include <type_traits>

#include "solver/feasibility/link_sat.h"

namespace ketta {

// One depth-first walk over the pairs still possible finds whether they hold
// all nodes together, and which of them does so alone (a bridge).
bool LinkSat::propagateJoining() {
    if (nodeCount_ <= 1) return true;
    ++stats_.walks;
    const auto* values = reinterpret_cast<const std::int8_t*>(litValue_.data());
    const int reached =
        walk_.walk(graph_, 0, [values](int p) { return values[atLeastOne(p).code] != -1; });
    if (reached < nodeCount_) return blamePiece();
    markTriggers();

    // A bridge must be used: its reason is every closed pair across the same
    // cut, one of which would otherwise have to open.
    for (int g : walk_.bridges) {
        const int via = walk_.via[g];
        if (values[atLeastOne(via).code] != 0) continue;  // used already
        const int first = walk_.order[g], last = walk_.subtreeEnd[g];
        scratch_.assign(1, atLeastOne(via));
        for (int at = first; at < last; ++at) {
            const int x = walk_.nodeAt[at];
            for (int k = graph_.start[x]; k < graph_.start[x + 1]; ++k) {
                const int p = graph_.edge[k];
                if (p == via || values[atLeastOne(p).code] != -1) continue;
                const int y = walk_.order[graph_.other[k]];
                if (y < first || y >= last) scratch_.push_back(atLeastOne(p));
            }
        }
        enqueue(atLeastOne(via), poolClause(scratch_));
    }
    return true;
}

// Which pairs, once closed, call for the next walk: the open pairs of a tree
// that takes the pairs already used first, since those cannot close.
void LinkSat::markTriggers() {
    std::fill(walkTree_.begin(), walkTree_.end(), byte(0));
    treeMarks_ = 0;
    std::vector<int>& root = root_;
    root.resize(nodeCount_);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&root](int x) {
        while (root[x] != x) x = root[x] = root[root[x]];
        return x;
    };
    // The used pairs, then the open ones that were used when last answered
    // (the descent tends to use them again, so they close least often), then
    // the other open ones, each in pair order, sorted out in one pass over
    // the pairs. On the dense 24 x 24 set such trees need two fifths fewer
    // looks around closed pairs than trees in plain pair order.
    byState_.resize(3 * static_cast<size_t>(pairCount_));
    int* used = byState_.data();
    int* open = used + pairCount_;
    int* later = open + pairCount_;
    int* lists[3] = {used, open, later};
    int counts[3] = {0, 0, 0};
    const auto* values = reinterpret_cast<const std::int8_t*>(litValue_.data());
    const auto* phase = reinterpret_cast<const std::int8_t*>(phase_.data());
    for (int p = 0; p < pairCount_; ++p) {
        const std::int8_t v = values[atLeastOne(p).code];
        if (v < 0) continue;
        const int list = v > 0 ? 0 : phase[atLeastOne(p).var()] > 0 ? 1 : 2;
        lists[list][counts[list]++] = p;
    }
    const int usedCount = counts[0];
    // The rest of the open pairs straight after the first ones.
    std::copy(later, later + counts[2], open + counts[1]);
    const int openCount = counts[1] + counts[2];
    for (int i = 0; i < usedCount; ++i) {
        const int p = used[i];
        const int a = find(pairs_[p].u), b = find(pairs_[p].v);
        if (a != b) root[a] = b;
    }
    for (int i = 0; i < openCount; ++i) {
        const int p = open[i];
        const int a = find(pairs_[p].u), b = find(pairs_[p].v);
        if (a == b) continue;
        root[a] = b;
        markTree(p);
    }
}

// Looks for another way between the ends of a closed pair of the walk's tree,
// through at most `limit` nodes; the pairs on it join the tree. When one end
// runs out of nodes to look at first, its piece is cut off from the other
// end: that is the conflict, without the whole walk.
LinkSat::Bypass LinkSat::bypass(int closed, int limit) {
    if (seenAt_.size() != static_cast<size_t>(nodeCount_)) seenAt_.assign(nodeCount_, 0);
    if (stamp_ > ~0u - 2) {
        std::fill(seenAt_.begin(), seenAt_.end(), 0);
        stamp_ = 0;
    }
    // Both ends look for each other at once: the way round is usually short,
    // and two small circles are far cheaper than one large one.
    const unsigned side[2] = {stamp_ + 1, stamp_ + 2};
    stamp_ += 2;
    queue_.resize(2 * nodeCount_);
    bypassVia_.resize(nodeCount_);
    int head[2] = {0, nodeCount_}, tail[2] = {0, nodeCount_};
    const int start[2] = {pairs_[closed].u, pairs_[closed].v};
    for (int s = 0; s < 2; ++s) {
        queue_[tail[s]++] = start[s];
        seenAt_[start[s]] = side[s];
    }
    auto markBack = [this](int x, int root) {
        while (x != root) {
            const int p = bypassVia_[x];
            markTree(p);
            x = pairs_[p].u == x ? pairs_[p].v : pairs_[p].u;
        }
    };
    unsigned* seenAt = seenAt_.data();
    const auto* values = reinterpret_cast<const std::int8_t*>(litValue_.data());
    const int* slotStart = graph_.start.data();
    const Slot* slots = slots_.data();
    int* queue = queue_.data();
    int* via = bypassVia_.data();
    // One node of one side looks around; true once the sides meet. The side
    // is known when compiled, so that its queue ends stay in registers.
    auto step = [&](auto sideIndex) {
        constexpr int s = decltype(sideIndex)::value;
        const unsigned mine = side[s], theirs = side[1 - s];
        const int g = queue[head[s]++];
        const Slot* end = slots + slotStart[g + 1];
        for (const Slot* slot = slots + slotStart[g]; slot != end; ++slot) {
            const int h = slot->other;
            const unsigned at = seenAt[h];
            if (at == mine || values[atLeastOne(slot->pair).code] == -1) continue;
            if (at == theirs) {
                markTree(slot->pair);
                markBack(g, start[s]);
                markBack(h, start[1 - s]);
                return true;
            }
            seenAt[h] = mine;
            via[h] = slot->pair;
            queue[tail[s]++] = h;
        }
        return false;
    };
    // Nodes seen: the two queues' lengths.
    while (head[0] < tail[0] && head[1] < tail[1] && tail[0] + tail[1] - nodeCount_ <= limit) {
        const bool met = tail[0] - head[0] <= tail[1] - head[1]
                             ? step(std::integral_constant<int, 0>())
                             : step(std::integral_constant<int, 1>());
        if (met) return Bypass::Bypassed;
    }
    for (int s = 0; s < 2; ++s) {
        const int from = s == 0 ? 0 : nodeCount_;
        if (head[s] < tail[s]) continue;
        closeOff(from, tail[s], side[s]);
        return Bypass::ClosedOff;
    }
    return Bypass::TooFar;
}

// The nodes queue_[from, to) are a piece that every pair leaving it has
// closed: one of those pairs has to be used after all. As after any joining
// conflict, every pair triggers a check until the next fresh tree.
void LinkSat::closeOff(int from, int to, unsigned side) {
    conflict_.clear();
    for (int at = from; at < to; ++at) {
        const int x = queue_[at];
        for (int k = graph_.start[x]; k < graph_.start[x + 1]; ++k)
            if (seenAt_[graph_.other[k]] != side) conflict_.push_back(atLeastOne(graph_.edge[k]));
    }
    std::fill(walkTree_.begin(), walkTree_.end(), byte(1));
    treeMarks_ = pairCount_;
}

// The pairs still possible fall apart: labels the pieces and blames the one
// with the fewest closed pairs around it, one of which must be used after all.
bool LinkSat::blamePiece() {
    const int n = nodeCount_;
    std::fill(walkTree_.begin(), walkTree_.end(), byte(1));  // no tree left to keep
    treeMarks_ = pairCount_;
    std::vector<int>& label = pieceOf_;
    label.assign(n, -1);
    stack_.resize(n);
    int pieces = 0;
    for (int s = 0; s < n; ++s) {
        if (label[s] >= 0) continue;
        int top = 0;
        stack_[top++] = s;
        label[s] = pieces;
        while (top > 0) {
            const int g = stack_[--top];
            for (int k = graph_.start[g]; k < graph_.start[g + 1]; ++k) {
                const int h = graph_.other[k];
                if (value(atLeastOne(graph_.edge[k])) != -1 && label[h] < 0) {
                    label[h] = pieces;
                    stack_[top++] = h;
                }
            }
        }
        ++pieces;
    }
    around_.assign(pieces, 0);
    for (const Pair& pair : pairs_)
        if (label[pair.u] != label[pair.v]) {
            ++around_[label[pair.u]];
            ++around_[label[pair.v]];
        }
    const int piece =
        static_cast<int>(std::min_element(around_.begin(), around_.end()) - around_.begin());
    conflict_.clear();
    for (int p = 0; p < pairCount_; ++p)
        if ((label[pairs_[p].u] == piece) != (label[pairs_[p].v] == piece))
            conflict_.push_back(atLeastOne(p));
    return false;
}

}  // namespace ketta
