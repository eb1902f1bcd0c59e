// An exact solver for the link counts of one puzzle, used to judge whether a
// position of the search can still be completed. Each pair of facing nodes
// has two yes/no questions: "at least one link" and "two links". Node
// numbers are counting constraints over those answers, crossing pairs
// exclude each other, and the nodes must form one group: when the pairs
// still possible fall apart into pieces, one of the closed pairs around a
// piece has to be open; a pair that alone holds two pieces together must be
// used.
//
// It learns from every contradiction (conflict-driven clause learning). The
// lessons depend on the puzzle only, never on the position asked about, so
// they carry over from one question to the next: the many related questions
// of one search get cheaper as it goes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "solver/feasibility/judge.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/feasibility/pair_walk.h"
#include "solver/feasibility/tuning.h"

namespace ketta {

struct LinkSatStats {
    long calls = 0;
    long conflicts = 0;
    long decisions = 0;
    long walks = 0;  // joining checks
};

class LinkSat {
  public:
    // Moved, never copied: rankRow_ points into its own table.
    LinkSat() = default;
    LinkSat(const LinkSat&) = delete;
    LinkSat& operator=(const LinkSat&) = delete;
    LinkSat(LinkSat&&) = default;
    LinkSat& operator=(LinkSat&&) = default;

    // The nodes' numbers, the pairs of facing nodes that may be linked and
    // the pairs that cross.
    void build(const PairGraph& graph);

    // The pairs of each node in the order the search tries them (by default
    // the order of the pair list).
    void preferOrder(const std::vector<std::vector<int>>& pairsOfNode);

    // From now on the node counts also use the pair rule (nodeQuiet), which
    // settles far more without a conflict. It changes which solution a call
    // finds, not its yes or no: for a judge whose answers alone count, as the
    // search's. The counter goes without it, since its solutions shape the
    // puzzles the generator makes.
    void usePairRule();
    bool pairRule() const { return pairRule_; }

    // Whether the puzzle has a solution within the bounds. Unknown only when
    // `interrupted` asked to stop. With a guide (links per pair, such as the
    // last solution found), the decisions in the search's order give each
    // pair the guide's links rather than one more: the answer is the same,
    // the solution found tends to stay close to the guide.
    JudgeAnswer solve(const PairBounds& bounds, const std::vector<std::int8_t>* guide = nullptr);

    // From now on no answer may have exactly these links (per pair), so that
    // the next solve finds another solution or proves there is none. The
    // lessons learnt after it depend on the forbidden solutions too.
    void forbid(const std::vector<std::int8_t>& links);

    // After Solvable: the links of the solution found, per pair.
    const std::vector<std::int8_t>& model() const { return model_; }
    const LinkSatStats& stats() const { return stats_; }

    // Polled every few hundred conflicts; returning true ends the call.
    std::function<bool()> interrupted;

  private:
    using Pair = PairGraph::Pair;
    // One answer to one question. Each pair asks two questions (variables):
    // 2 * pair whether it has at least one link, 2 * pair + 1 whether it has
    // two. A literal's code is 2 * variable for the answer yes, plus 1 for no.
    struct Lit {
        int code = -1;  // -1: no literal
        static Lit of(int var, bool no) { return {2 * var + (no ? 1 : 0)}; }
        int var() const { return code >> 1; }
        bool negated() const { return (code & 1) != 0; }
        bool none() const { return code < 0; }
        Lit operator~() const { return {code ^ 1}; }
        bool operator==(Lit o) const { return code == o.code; }
        bool operator!=(Lit o) const { return code != o.code; }
    };
    static int pairOf(int var) { return var >> 1; }
    static bool asksTwo(int var) { return (var & 1) != 0; }
    static Lit atLeastOne(int pair) { return Lit::of(2 * pair, false); }
    static Lit two(int pair) { return Lit::of(2 * pair + 1, false); }

