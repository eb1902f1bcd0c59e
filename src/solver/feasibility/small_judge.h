// A judge for the feasibility check on small pair graphs, where BoundsCheck's
// setup and narrowing from scratch cost more than the whole search of
// a 7 x 7 puzzle: it goes through the open pairs in their order with no setup
// beyond a copy of the graph into fixed arrays, giving each pair every link
// count its two nodes still allow (the last open pair of a node takes what
// the node still needs) and joining the links only at the end. It keeps no
// state from one question to the next, so it takes any bounds; within its
// budget its answers are exact.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/feasibility/judge.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/feasibility/tuning.h"

namespace ketta {

class SmallJudge {
  public:
    // What its fixed arrays hold: a set of pairs is one word.
    static constexpr int kMaxPairs = 64;
    static constexpr int kMaxNodes = 64;
    static_assert(kFeasibilityTuning.smallJudgeMostPairs <= kMaxPairs);

    // Whether the graph is small enough for this judge to go first.
    static bool fits(const PairGraph& graph) {
        return graph.pairs.size() <=
                   static_cast<std::size_t>(kFeasibilityTuning.smallJudgeMostPairs) &&
               graph.need.size() <= kMaxNodes;
    }
    // Takes a graph that fits.
    void prepare(const PairGraph& graph);

    // Whether the puzzle has a valid solution within the bounds, looking at
    // no more than budget positions.
    JudgeAnswer solvable(const PairBounds& bounds, long budget);

    // After Solvable: the links of the solution found, per pair of the graph.
    const std::vector<std::int8_t>& witness() const { return witness_; }
    long positionsSearched() const { return positions_; }  // so far, since prepare

  private:
    int search();
    bool joined() const;

    int nodes_ = 0;
    int pairs_ = 0;
    std::array<std::uint8_t, kMaxPairs> u_{}, v_{};
    std::array<std::uint64_t, kMaxPairs> crosses_{};  // per pair, the pairs it crosses
    std::array<int, kMaxNodes> need_{};
    // Per question and its search: the pairs still open, in order, their
    // room, the links chosen, and per node the link ends still wanted, the
    // room left on its open pairs.
    std::array<std::uint8_t, kMaxPairs> open_{};
    int openCount_ = 0;
    std::array<std::int8_t, kMaxPairs> value_{}, room_{};
    std::array<int, kMaxNodes> wanted_{}, roomLeft_{};
    std::uint64_t used_ = 0;  // pairs with at least one link
    long budget_ = 0;
    long positions_ = 0;
    std::vector<std::int8_t> witness_;
};

}  // namespace ketta
