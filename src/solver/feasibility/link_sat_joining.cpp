// The joining part of LinkSat: all nodes must end up in one group, so the
// pairs still possible must hold every node together.
#include <algorithm>

#include "solver/feasibility/link_sat.h"

namespace ketta {

void LinkSat::buildAdjacency() {
    adjStart_.assign(nodeCount_ + 1, 0);
    for (const Pair& pair : pairs_) {
        ++adjStart_[pair.u + 1];
        ++adjStart_[pair.v + 1];
    }
    for (int n = 0; n < nodeCount_; ++n) adjStart_[n + 1] += adjStart_[n];
    adjPair_.resize(2 * pairs_.size());
    adjOther_.resize(2 * pairs_.size());
    std::vector<int> next(adjStart_.begin(), adjStart_.end() - 1);
    for (int p = 0; p < pairCount_; ++p) {
        const Pair& pair = pairs_[p];
        adjPair_[next[pair.u]] = p;
        adjOther_[next[pair.u]++] = pair.v;
        adjPair_[next[pair.v]] = p;
        adjOther_[next[pair.v]++] = pair.u;
    }
}

// One depth-first walk over the pairs still possible finds whether they hold
// all nodes together, and which of them does so alone (a bridge).
bool LinkSat::propagateJoining() {
    if (nodeCount_ <= 1) return true;
    ++stats_.walks;
    const int n = nodeCount_;
    order_.assign(n, -1);
    low_.resize(n);
    viaPair_.resize(n);
    nextPair_.resize(n);
    subtreeEnd_.resize(n);
    label_.resize(n);  // here: the node at each place in the walk
    std::vector<int>& found = bridgeEnds_;
    found.clear();
    const std::int8_t* values = litValue_.data();
    int counter = 0;
    int top = 0;
    stack_.resize(n);
    auto discover = [&](int node, int via) {
        order_[node] = low_[node] = counter;
        label_[counter++] = node;
        viaPair_[node] = via;
        nextPair_[node] = adjStart_[node];
        stack_[top++] = node;
    };
    discover(0, -1);
    while (top > 0) {
        const int g = stack_[top - 1];
        const int end = adjStart_[g + 1];
        int k = nextPair_[g];
        // Skip closed pairs and the way back.
        while (k < end && (values[atLeastOne(adjPair_[k])] == -1 || adjPair_[k] == viaPair_[g]))
            ++k;
        if (k < end) {
            nextPair_[g] = k + 1;
            const int h = adjOther_[k];
            if (order_[h] < 0) {
                discover(h, adjPair_[k]);
            } else if (order_[h] < low_[g]) {
                low_[g] = order_[h];
            }
            continue;
        }
        --top;
        subtreeEnd_[g] = counter;
        const int via = viaPair_[g];
        if (via < 0) continue;
        const int up = pairs_[via].u == g ? pairs_[via].v : pairs_[via].u;
        if (low_[g] < low_[up]) low_[up] = low_[g];
        if (low_[g] > order_[up] && values[atLeastOne(via)] == 0) found.push_back(g);
    }
    if (counter < n) return blamePiece();
    markTriggers();

    // A bridge must be used: its reason is every closed pair across the same
    // cut, one of which would otherwise have to open.
    for (int g : found) {
        const int first = order_[g], last = subtreeEnd_[g];
        const int via = viaPair_[g];
        scratch_.assign(1, atLeastOne(via));
        for (int at = first; at < last; ++at) {
            const int x = label_[at];
            for (int k = adjStart_[x]; k < adjStart_[x + 1]; ++k) {
                const int p = adjPair_[k];
                if (p == via || values[atLeastOne(p)] != -1) continue;
                const int y = order_[adjOther_[k]];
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
    std::fill(walkTree_.begin(), walkTree_.end(), 0);
    std::vector<int>& root = low_;  // the walk is done with it
    for (int i = 0; i < nodeCount_; ++i) root[i] = i;
    auto find = [&root](int x) {
        while (root[x] != x) x = root[x] = root[root[x]];
        return x;
    };
    for (int pass = 1; pass >= 0; --pass)
        for (int p = 0; p < pairCount_; ++p) {
            const std::int8_t v = value(atLeastOne(p));
            if (pass == 1 ? v != 1 : v != 0) continue;
            const int a = find(pairs_[p].u), b = find(pairs_[p].v);
            if (a == b) continue;
            root[a] = b;
            if (pass == 0) walkTree_[p] = 1;
        }
}

// Looks for another way between the ends of a closed pair of the walk's tree,
// through at most `limit` nodes; the pairs on it join the tree.
bool LinkSat::bypass(int closed, int limit) {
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
    viaPair_.resize(nodeCount_);
    int head[2] = {0, nodeCount_}, tail[2] = {0, nodeCount_};
    const int start[2] = {pairs_[closed].u, pairs_[closed].v};
    for (int s = 0; s < 2; ++s) {
        queue_[tail[s]++] = start[s];
        seenAt_[start[s]] = side[s];
    }
    auto markBack = [this](int x, int root) {
        while (x != root) {
            const int p = viaPair_[x];
            walkTree_[p] = 1;
            x = pairs_[p].u == x ? pairs_[p].v : pairs_[p].u;
        }
    };
    int seen = 2;
    while (head[0] < tail[0] && head[1] < tail[1] && seen <= limit) {
        const int s = tail[0] - head[0] <= tail[1] - head[1] ? 0 : 1;
        const int g = queue_[head[s]++];
        for (int k = adjStart_[g]; k < adjStart_[g + 1]; ++k) {
            const int h = adjOther_[k];
            if (seenAt_[h] == side[s] || value(atLeastOne(adjPair_[k])) == -1) continue;
            if (seenAt_[h] == side[1 - s]) {
                walkTree_[adjPair_[k]] = 1;
                markBack(g, start[s]);
                markBack(h, start[1 - s]);
                return true;
            }
            seenAt_[h] = side[s];
            viaPair_[h] = adjPair_[k];
            queue_[tail[s]++] = h;
            ++seen;
        }
    }
    return false;
}

// The pairs still possible fall apart: labels the pieces and blames the one
// with the fewest closed pairs around it, one of which must be used after all.
bool LinkSat::blamePiece() {
    const int n = nodeCount_;
    std::fill(walkTree_.begin(), walkTree_.end(), 1);  // no tree left to keep
    std::fill(label_.begin(), label_.end(), -1);
    int pieces = 0;
    for (int s = 0; s < n; ++s) {
        if (label_[s] >= 0) continue;
        int top = 0;
        stack_[top++] = s;
        label_[s] = pieces;
        while (top > 0) {
            const int g = stack_[--top];
            for (int k = adjStart_[g]; k < adjStart_[g + 1]; ++k) {
                const int h = adjOther_[k];
                if (value(atLeastOne(adjPair_[k])) != -1 && label_[h] < 0) {
                    label_[h] = pieces;
                    stack_[top++] = h;
                }
            }
        }
        ++pieces;
    }
    std::vector<int>& around = bridgeEnds_;
    around.assign(pieces, 0);
    for (const Pair& pair : pairs_)
        if (label_[pair.u] != label_[pair.v]) {
            ++around[label_[pair.u]];
            ++around[label_[pair.v]];
        }
    const int piece =
        static_cast<int>(std::min_element(around.begin(), around.end()) - around.begin());
    conflict_.clear();
    for (int p = 0; p < pairCount_; ++p)
        if ((label_[pairs_[p].u] == piece) != (label_[pairs_[p].v] == piece))
            conflict_.push_back(atLeastOne(p));
    return false;
}

}  // namespace ketta
