// Repairs a known solution so that it keeps to new bounds, for the feasibility
// check. A trial of the search usually differs from the last solution found
// on one pair only; moving link ends along a short ring of pairs around the
// trial's pair (one more, one fewer, one more...) often gives another
// solution with the trial's links, found in a few steps where a judge would
// search the whole puzzle again. A repaired solution is checked as a whole
// (numbers, bounds, crossings, one group), so a yes from it is exact; when no
// short ring does, the question goes to the judges as before.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/feasibility/judge.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/feasibility/pair_walk.h"

namespace ketta {

class WitnessRepair {
  public:
    void prepare(const PairGraph& graph);

    // Whether a few changes make `solution` (links per pair, a valid solution
    // of the puzzle) keep to the bounds. On success it holds the changed
    // solution, otherwise it is left as it was.
    bool repair(const PairBounds& bounds, std::vector<std::int8_t>& solution);

  private:
    bool set(int pair, int links, const PairBounds& bounds);
    bool balance(int start, const PairBounds& bounds);
    bool crossesUsed(int pair) const;
    bool openable(int pair) const;
    bool valid();
    bool joined(int a, int b);

    const PairGraph* graph_ = nullptr;
    bool usable_ = false;  // every node has a number above 0
    Adjacency adjacency_;
    std::vector<int> crossStart_, crossing_;  // per pair, the pairs it crosses
    std::vector<int> edgeFrom_, edgeTo_;      // scratch space of prepare

    // The solution being repaired, and per node its link ends above its number.
    std::vector<std::int8_t> links_;
    std::vector<int> excess_;
    std::vector<int> changed_;  // pairs whose links differ from the solution's
    std::vector<std::uint8_t> isChanged_;
    const std::vector<std::int8_t>* original_ = nullptr;

    // The ring search: states (node, whether the next step adds a link),
    // with the step that reached each.
    std::vector<unsigned> seenAt_;
    unsigned stamp_ = 0;
    std::vector<int> queue_, fromState_, viaPair_;
    // Scratch space of joined(): per node, the stamp of the walk that reached
    // it and from which end.
    std::vector<unsigned> reachedAt_;
    std::vector<std::uint8_t> side_;
    unsigned nodeStamp_ = 0;
    std::vector<int> fromA_, fromB_;
};

}  // namespace ketta
