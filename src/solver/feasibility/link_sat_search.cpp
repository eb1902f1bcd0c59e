// The search half of LinkSat: learning from conflicts, choosing what to
// try next, and answering one question under the position's assumptions.
#include <algorithm>
#include <cstring>

#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/tuning.h"

namespace ketta {

namespace {

constexpr const FeasibilityTuning& kTuning = kFeasibilityTuning;

// The length of the i-th run of the restart sequence 1, 1, 2, 1, 1, 2, 4, ...
long luby(long i) {
    long size = 1, seq = 0;
    while (size < i + 1) {
        ++seq;
        size = 2 * size + 1;
    }
    while (size - 1 != i) {
        size = (size - 1) >> 1;
        --seq;
        i = i % size;
    }
    return 1L << seq;
}
}  // namespace

int LinkSat::conflictLevel() const {
    int top = 0;
    for (Lit l : conflict_) top = std::max(top, varInfo_[l.var()].level);
    return top;
}

void LinkSat::rescaleActivities() {
    for (double& a : activity_) a *= 1e-100;
    bumpBy_ *= 1e-100;
}

// Most bumps leave the variable where it is in the heap: that is seen
// here, without a call.
inline void LinkSat::bump(int var) {
    double& a = activity_[var];
    a += bumpBy_;
    if (a > 1e100) rescaleActivities();
    const int pos = heapPos_[var];
    if (pos > 0 && heapLess(var, heap_[(pos - 1) / 2])) heapUp(pos);
}

// A node's count is the reason for most answers met here. Its reason is
// walked in place, pair by pair, rather than written out as a clause first:
// the answers given at that node before the one it forced, yes answers for
// a forced no, no answers for a forced yes. The answers are met in the same
// order either way, so the clause learnt and every bump stay the same.
int LinkSat::analyze(int& backLevel) {
    // Room for every variable once, the answer to assert first.
    Lit* const learnt = learnt_.data();
    Lit* out = learnt + 1;
    int back = 0;
    const int current = level();
    int open = 0;
    int index = static_cast<int>(trail_.size()) - 1;
    // Each analysis marks with a number of its own, so that the marks left
    // on the lower levels' answers need no clearing afterwards.
    if (++seenMark_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        seenMark_ = 1;
    }
    const unsigned mark = seenMark_;
    // The tables read here stay where they are while the heap moves (a
    // call the compiler cannot see through): held in locals, they are
    // fetched once rather than after every bump.
    unsigned* const seen = seen_.data();
    const VarInfo* const infos = varInfo_.data();
    const Byte* const values = litValue_.data();
    // The highest level below the current one goes second, where the clause
    // is watched: each answer above all before it is swapped there as it
    // comes. Inlined: left as calls, the two cost a quarter of the analysis
    // more.
    auto meet = [&](Lit q, int at) __attribute__((always_inline)) {
        const int var = q.var();
        if (seen[var] == mark || at == 0) return;
        seen[var] = mark;
        bump(var);
        if (at >= current) {
            ++open;
            return;
        }
        *out++ = q;
        if (at > back) {
            back = at;
            std::swap(learnt[1], out[-1]);
        }
    };
    auto meetAll = [&](const Lit* lits, int size, Lit skip) __attribute__((always_inline)) {
        for (int i = 0; i < size; ++i)
            if (lits[i] != skip) meet(lits[i], infos[lits[i].var()].level);
    };
    meetAll(conflict_.data(), static_cast<int>(conflict_.size()), Lit());
    Lit p;
    for (;;) {
        while (seen[trail_[index].var()] != mark) --index;
        p = trail_[index--];
        seen[p.var()] = 0;
        if (--open == 0) break;
        const VarInfo& info = infos[p.var()];
        const int reason = info.reason;
        if (reason >= 0) {
            meetAll(&arena_[reason + 2], arena_[reason].code, p);
            continue;
        }
        const int code = -2 - reason;
        if (code % 2 == 0) {  // a clause of the pool
            meetAll(&pool_[code / 2 + 1], pool_[code / 2].code, p);
            continue;
        }
        const int node = code / 2;
        const int flip = p.negated() ? 0 : 1;
        const int before = info.trailPos;
        const int* const last = pairsEnd(node);
        for (const int* at = pairsBegin(node); at != last; ++at) {
            // The value first: most answers are not in the reason, and then
            // their place in the trail is never fetched.
            const Lit one{4 * *at + flip}, both{4 * *at + 2 + flip};
            if (num(values[one.code]) == 1) {
                const VarInfo& i = infos[one.var()];
                if (i.trailPos < before) meet(~one, i.level);
            }
            if (num(values[both.code]) == 1) {
                const VarInfo& i = infos[both.var()];
                if (i.trailPos < before) meet(~both, i.level);
            }
        }
    }
    learnt[0] = ~p;
    backLevel = back;
    return static_cast<int>(out - learnt);
}

void LinkSat::preferOrder(const std::vector<std::vector<int>>& pairsOfNode) {
    nodePairStart_.assign(1, 0);
    nodePairList_.clear();
    for (const std::vector<int>& list : pairsOfNode) {
        nodePairList_.insert(nodePairList_.end(), list.begin(), list.end());
        nodePairStart_.push_back(static_cast<int>(nodePairList_.size()));
    }
}

void LinkSat::usePairRule() {
    pairRule_ = true;
    // What the rule settles from the numbers alone becomes a root answer.
    if (level() != 0 || rootContradiction_) return;
    settleNodes();
}

// The open node with the fewest link ends still needed, then the fewest
// pairs still open, gets a link on its first open pair: the choice the
// search itself makes, so that the solution found tends to be the one the
// search is heading for. With a guide, that pair gets the guide's links
// instead (a "no" where the guide has none there).
LinkSat::Lit LinkSat::pickLikeSearch() {
    int lowest = 0;
    while (lowest < noRank() && rankSize_[lowest] == 0) ++lowest;
    int best = -1;
    if (lowest < noRank())
        best = static_cast<int>(
            static_cast<const Byte*>(std::memchr(rank_.data(), lowest, rank_.size())) -
            rank_.data());
    if (best < 0) return Lit();
    ++stats_.decisions;
    for (const int* at = pairsBegin(best); at != pairsEnd(best); ++at) {
        const int p = *at;
        const int links = guide_ != nullptr ? guide_[p] : 2;
        if (value(atLeastOne(p)) == 0) return links == 0 ? ~atLeastOne(p) : atLeastOne(p);
        if (value(atLeastOne(p)) == 1 && value(two(p)) == 0) return links == 1 ? ~two(p) : two(p);
    }
    return Lit();  // not reached: the node has an open pair
}

LinkSat::Lit LinkSat::pickBranch() {
    // With every answer given, emptying the heap of answered variables one
    // by one would cost more than the rest of a short call.
    if (trail_.size() == static_cast<size_t>(2 * pairCount_)) return Lit();
    // Decisions follow the search's own order for a while, then the variables
    // the conflicts met most.
    const long searchLike =
        stats_.calls == 1 ? kTuning.firstSearchLikeConflicts : kTuning.searchLikeConflicts;
    if (stats_.conflicts - conflictsAtStart_ < searchLike) {
        const Lit l = pickLikeSearch();
        if (!l.none()) return l;
    } else {
        ranking_ = false;
    }
    while (!heap_.empty()) {
        const int var = heapPop();
        if (value(Lit::of(var, false)) != 0) continue;
        ++stats_.decisions;
        // A second link is tried last; otherwise the last answer is kept.
        const int phase = num(phase_[var]);
        const bool yes = phase != 0 ? phase > 0 : !asksTwo(var);
        return Lit::of(var, !yes);
    }
    return Lit();
}

// The position's links are assumed one per level, in the order they first
// appeared, so that the next question, usually the same position with a few
// links more, keeps the levels it shares with this one.
void LinkSat::assume(const PairBounds& bounds) {
    // Per pair, one bit for each of its four literal codes (4 * pair + bit).
    const std::int8_t* least = bounds.least.data();
    const std::int8_t* most = bounds.most.data();
    std::uint8_t* wanted = wanted_.data();
    // Eight pairs at a time: with counts of 0 to 2, the low bit of each byte
    // of x | x >> 1 says "at least one", of x >> 1 "two".
    constexpr std::uint64_t lows = 0x0101010101010101ull;
    int p = 0;
    for (; p + 8 <= pairCount_; p += 8) {
        std::uint64_t l, m;
        std::memcpy(&l, least + p, 8);
        std::memcpy(&m, most + p, 8);
        const std::uint64_t bits = ((l | l >> 1) & lows) | (~(m | m >> 1) & lows) << 1 |
                                   (l >> 1 & lows) << 2 | (~(m >> 1) & lows) << 3;
        std::memcpy(wanted + p, &bits, 8);
    }
    for (; p < pairCount_; ++p)
        wanted[p] = static_cast<std::uint8_t>((least[p] >= 1) | (most[p] <= 0) << 1 |
                                              (least[p] >= 2) << 2 | (most[p] <= 1) << 3);
    auto isWanted = [wanted](Lit l) { return (wanted[l.code >> 2] >> (l.code & 3) & 1) != 0; };
    size_t keep = 0;
    while (keep < assumptions_.size() && static_cast<int>(keep) < level() &&
           isWanted(assumptions_[keep]))
        ++keep;
    cancelUntil(static_cast<int>(keep));
    assumptions_.resize(keep);
    for (Lit l : assumptions_)
        wanted[l.code >> 2] &= static_cast<std::uint8_t>(~(1u << (l.code & 3)));
    for (int first = 0; first < pairCount_; first += 8) {
        std::uint64_t some = 0;
        if (first + 8 <= pairCount_) {
            std::memcpy(&some, wanted + first, 8);
            if (some == 0) continue;  // most pairs are open, or assumed already
        }
        for (int q = first; q < std::min(first + 8, pairCount_); ++q)
            if (wanted[q] != 0)
                for (int bit = 0; bit < 4; ++bit)
                    if ((wanted[q] >> bit & 1) != 0) assumptions_.push_back(Lit{4 * q + bit});
    }
}

JudgeAnswer LinkSat::solve(const PairBounds& bounds, const std::vector<std::int8_t>* guide) {
    guide_ = guide != nullptr && guide->size() == static_cast<size_t>(pairCount_) ? guide->data()
                                                                                  : nullptr;
    const JudgeAnswer found = answer(bounds);
    guide_ = nullptr;
    return found;
}

JudgeAnswer LinkSat::answer(const PairBounds& bounds) {
    ++stats_.calls;
    conflictsAtStart_ = stats_.conflicts;
    if (rootContradiction_) return JudgeAnswer::Unsolvable;
    if (learntsFull()) {
        cancelUntil(0);
        reduceLearnts();
    }
    assume(bounds);
    if (!ranking_) rankAll();
    const int assumed = static_cast<int>(assumptions_.size());
    long restart = 0, untilRestart = kTuning.restartConflicts * luby(0), sincePoll = 0;
    bool walked = false;
    for (;;) {
        if (!propagate()) {
            ++stats_.conflicts;
            const int top = conflictLevel();
            if (top == 0) {
                rootContradiction_ = true;
                return JudgeAnswer::Unsolvable;
            }
            cancelUntil(top);
            int back = 0;
            const int size = analyze(back);
            cancelUntil(back);
            enqueue(learnt_[0], size == 1 ? NoReason : addClause(learnt_.data(), size, true));
            bumpBy_ /= kTuning.activityDecay;
            // Decisions in the search's order come back the same after a
            // restart, so only conflicts past that order count towards one:
            // the dense 24 x 24 set needs a twentieth fewer instructions.
            if (!ranking_) --untilRestart;
            // Long clauses fill the arena faster than restarts come late in a
            // long search: restart now, where the next reduction can run.
            if (learntWords_ > kTuning.mostLearntWords) untilRestart = 0;
            if (++sincePoll >= kTuning.conflictsPerPoll) {
                sincePoll = 0;
                if (interrupted && interrupted()) return JudgeAnswer::Unknown;
            }
            continue;
        }
        if (level() < assumed) {
            // A level of its own for each assumed link, even when it holds
            // already, so that levels and assumptions stay in step.
            const Lit next = assumptions_[level()];
            if (value(next) == -1) return JudgeAnswer::Unsolvable;
            newLevel();
            if (value(next) == 0) enqueue(next, NoReason);
            continue;
        }
        if (!walked) {
            // Once the position is in place, one whole walk for its bridges.
            walked = walkDue_ = true;
            continue;
        }
        if (untilRestart <= 0) {
            untilRestart = kTuning.restartConflicts * luby(++restart);
            cancelUntil(assumed);
            if (learntsFull()) {
                cancelUntil(0);
                reduceLearnts();
            }
            continue;
        }
        const Lit next = pickBranch();
        if (next.none()) {
            for (int p = 0; p < pairCount_; ++p)
                model_[p] =
                    static_cast<std::int8_t>((value(atLeastOne(p)) == 1) + (value(two(p)) == 1));
            return JudgeAnswer::Solvable;
        }
        newLevel();
        enqueue(next, NoReason);
    }
}

// Keeps the shorter half of the learnt clauses and every very short one, at
// level 0, where no learnt clause is needed as a reason any more. The limit
// grows with every reduction, so that hard puzzles keep more of what they
// learn, but never past the most clauses or words the tuning allows, and no
// more than half of either survives a reduction (the shortest, newer before
// older): memory stays bounded however long the search runs.
void LinkSat::reduceLearnts() {
    std::vector<int> sizes;
    for (int ref : learnts_) sizes.push_back(arena_[ref].code);
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    const int cut = sizes[sizes.size() / 2];
    std::vector<std::pair<int, int>> kept;  // (size, -ref): shortest, then newest first
    for (int ref : learnts_) {
        const int size = arena_[ref].code;
        if (size <= cut || size <= kTuning.keptClauseSize) kept.push_back({size, -ref});
    }
    // The shortest first, up to half of either cap, so that what survives
    // never calls for the next reduction at once.
    std::sort(kept.begin(), kept.end());
    size_t keepCount = 0, keepWords = 0;
    while (keepCount < std::min(kept.size(), kTuning.mostLearnts / 2) &&
           keepWords + 2 + kept[keepCount].first <= kTuning.mostLearntWords / 2)
        keepWords += 2 + kept[keepCount++].first;
    std::vector<std::uint8_t> keepRef(arena_.size(), 0);
    for (size_t i = 0; i < keepCount; ++i) keepRef[-kept[i].second] = 1;
    std::vector<Lit> old;
    old.swap(arena_);
    learnts_.clear();
    learntWords_ = 0;
    for (auto& list : watches_) list.clear();
    for (size_t ref = 0; ref < old.size(); ref += 2 + old[ref].code) {
        const int size = old[ref].code;
        const bool learnt = old[ref + 1].code != 0;
        if (learnt && !keepRef[ref]) continue;
        std::vector<Lit> lits(old.begin() + ref + 2, old.begin() + ref + 2 + size);
        // Clauses a root answer satisfies are done with; the open literals
        // go first so the watches start on them.
        bool done = false;
        for (Lit l : lits) done = done || value(l) == 1;
        if (done && learnt) continue;
        std::stable_partition(lits.begin(), lits.end(), [&](Lit l) { return value(l) != -1; });
        addClause(lits, learnt);
    }
    arena_.shrink_to_fit();
    for (int v = 0; v < static_cast<int>(varInfo_.size()); ++v)
        if (value(Lit::of(v, false)) != 0) varInfo_[v].reason = NoReason;  // root answers need none
    pool_.clear();
    learntLimit_ =
        std::min(kTuning.mostLearnts, learntLimit_ + learntLimit_ / kTuning.learntLimitRaisedBy);
}

void LinkSat::heapInsert(int var) {
    heapPos_[var] = static_cast<int>(heap_.size());
    heap_.push_back(var);
    heapUp(heapPos_[var]);
}

int LinkSat::heapPop() {
    const int top = heap_[0];
    heapPos_[top] = -1;
    const int last = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
        heap_[0] = last;
        heapPos_[last] = 0;
        heapDown(0);
    }
    return top;
}

void LinkSat::heapUp(int pos) {
    const int var = heap_[pos];
    while (pos > 0) {
        const int parent = (pos - 1) / 2;
        if (!heapLess(var, heap_[parent])) break;
        heap_[pos] = heap_[parent];
        heapPos_[heap_[pos]] = pos;
        pos = parent;
    }
    heap_[pos] = var;
    heapPos_[var] = pos;
}

void LinkSat::heapDown(int pos) {
    const int var = heap_[pos];
    const int size = static_cast<int>(heap_.size());
    for (;;) {
        int child = 2 * pos + 1;
        if (child >= size) break;
        if (child + 1 < size && heapLess(heap_[child + 1], heap_[child])) ++child;
        if (!heapLess(heap_[child], var)) break;
        heap_[pos] = heap_[child];
        heapPos_[heap_[pos]] = pos;
        pos = child;
    }
    heap_[pos] = var;
    heapPos_[var] = pos;
}

}  // namespace ketta
