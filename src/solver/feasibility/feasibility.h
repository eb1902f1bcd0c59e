// Whether a position of the search can still be completed to a valid
// solution. The search asks before it explores a trial: a position that
// cannot be completed is given up at once, one that can is explored as
// before, with the options still tried in their order.
//
// When every trial below an option has failed, the search tells the check,
// which then leaves that option's links out of the answers for the other
// options of the same decision point: they are explored as the rest of the
// position, not as a second look at the same links.
//
// The answers come from exact judges of its own that never touch the
// puzzle state: a quick one (BoundsCheck) that settles most questions within
// a small budget, preceded on small graphs by one (SmallJudge) that needs
// no setup, and a thorough one (LinkSat), started only when the quick one
// gives up, that keeps what it learns for the whole search. The last
// solution found is kept too: while it still holds every placed link, the
// answer is yes without any work, and when a trial is off it on a pair or
// two, a few changes to it (WitnessRepair) often give the yes as well.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "solver/feasibility/bounds_check.h"
#include "solver/feasibility/degree_flow.h"
#include "solver/feasibility/judge.h"
#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/feasibility/small_judge.h"
#include "solver/feasibility/witness_repair.h"
#include "solver/solver_state.h"

namespace ketta {

class FeasibilityCheck {
  public:
    // Takes the nodes and pairs that BuildPairList indexed and the numbers the
    // solve began with. Long questions let the hooks' events run and end
    // undecided when the user cancels.
    void prepare(const PuzzleState& state, const SolverState& solver, JobHooks& hooks);

    // Whether some valid solution keeps every link placed in the state (and
    // leaves out the links of the options that failed). Yes also when the
    // question was cancelled, so that the search meets the cancel itself.
    bool solvable(const PuzzleState& state);

    // The search has taken a snapshot at this depth, and has gone back to the
    // snapshot of this depth.
    void remember(int depth);
    void restore(int depth);

    // Every trial below placing count more links between the cells a and b, in
    // the position of the state, has failed.
    void exclude(const PuzzleState& state, int a, int b, int count);

    // A solution of the position of the first question, when it had one: the
    // pairs as (cell, cell, links).
    bool firstSolution(std::vector<std::array<int, 3>>& links) const;

    FeasibilityStats stats() const;

  private:
    bool readPosition(const PuzzleState& state, bool& empty);
    void readPlaced(const PuzzleState& state);
    std::int8_t placedOn(const PuzzleState& state, int pair) const;  // links on it, 0..2
    JudgeAnswer askThorough();
    JudgeAnswer askQuick();

    DegreeFlow flow_;
    BoundsCheck quick_;
    // On a small graph the small judge goes first, and the quick judge is
    // started only when it gives up, from that question's position: going
    // back to or above the depth it started at leaves it to be started again.
    SmallJudge small_;
    bool smallGraph_ = false;
    bool smallGaveUp_ = false;  // once in a search: the quick judge takes the rest
    bool quickStarted_ = false;
    int quickDepth_ = -1;      // the depth the quick judge's bottom lies below
    int depth_ = 0;            // of the last snapshot remembered or restored
    long quickPositions_ = 0;  // of the quick judges dropped in this search
    LinkSat sat_;
    bool satBuilt_ = false;
    long quickBudget_ = 0;
    PairGraph graph_;
    std::vector<std::vector<int>> order_;  // CandidateOrder, kept for its storage
    std::vector<int> entries_;             // per pair: its entry in SolLinks
    WitnessRepair repair_;
    bool repairBuilt_ = false;
    const SolverState* solver_ = nullptr;
    // least: the placed links; most: what the exclusions leave.
    PairBounds bounds_;
    std::vector<std::int8_t> witness_, first_;
    std::vector<std::pair<int, std::int8_t>> exclusions_;  // pair, links at most
    std::vector<size_t> depthMarks_;
    bool hasWitness_ = false;
    bool asked_ = false;
    long flowAsked_ = 0;
    bool flowWanted_ = false;
    bool flowBuilt_ = false;
    FeasibilityStats stats_;
};

}  // namespace ketta
