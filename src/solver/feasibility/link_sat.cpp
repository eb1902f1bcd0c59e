#include "solver/feasibility/link_sat.h"

#include <algorithm>
#include <cstddef>

namespace ketta {

void LinkSat::build(const PairGraph& graph) {
    const std::vector<PairGraph::Pair>& pairs = graph.pairs;
    nodeCount_ = static_cast<int>(graph.need.size());
    pairCount_ = static_cast<int>(pairs.size());
    need_ = graph.need;
    pairs_ = pairs;
    // A judge kept from one puzzle to the next keeps its storage, and nothing else.
    counts_.resize(nodeCount_);
    for (int n = 0; n < nodeCount_; ++n) counts_[n] = {need_[n], -need_[n], 0, 0};
    for (const Pair& pair : pairs_) {
        for (int end : {pair.u, pair.v}) {
            counts_[end].spare += 2;  // both questions of the pair
            ++counts_[end].open;
            ++counts_[end].whole;
        }
    }
    nodePairStart_.assign(nodeCount_ + 1, 0);
    for (const Pair& pair : pairs_) {
        ++nodePairStart_[pair.u + 1];
        ++nodePairStart_[pair.v + 1];
    }
    for (int n = 0; n < nodeCount_; ++n) nodePairStart_[n + 1] += nodePairStart_[n];
    nodePairList_.resize(2 * static_cast<size_t>(pairCount_));
    {
        std::vector<int>& fill = edgeFrom_;  // free until the adjacency below
        fill.assign(nodePairStart_.begin(), nodePairStart_.end() - 1);
        for (int p = 0; p < pairCount_; ++p) {
            nodePairList_[fill[pairs_[p].u]++] = p;
            nodePairList_[fill[pairs_[p].v]++] = p;
        }
    }
    edgeFrom_.clear();
    edgeTo_.clear();
    for (const Pair& pair : pairs_) {
        edgeFrom_.push_back(pair.u);
        edgeTo_.push_back(pair.v);
    }
    graph_.build(nodeCount_, edgeFrom_, edgeTo_);
    slots_.resize(graph_.edge.size());
    for (size_t k = 0; k < slots_.size(); ++k)
        slots_[k] = {graph_.other[k], atLeastOne(graph_.edge[k]).code};
    const int vars = 2 * pairCount_;
    arena_.clear();
    learnts_.clear();
    learntWords_ = 0;
    watches_.resize(2 * vars);
    for (auto& list : watches_) list.clear();
    pool_.clear();
    litValue_.assign(2 * vars, byte(0));
    varInfo_.assign(vars, {0, NoReason, 0});
    phase_.assign(vars, byte(0));
    rankSpan_ = 1;
    for (const NodeCount& c : counts_) rankSpan_ = std::max(rankSpan_, c.open);
    rankNeed_ =
        std::min(std::max(1, need_.empty() ? 1 : *std::max_element(need_.begin(), need_.end())),
                 254 / rankSpan_);
    rankSize_.assign(static_cast<size_t>(rankNeed_) * rankSpan_ + 1, 0);
    tabulateRanks();
    rank_.assign(nodeCount_, byte(0));
    rankAll();
    walkTree_.assign(pairCount_, byte(1));
    treeMarks_ = pairCount_;
    broken_.clear();
    seenAt_.assign(nodeCount_, 0);
    stamp_ = 0;
    conflict_.clear();
    conflictsAtStart_ = 0;
    trail_.clear();
    trail_.reserve(vars);
    levelStart_.clear();
    poolStart_.clear();
    head_ = 0;
    joiningDirty_ = true;
    walkDue_ = true;  // the whole walk first: the pairs may not join all nodes
    rootContradiction_ = false;
    activity_.assign(vars, 0.0);
    bumpBy_ = 1.0;
    // Every activity is 0, so inserting the variables in order would move
    // none of them: the heap is the variables in order.
    heap_.resize(vars);
    heapPos_.resize(vars);
    for (int v = 0; v < vars; ++v) heap_[v] = heapPos_[v] = v;
    seen_.assign(vars, 0);
    learnt_.assign(vars + 1, Lit());
    model_.assign(pairCount_, 0);
    wanted_.assign(pairCount_, 0);
    assumptions_.clear();
    stats_ = LinkSatStats();
    learntLimit_ = kFeasibilityTuning.firstLearntLimit;
    pairRule_ = false;

    // Two links need a first one; crossing pairs cannot both be used.
    // Written from arrays of their own: a list for each would cost an
    // allocation, and a build adds one clause for every pair and crossing.
    for (int p = 0; p < pairCount_; ++p) {
        const Lit lits[] = {~two(p), atLeastOne(p)};
        addClause(lits, 2, false);
    }
    for (const auto& [p, q] : graph.crossings) {
        const Lit lits[] = {~atLeastOne(p), ~atLeastOne(q)};
        addClause(lits, 2, false);
    }
    // Two 1s that share a link, or two 2s that share two, are done with each
    // other alone: apart from all other nodes, unless there are none. Known
    // from the start, such a link is never tried; on the dense 24 x 24 set
    // that saves a tenth of the conflicts, a fifth in a search's first
    // question.
    if (nodeCount_ > 2)
        for (int p = 0; p < pairCount_; ++p) {
            const int a = need_[pairs_[p].u], b = need_[pairs_[p].v];
            if (a == 1 && b == 1) enqueue(~atLeastOne(p), NoReason);
            if (a == 2 && b == 2) enqueue(~two(p), NoReason);
        }
    settleNodes();
}

void LinkSat::settleNodes() {
    for (int n = 0; n < nodeCount_ && !rootContradiction_; ++n)
        if (!propagateNode(n)) rootContradiction_ = true;
    if (!rootContradiction_ && !propagate()) rootContradiction_ = true;
}

int LinkSat::addClause(const Lit* lits, int size, bool learnt) {
    const int ref = static_cast<int>(arena_.size());
    arena_.push_back({size});
    arena_.push_back({learnt ? 1 : 0});
    arena_.insert(arena_.end(), lits, lits + size);
    if (learnt) {
        learnts_.push_back(ref);
        learntWords_ += 2 + static_cast<size_t>(size);
    }
    watch(ref);
    return ref;
}

void LinkSat::watch(int ref) {
    const Lit first = arena_[ref + 2], second = arena_[ref + 3];
    const int key = arena_[ref].code == 2 ? ~ref : ref;
    watches_[first.code].push_back({key, second});
    watches_[second.code].push_back({key, first});
}

int LinkSat::poolClause(const std::vector<Lit>& lits) {
    const int at = static_cast<int>(pool_.size());
    pool_.push_back({static_cast<int>(lits.size())});
    pool_.insert(pool_.end(), lits.begin(), lits.end());
    return -2 - 2 * at;
}

void LinkSat::tabulateRanks() {
    const int most = need_.empty() ? 0 : *std::max_element(need_.begin(), need_.end());
    const int least = -2 * rankSpan_;  // every answer of every pair yes
    rankStride_ = rankSpan_ + 1;
    rankTable_.resize(static_cast<size_t>(most - least + 1) * rankStride_);
    for (int left = least; left <= most; ++left)
        for (int open = 0; open <= rankSpan_; ++open) {
            const int remaining = std::min(left, rankNeed_);
            const int rank =
                remaining > 0 && open > 0 ? (remaining - 1) * rankSpan_ + open - 1 : noRank();
            rankTable_[static_cast<size_t>(left - least) * rankStride_ + open] = byte(rank);
        }
    rankRow_ = rankTable_.data() - static_cast<std::ptrdiff_t>(least) * rankStride_;
}

void LinkSat::rankAll() {
    ranking_ = true;
    std::fill(rankSize_.begin(), rankSize_.end(), 0);
    for (int n = 0; n < nodeCount_; ++n) {
        const int rank = rankOf(n);
        rank_[n] = byte(rank);
        ++rankSize_[rank];
    }
}

void LinkSat::newLevel() {
    levelStart_.push_back(static_cast<int>(trail_.size()));
    poolStart_.push_back(static_cast<int>(pool_.size()));
}

void LinkSat::cancelUntil(int target) {
    if (level() <= target) return;
    const int keep = levelStart_[target];
    for (int i = static_cast<int>(trail_.size()) - 1; i >= keep; --i) {
        const Lit l = trail_[i];
        const int var = l.var();
        const int p = pairOf(var);
        const bool opens = closesPair(l);
        const bool whole = value(Lit::of(var ^ 1, false)) == 0;
        litValue_[l.code] = litValue_[(~l).code] = byte(0);
        phase_[var] = byte(l.negated() ? -1 : 1);
        // A used pair is open again, and may close: it joins the holding set.
        if (!l.negated() && !asksTwo(var)) markTree(p);
        const Pair& pair = pairs_[p];
        NodeCount& u = counts_[pair.u];
        NodeCount& v = counts_[pair.v];
        if (l.negated()) {
            ++u.spare;
            ++v.spare;
        } else {
            ++u.left;
            ++v.left;
        }
        if (opens) {
            ++u.open;
            ++v.open;
        }
        if (whole) {
            ++u.whole;
            ++v.whole;
        }
        if (ranking_ && (opens || !l.negated())) {
            rerank(pair.u);
            rerank(pair.v);
        }
        if (heapPos_[var] < 0) heapInsert(var);
    }
    trail_.resize(keep);
    broken_.clear();
    pool_.resize(poolStart_[target]);
    levelStart_.resize(target);
    poolStart_.resize(target);
    head_ = trail_.size();
}

bool LinkSat::propagate() {
    for (;;) {
        while (head_ < trail_.size()) {
            const Lit l = trail_[head_++];
            if (!propagateClauses(~l)) return false;
            const Pair& pair = pairs_[pairOf(l.var())];
            if (!nodeQuiet(pair.u) && !propagateNode(pair.u)) return false;
            if (!nodeQuiet(pair.v) && !propagateNode(pair.v)) return false;
        }
        if (!joiningDirty_ && !walkDue_) return true;
        // A closed pair is usually bypassed nearby; the whole walk, which
        // also finds the bridges, is kept for the rest.
        bool repaired = !walkDue_;
        bool closedOff = false;
        for (size_t i = 0; i < broken_.size() && repaired; ++i) {
            const Bypass found = bypass(broken_[i], kFeasibilityTuning.bypassMostNodes);
            repaired = found == Bypass::Bypassed;
            closedOff = found == Bypass::ClosedOff;
        }
        broken_.clear();
        joiningDirty_ = walkDue_ = false;
        if (closedOff) return false;
        if (repaired) {
            // Bypasses and backtracking only ever add to the holding set;
            // once it is well past one tree, every closed pair would cost a
            // bypass, so a fresh tree is cheaper. The nodes are known to hold
            // together here, so the tree spans them all.
            if (treeMarks_ > nodeCount_ + nodeCount_ / kFeasibilityTuning.treeSlackPerNode)
                markTriggers();
            continue;
        }
        if (!propagateJoining()) return false;
        if (head_ == trail_.size()) return true;
    }
}

bool LinkSat::propagateClauses(Lit falseLit) {
    std::vector<Watch>& list = watches_[falseLit.code];
    size_t keep = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Watch w = list[i];
        if (value(w.other) == 1) {
            list[keep++] = w;
            continue;
        }
        if (w.ref < 0) {
            list[keep++] = w;
            if (value(w.other) == -1) {
                const Lit* lits = &arena_[~w.ref + 2];
                conflict_.assign(lits, lits + 2);
                for (++i; i < list.size(); ++i) list[keep++] = list[i];
                list.resize(keep);
                return false;
            }
            enqueue(w.other, ~w.ref);
            continue;
        }
        Lit* lits = &arena_[w.ref + 2];
        const int size = arena_[w.ref].code;
        if (lits[0] == falseLit) std::swap(lits[0], lits[1]);
        if (value(lits[0]) == 1) {
            list[keep++] = {w.ref, lits[0]};
            continue;
        }
        int k = 2;
        while (k < size && value(lits[k]) == -1) ++k;
        if (k < size) {
            std::swap(lits[1], lits[k]);
            watches_[lits[1].code].push_back({w.ref, lits[0]});
            continue;
        }
        list[keep++] = {w.ref, lits[0]};
        if (value(lits[0]) == -1) {
            conflict_.assign(lits, lits + size);
            for (++i; i < list.size(); ++i) list[keep++] = list[i];
            list.resize(keep);
            return false;
        }
        enqueue(lits[0], w.ref);
    }
    list.resize(keep);
    return true;
}