    // A reason: a clause in the arena (>= 0), none (-1: decision or
    // assumption), or below that a clause written into the per-level pool or
    // a node's count, worked out again when needed.
    static constexpr int NoReason = -1;

    // The small numbers written on every answer given or taken back are
    // kept as this byte rather than a character type: a store through a
    // character type may change anything, so that the compiler would fetch
    // every table's place and size again after each such store.
    enum class Byte : std::int8_t {};
    static Byte byte(int x) { return static_cast<Byte>(x); }
    static int num(Byte b) { return static_cast<int>(b); }

    std::int8_t value(Lit l) const {
        return static_cast<std::int8_t>(litValue_[l.code]);
    }  // 1 true, -1 false, 0 open
    int level() const { return static_cast<int>(levelStart_.size()); }
    void enqueue(Lit l, int reason);
    void newLevel();
    void cancelUntil(int level);
    int addClause(const Lit* lits, int size, bool learnt);
    int addClause(const std::vector<Lit>& lits, bool learnt) {
        return addClause(lits.data(), static_cast<int>(lits.size()), learnt);
    }
    void watch(int ref);
    int poolClause(const std::vector<Lit>& lits);
    static int nodeReason(int node) { return -3 - 2 * node; }

    // Returns false on a conflict, left in conflict_.
    bool propagate();
    // Inline in propagate, its one caller: most answers meet one watch or
    // none, and a call cost more than looking at it.
    [[gnu::always_inline]] inline bool propagateClauses(Lit falseLit);
    [[gnu::always_inline]] inline bool propagateNode(int node);
    // Every node's count once, then propagation: a contradiction there is
    // one at the root.
    void settleNodes();
    // Whether the node's count can neither force nor refuse anything: fewer
    // yes than its number and more than its number still possible, or every
    // answer given and exactly its number yes. With the pair rule, a node
    // one yes short refuses the second link of every pair still wholly open
    // (with its first link it would be one too many), and a node that may
    // take one more no uses the first link of every such pair (refusing it
    // refuses the second too): on the dense 24 x 24 set a third fewer
    // instructions.
    // The pair rule has nothing to do at a node with no pair wholly open,
    // which is where two thirds of its looks used to end.
    bool nodeQuiet(int node) const {
        const NodeCount& c = counts_[node];
        const int least = 1 + static_cast<int>(pairRule_ & (c.whole > 0));
        return std::min(c.left, c.spare) >= least || (c.left | c.spare) == 0;
    }
    bool propagateJoining();
    bool blamePiece();
    void markTriggers();
    // Bypassed: another way was found; ClosedOff: one end's piece has no way
    // out, left as the conflict; TooFar: neither within the limit.
    enum class Bypass { Bypassed, ClosedOff, TooFar };
    Bypass bypass(int closed, int limit);
    void closeOff(int from, int to, unsigned side);
    // The clause learnt from the conflict, into learnt_: its size.
    int analyze(int& backLevel);
    int conflictLevel() const;
    void assume(const PairBounds& bounds);
    JudgeAnswer answer(const PairBounds& bounds);
    Lit pickBranch();
    Lit pickLikeSearch();
    void bump(int var);
    void rescaleActivities();
    void reduceLearnts();

    // Max-heap of open variables by activity.
    void heapInsert(int var);
    int heapPop();
    void heapUp(int pos);
    void heapDown(int pos);
    bool heapLess(int a, int b) const { return activity_[a] > activity_[b]; }

    int nodeCount_ = 0;
    int pairCount_ = 0;
    std::vector<Pair> pairs_;
    std::vector<int> need_;
    // Per node, its pairs in the order decisions try them, back to back.
    std::vector<int> nodePairStart_, nodePairList_;
    const int* pairsBegin(int node) const { return nodePairList_.data() + nodePairStart_[node]; }
    const int* pairsEnd(int node) const { return nodePairList_.data() + nodePairStart_[node + 1]; }
    Adjacency graph_;                     // the pairs, as edges between their nodes
    std::vector<int> edgeFrom_, edgeTo_;  // scratch space of build
    // The same slots side by side, for the short looks around a closed pair.
    struct Slot {
        int other;      // the node at the far end
        int firstLink;  // the code of its pair's answer yes to at least one link
    };
    std::vector<Slot> slots_;

