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

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "solver/feasibility/pair_graph.h"

namespace ketta {

struct LinkSatStats {
    long calls = 0;
    long conflicts = 0;
    long decisions = 0;
    long walks = 0;  // joining checks
};

class LinkSat {
  public:
    enum class Answer { Solvable, Unsolvable, Unknown };

    // The nodes' numbers, the pairs of facing nodes that may be linked and
    // the pairs that cross.
    void build(const PairGraph& graph);

    // The pairs of each node in the order the search tries them (by default
    // the order of the pair list).
    void preferOrder(const std::vector<std::vector<int>>& pairsOfNode);

    // Whether the puzzle has a solution with least[p] to most[p] links on
    // every pair p. Unknown only when `interrupted` asked to stop.
    Answer solve(const std::vector<std::int8_t>& least, const std::vector<std::int8_t>& most);

    // After Solvable: the links of the solution found, per pair.
    const std::vector<std::int8_t>& model() const { return model_; }
    const LinkSatStats& stats() const { return stats_; }

    // Polled every few hundred conflicts; returning true ends the call.
    std::function<bool()> interrupted;

  private:
    using Pair = PairGraph::Pair;
    using Lit = int;  // 2 * variable, plus 1 when negated
    static int varOf(Lit l) { return l >> 1; }
    static Lit atLeastOne(int pair) { return 4 * pair; }
    static Lit two(int pair) { return 4 * pair + 2; }

    // A reason: a clause in the arena (>= 0), none (-1: decision or
    // assumption), or below that a clause written into the per-level pool or
    // a node's count, worked out again when needed.
    static constexpr int NoReason = -1;

    std::int8_t value(Lit l) const { return litValue_[l]; }  // 1 true, -1 false, 0 open
    int level() const { return static_cast<int>(levelStart_.size()); }
    void enqueue(Lit l, int reason);
    void newLevel();
    void cancelUntil(int level);
    int addClause(const std::vector<Lit>& lits, bool learnt);
    void watch(int ref);
    // The clause that forced the variable's answer, the answer first.
    const int* reasonLits(int var, int& size);
    int poolClause(const std::vector<Lit>& lits);
    static int nodeReason(int node) { return -3 - 2 * node; }

    // Returns false on a conflict, left in conflict_.
    bool propagate();
    bool propagateClauses(Lit falseLit);
    bool propagateNode(int node);
    void buildAdjacency();
    bool propagateJoining();
    bool blamePiece();
    void markTriggers();
    bool bypass(int closed, int limit);
    void analyze(std::vector<Lit>& learnt, int& backLevel);
    int conflictLevel() const;
    void assume(const std::vector<std::int8_t>& least, const std::vector<std::int8_t>& most);
    Lit pickBranch();
    Lit pickLikeSearch();
    void bump(int var);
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
    std::vector<std::vector<int>> nodePairs_;
    std::vector<int> adjStart_, adjPair_, adjOther_;  // the same, flat, with the other ends

    // Clauses: [size, learnt flag, literals...] back to back.
    std::vector<int> arena_;
    std::vector<int> learnts_;
    std::vector<std::vector<int>> watches_;  // per literal: clauses watching it
    std::vector<int> pool_;                  // reasons written on the way

    std::vector<std::int8_t> litValue_;
    std::vector<int> varLevel_, varReason_, varTrailPos_;
    std::vector<std::int8_t> phase_;
    std::vector<int> trueAt_, falseAt_;  // per node: answers given on its pairs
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
    std::vector<std::uint8_t> seen_;

    // Scratch space of the joining check.
    std::vector<int> order_, low_, viaPair_, nextPair_, stack_, subtreeEnd_, label_;
    std::vector<int> bridgeEnds_;  // nodes below a bridge still open
    // Per pair: one of the open pairs that, with the used ones, are known to
    // hold all nodes together (from the last walk, and bypasses since).
    std::vector<std::uint8_t> walkTree_;
    std::vector<int> broken_;  // pairs of that set closed since the last check
    std::vector<unsigned> seenAt_;
    unsigned stamp_ = 0;
    std::vector<int> queue_;
    std::vector<Lit> scratch_, reasonBuffer_;

    std::vector<Lit> assumptions_;  // the position's links, one per level
    std::vector<std::uint8_t> wanted_;
    std::vector<std::int8_t> model_;
    LinkSatStats stats_;
    long conflictsAtStart_ = 0;
    size_t learntLimit_ = 4000;
};

}  // namespace ketta