// A node's answers must add up to its number: once enough are yes the rest
// are no, once enough are no the rest are yes.
bool LinkSat::propagateNode(int node) {
    const int left = counts_[node].left, spare = counts_[node].spare;
    if (left == 0 && spare == 0) return true;
    const bool tooMany = left < 0, tooFew = spare < 0;
    const bool fillNo = left == 0, fillYes = spare == 0;
    const int* first = pairsBegin(node);
    const int* last = pairsEnd(node);
    if (!tooMany && !tooFew && !fillNo && !fillYes) {
        if (!pairRule_ || (left > 1 && spare > 1) || counts_[node].whole == 0) return true;
        // One yes still needed: a second link, which needs the first, would
        // make two. One no still allowed: refusing a first link refuses the
        // second too.
        for (const int* p = first; p != last; ++p) {
            if (value(atLeastOne(*p)) != 0 || value(two(*p)) != 0) continue;
            if (counts_[node].left == 1)
                enqueue(~two(*p), nodeReason(node));
            else if (counts_[node].spare == 1)
                enqueue(atLeastOne(*p), nodeReason(node));
        }
        return true;
    }
    if (tooMany || tooFew) {
        // The answers that went too far, all false in the clause.
        conflict_.clear();
        for (const int* p = first; p != last; ++p)
            for (Lit l : {atLeastOne(*p), two(*p)}) {
                if (tooMany && value(l) == 1) conflict_.push_back(~l);
                if (!tooMany && value(l) == -1) conflict_.push_back(l);
            }
        return false;
    }
    // Every open answer at the node takes the sense the count leaves it.
    const int reason = nodeReason(node), flip = fillNo ? 1 : 0;
    for (const int* p = first; p != last; ++p) {
        const Lit one{4 * *p + flip}, both{4 * *p + 2 + flip};
        if (value(one) == 0) enqueue(one, reason);
        if (value(both) == 0) enqueue(both, reason);
    }
    return true;
}

}  // namespace ketta