    // Clauses: [size, learnt flag, literals...] back to back; the two words
    // in front keep their numbers in the code.
    std::vector<Lit> arena_;
    std::vector<int> learnts_;
    // A clause watching a literal, with another of its literals: while that
    // one holds, the clause needs no look. For two literals it is the other
    // one, so that such clauses never need a look at all.
    // A clause of two literals is watched under its reference inverted
    // (~ref), so that such a watch is settled without a look at the arena.
    struct Watch {
        int ref;
        Lit other;
    };
    std::vector<std::vector<Watch>> watches_;  // per literal code
    std::vector<Lit> pool_;                    // reasons written on the way: [size, literals...]

    std::vector<Byte> litValue_;
    // Per variable, what giving its answer recorded: read together.
    struct VarInfo {
        int level;
        int reason;
        int trailPos;
    };
    std::vector<VarInfo> varInfo_;
    std::vector<Byte> phase_;
    // Per node, its count as the answers stand: yes answers still needed
    // (below 0: too many), no answers still allowed (below 0: too many),
    // pairs that can still take a link (the first one open, or the first one
    // used and the second open), so that a decision need not look at every
    // pair, and pairs with neither answer given (for the pair rule). Kept
    // side by side: an answer changes them at both ends.
    struct NodeCount {
        int left;
        int spare;
        int open;
        int whole;
    };
    std::vector<NodeCount> counts_;
    // Per node: fewest link ends still needed, then fewest open pairs, as one
    // number (the search-like decision takes the first node of the lowest);
    // the highest for nodes that need nothing or have no open pair. With the
    // number of nodes per rank, a choice knows the rank it looks for and
    // stops at the first node that has it.
    // A rank fits a byte (at most eight ends times four pairs), so that the
    // first node of a rank is found by a byte search of the whole row.
    std::vector<Byte> rank_;
    std::vector<int> rankSize_;  // per rank: nodes with it (the last: nodes without one)
    int rankSpan_ = 1;           // the most pairs a node has
    int rankNeed_ = 1;           // ends needed beyond this share the last rank
    int noRank() const { return static_cast<int>(rankSize_.size()) - 1; }
    // The rank of every count a node can have, by ends still needed (from
    // minus two per pair up to the largest number) and open pairs: looked
    // up, since every answer given or taken back ranks both its ends again.
    std::vector<Byte> rankTable_;
    const Byte* rankRow_ = nullptr;  // where the row of no ends still needed starts
    int rankStride_ = 2;             // a row per count of ends still needed
    void tabulateRanks();
    int rankOf(int node) const {
        const NodeCount& c = counts_[node];
        return num(rankRow_[c.left * rankStride_ + c.open]) & 0xff;
    }
    // Ranks serve the search-like decisions only: once a call is past them,
    // answers come and go without them, and the next call sets them anew.
    bool ranking_ = true;
    bool pairRule_ = false;  // see usePairRule
    void rankAll();
    int rankAt(int node) const { return static_cast<std::uint8_t>(rank_[node]); }
    void rerank(int node) {
        if (!ranking_) return;
        const int rank = rankOf(node);
        Byte& old = rank_[node];
        if (rank == rankAt(node)) return;
        --rankSize_[rankAt(node)];
        ++rankSize_[rank];
        old = byte(rank);
    }
    // Whether giving the answer l closes its pair for further links (and
    // taking it back opens it again): a first link refused, or given when
    // the second is settled already; a second link settled after the first.
    // The other answer of the pair is the same at both times, since answers
    // are taken back in the reverse order of giving them.
    bool closesPair(Lit l) const {
        const int pair = pairOf(l.var());
        return asksTwo(l.var()) ? value(atLeastOne(pair)) == 1
                                : l.negated() || value(two(pair)) != 0;
    }
    std::vector<Lit> trail_;
    std::vector<int> levelStart_, poolStart_;
    size_t head_ = 0;
    bool joiningDirty_ = true;
    bool walkDue_ = false;
    bool rootContradiction_ = false;
    std::vector<Lit> conflict_;

