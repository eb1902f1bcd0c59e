// The bounds judge of the feasibility check: a quick first answer to whether
// a position of the search can still be completed. Every pair has a range of possible
// link counts, narrowed by each node's number, by crossings, and by the need
// to join all nodes into one group (a pair whose removal would split the
// possible links must be used; a link that would close off a finished group
// is impossible). When narrowing stalls it splits a range and tries both
// halves, within a budget of positions; most questions are settled long
// before that, the rest go to the slower LinkSat.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "solver/feasibility/judge.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/feasibility/pair_walk.h"

namespace ketta {

class BoundsCheck {
  public:
    // Takes the graph of the pairs; no bounds yet but the pairs' own.
    void prepare(const PairGraph& graph);
    // The first bounds after prepare, narrowed as a question would narrow
    // them; going back never passes them.
    void begin(const PairBounds& bounds);

    // Whether the puzzle has a valid solution within the bounds, looking at
    // no more than budget positions. The bounds must be at least as tight as
    // those of the last call, of begin or of the last restore.
    JudgeAnswer solvable(const PairBounds& bounds, long budget);

    // The search has taken a snapshot at this depth, and has gone back to the
    // snapshot of this depth.
    void remember(int depth);
    void restore(int depth);

    // After Solvable: the links of the solution found, per pair of the graph.
    const std::vector<std::int8_t>& witness() const { return witness_; }
    long positionsSearched() const { return positions_; }  // so far, since prepare
    // Pairs whose range narrowing has left open, in the position of the
    // search (the bottom of the trail).
    int undecidedPairs() const;

  private:
    struct Pair {
        int u = 0;
        int v = 0;
    };
    // Lists of numbers per owner, stored back to back.
    struct Lists {
        std::vector<int> start, items;
        // Fills from the edges between owners (see the definition).
        template <class Edges, class Item>
        void build(int owners, const Edges& edges, Item item);
        static std::pair<int, int> ends(const PairGraph::Pair& pair) { return {pair.u, pair.v}; }
        static std::pair<int, int> ends(const std::pair<int, int>& edge) { return edge; }
        const int* begin(int owner) const { return items.data() + start[owner]; }
        const int* end(int owner) const { return items.data() + start[owner + 1]; }
        int size(int owner) const { return start[owner + 1] - start[owner]; }
    };
    struct Range {
        const int* first;
        const int* last;
        const int* begin() const { return first; }
        const int* end() const { return last; }
    };
    Range pairsAt(int node) const { return {nodePairs_.begin(node), nodePairs_.end(node)}; }
    // One step of the trail: a bound of a pair changed, or two groups merged.
    enum class Step : std::uint8_t { Low, High, Merge };
    struct Change {
        int index;  // the pair, or for Merge the group root that was absorbed
        Step step;
        std::int8_t old;
        // For Low: the groups of the pair's ends, which are the same again
        // when the step is undone, so that undoing walks no group tree.
        int groupU = 0, groupV = 0;
    };

    bool follow(const PairBounds& bounds);
    bool raiseLow(int p, int value);
    bool lowerHigh(int p, int value);
    int groupOf(int node) const;
    void merge(int a, int b);  // two group roots
    void enqueue(int node);
    void undo(size_t mark);
    bool narrowNodes();
    bool joinAll(bool& changed);
    bool avoidClosedGroups(bool& changed);
    bool narrow();
    int search(int depth);
    int choosePair();
    int other(int p, int node) const { return pairs_[p].u == node ? pairs_[p].v : pairs_[p].u; }

    std::vector<int> need_;
    std::vector<Pair> pairs_;
    Lists nodePairs_;  // per node, its pairs
    Lists crossing_;   // per pair, the pairs it crosses
    // Possible link counts per pair, and their sums per node. The bottom of
    // the trail narrows them to what the search's position implies; the
    // search of this check works on top.
    std::vector<std::int8_t> lo_, hi_;
    std::vector<int> sumLo_, sumHi_;
    // Groups joined by required links (union by size, no path compression, so
    // that merges can be undone), with the link ends each group still needs.
    std::vector<int> parent_, groupSize_, groupNeed_;
    int groupCount_ = 0;
    std::vector<Change> trail_;
    std::vector<size_t> depthMarks_;  // per depth below marks_: the trail's length
    int marks_ = 0;
    bool positionDead_ = false;
    bool fresh_ = false;  // nothing but prepare since prepare
    std::vector<int> queue_;
    std::vector<std::uint8_t> queued_;
    std::vector<long> failures_;  // per node: how often its count could not be met
    std::vector<std::int8_t> witness_;
    bool pairClosed_ = true;  // some pair lost its last possible link
    bool linkAdded_ = true;   // some pair gained a required link
    long budget_ = -1;        // positions left before the search starts over
    long positions_ = 0;

    // Scratch space of joinAll, sized by prepare for the largest call of the
    // search: the open pairs between groups (ends and pair, back to back) and
    // the cursors that lay them out, then the group graph they make (edges
    // named by their pairs, lists per group) and its walk.
    std::vector<int> groupEdges_;
    Adjacency groupGraph_;
    BridgeWalk groupWalk_;
};

}  // namespace ketta
