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
    const int n = nodeCount_;
    root_.resize(n);
    int* const root = root_.data();
    std::iota(root, root + n, 0);
    auto find = [root](int x) {
        while (root[x] != x) x = root[x] = root[root[x]];
        return x;
    };
    // The smaller group goes under the larger, so that the finds stay short:
    // which pairs the tree takes depends on the groups alone, not on which
    // node heads them.
    groupSize_.assign(n, 1);
    int* const size = groupSize_.data();
    auto unite = [root, size](int a, int b) {
        const bool swap = size[a] > size[b];
        const int from = swap ? b : a, to = swap ? a : b;
        root[from] = to;
        size[to] += a != b ? size[from] : 0;
    };
    // The used pairs, then the open ones that were used when last answered
    // (the descent tends to use them again, so they close least often), then
    // the other open ones, each in pair order, sorted out in one pass over
    // the pairs. On the dense 24 x 24 set such trees need two fifths fewer
    // looks around closed pairs than trees in plain pair order.
    byState_.resize(3 * static_cast<size_t>(pairCount_));
    int* const used = byState_.data();
    int* const open = used + pairCount_;
    int* const later = open + pairCount_;
    int usedCount = 0, openCount = 0, laterCount = 0;
    const auto* const values = reinterpret_cast<const std::int8_t*>(litValue_.data());
    const auto* const phase = reinterpret_cast<const std::int8_t*>(phase_.data());
    // Without a branch on the answers, which follow no pattern the processor
    // could guess: each pair is written at the end of all three lists, and
    // only its own list's end moves on. The joins below go without one for
    // the same reason: joining a group to itself changes nothing.
    for (int p = 0; p < pairCount_; ++p) {
        const int v = values[atLeastOne(p).code];
        const int isOpen = v == 0, wasUsed = isOpen & (phase[atLeastOne(p).var()] > 0);
        used[usedCount] = p;
        open[openCount] = p;
        later[laterCount] = p;
        usedCount += v > 0;
        openCount += wasUsed;
        laterCount += isOpen - wasUsed;
    }
    const Pair* const pairs = pairs_.data();
    for (int i = 0; i < usedCount; ++i) {
        const int p = used[i];
        const int a = find(pairs[p].u), b = find(pairs[p].v);
        unite(a, b);
    }
    Byte* const tree = walkTree_.data();
    std::fill(tree, tree + pairCount_, byte(0));
    int marks = 0;
    auto take = [&](const int* list, int count) {
        for (int i = 0; i < count; ++i) {
            const int p = list[i];
            const int a = find(pairs[p].u), b = find(pairs[p].v);
            unite(a, b);
            tree[p] = byte(a != b);
            marks += a != b;
        }
    };
    take(open, openCount);
    take(later, laterCount);
    treeMarks_ = marks;
}

// Looks for another way between the ends of a closed pair of the walk's tree,
// through at most `limit` nodes; the pairs on it join the tree. When one end
// runs out of nodes to look at first, its piece is cut off from the other
// end: that is the conflict, without the whole walk.
LinkSat::Bypass LinkSat::bypass(int closed, int limit) {
    const int n = nodeCount_;
    if (seenAt_.size() != static_cast<size_t>(n)) seenAt_.assign(n, 0);
    if (stamp_ > ~0u - 2) {
        std::fill(seenAt_.begin(), seenAt_.end(), 0);
        stamp_ = 0;
    }
    // Both ends look for each other at once: the way round is usually short,
    // and two small circles are far cheaper than one large one.
    const unsigned side0 = stamp_ + 1, side1 = stamp_ + 2;
    stamp_ += 2;
    queue_.resize(2 * static_cast<size_t>(n));
    bypassVia_.resize(n);
    const int start0 = pairs_[closed].u, start1 = pairs_[closed].v;
    // The arrays' addresses and the queue ends in locals: a store through
    // any of the arrays could otherwise change the members for all the
    // compiler knows, and each step would fetch them again.
    unsigned* const seenAt = seenAt_.data();
    const auto* const values = reinterpret_cast<const std::int8_t*>(litValue_.data());
    const int* const slotStart = graph_.start.data();
    const Slot* const slots = slots_.data();
    int* const queue0 = queue_.data();
    int* const queue1 = queue0 + n;
    int* const via = bypassVia_.data();
    queue0[0] = start0;
    queue1[0] = start1;
    seenAt[start0] = side0;
    seenAt[start1] = side1;
    int head0 = 0, tail0 = 1, head1 = 0, tail1 = 1;
    auto markBack = [this, via](int x, int root) {
        while (x != root) {
            const int p = via[x];
            markTree(p);
            x = pairs_[p].u == x ? pairs_[p].v : pairs_[p].u;
        }
    };
    // One node of one side looks around; true once it meets the other side,
    // with the slot it met by and the node that slot leads from.
    int meetSlot = -1, meetFrom = -1;
    auto step = [&](int* queue, int& head, int& tail, unsigned mine, unsigned theirs) {
        const int g = queue[head++];
        const Slot* const end = slots + slotStart[g + 1];
        for (const Slot* slot = slots + slotStart[g]; slot != end; ++slot) {
            const int h = slot->other;
            const unsigned at = seenAt[h];
            if (at == mine || values[slot->firstLink] == -1) continue;
            if (at == theirs) {
                meetSlot = static_cast<int>(slot - slots);
                meetFrom = g;
                return true;
            }
            seenAt[h] = mine;
            via[h] = pairOf(slot->firstLink >> 1);
            queue[tail++] = h;
        }
        return false;
    };
    // Nodes seen: the two queues' lengths.
    while (head0 < tail0 && head1 < tail1 && tail0 + tail1 <= limit) {
        const bool first = tail0 - head0 <= tail1 - head1;
        const bool met = first ? step(queue0, head0, tail0, side0, side1)
                               : step(queue1, head1, tail1, side1, side0);
        if (met) {
            const Slot& slot = slots[meetSlot];
            markTree(pairOf(slot.firstLink >> 1));
            markBack(meetFrom, first ? start0 : start1);
            markBack(slot.other, first ? start1 : start0);
            return Bypass::Bypassed;
        }
    }
    if (head0 >= tail0) {
        closeOff(0, tail0, side0);
        return Bypass::ClosedOff;
    }
    if (head1 >= tail1) {
        closeOff(n, n + tail1, side1);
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