    std::vector<double> activity_;
    double bumpBy_ = 1.0;
    std::vector<int> heap_, heapPos_;
    // Per variable: the mark of the analysis that met it last (the current
    // level's are taken off as the walk back passes them).
    std::vector<unsigned> seen_;
    unsigned seenMark_ = 0;
    std::vector<Lit> learnt_;  // the clause analysis writes: no variable twice

    // Scratch space of the joining check.
    BridgeWalk walk_;
    std::vector<int> pieceOf_, stack_, around_, root_, groupSize_, bypassVia_, byState_;
    // Per pair: one of the open pairs that, with the used ones, are known to
    // hold all nodes together (from the last walk, and bypasses since).
    std::vector<Byte> walkTree_;
    int treeMarks_ = 0;  // pairs in that set
    void markTree(int pair) {
        treeMarks_ += num(walkTree_[pair]) ^ 1;
        walkTree_[pair] = byte(1);
    }
    std::vector<int> broken_;  // pairs of that set closed since the last check
    std::vector<unsigned> seenAt_;
    unsigned stamp_ = 0;
    std::vector<int> queue_;
    std::vector<Lit> scratch_;

    std::vector<Lit> assumptions_;      // the position's links, one per level
    std::vector<std::uint8_t> wanted_;  // per pair: the codes assumed, as bits
    std::vector<std::int8_t> model_;
    const std::int8_t* guide_ = nullptr;  // during a guided solve: links per pair
    LinkSatStats stats_;
    long conflictsAtStart_ = 0;
    size_t learntLimit_ = kFeasibilityTuning.firstLearntLimit;
    size_t learntWords_ = 0;  // arena words of the learnt clauses
    // Learnt clauses are capped by count and by the words they fill: on
    // large grids the clauses grow long, and a count alone would let the
    // arena swell to well over a hundred megabytes before the next reduction.
    bool learntsFull() const {
        return learnts_.size() > learntLimit_ || learntWords_ > kFeasibilityTuning.mostLearntWords;
    }
};

// Inline: the propagation loops give a few million answers a second.
inline void LinkSat::enqueue(Lit l, int reason) {
    const int var = l.var();
    const int p = pairOf(var);
    const bool closes = closesPair(l);
    const bool wasWhole = value(Lit::of(var ^ 1, false)) == 0;
    litValue_[l.code] = byte(1);
    litValue_[(~l).code] = byte(-1);
    varInfo_[var] = {level(), reason, static_cast<int>(trail_.size())};
    trail_.push_back(l);
    const Pair& pair = pairs_[p];
    NodeCount& u = counts_[pair.u];
    NodeCount& v = counts_[pair.v];
    if (l.negated()) {
        --u.spare;
        --v.spare;
    } else {
        --u.left;
        --v.left;
    }
    if (closes) {
        --u.open;
        --v.open;
    }
    if (wasWhole) {
        --u.whole;
        --v.whole;
    }
    if (ranking_ && (closes || !l.negated())) {
        rerank(pair.u);
        rerank(pair.v);
    }
    // Closing a pair can only split the nodes when it is one of the pairs
    // known to hold them together; closing any other leaves those whole.
    if (l.negated() && !asksTwo(var) && num(walkTree_[p]) != 0) {
        joiningDirty_ = true;
        broken_.push_back(p);
    }
}

}  // namespace ketta
