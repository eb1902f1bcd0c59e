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
// puzzle state, asked in this order until one of them answers:
//  1. the last solution found (the witness): while it keeps to the bounds,
//     the answer is yes without any work;
//  2. bounds that an exclusion leaves empty: no, without any judge;
//  3. on small graphs, SmallJudge, a judge that needs no setup;
//  4. BoundsCheck, the bounds judge that settles most questions within a
//     small budget;
//  5. WitnessRepair, a few changes to the witness, which often give the
//     yes when a trial is off it on a pair or two;
//  6. on grids with few crossings, DegreeFlow, a flow over the numbers
//     alone, which says no where the numbers cannot all be met;
//  7. LinkSat, the exact link solver, which always answers and keeps what
//     it learns for the whole search; once it has been needed, it takes
//     every later question in place of SmallJudge and BoundsCheck. A
//     question it gets lost on is put to a fresh LinkSat too, and one that
//     answers it judges the rest of the search.
// Each stage has a gate that says whether it is worth asking, and each
// judge is set up the first time its stage is asked.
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
#include "solver/feasibility/on_demand.h"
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
    // Which judge takes a question first, when the witness does not answer:
    // SmallJudge on small graphs, BoundsCheck elsewhere, LinkSat where
    // BoundsCheck is known to lose (see startsDense) and once a question has
    // needed it.
    enum class Lead { SmallJudge, BoundsCheck, LinkSat };

    void readPlaced(const PuzzleState& state);
    std::int8_t placedOn(const PuzzleState& state, int pair) const;  // links on it, 0..2
    bool settle(JudgeAnswer answer, bool first);

    // The stages of solvable(), in their order: each gate beside its ask.
    // An ask that answers yes leaves the solution in witness_.
    bool witnessHolds() const;
    bool boundsEmpty() const;
    bool startsDense() const;
    bool smallJudgeLeads() const { return lead_ == Lead::SmallJudge; }
    JudgeAnswer askSmallJudge();
    bool boundsCheckLeads() const { return lead_ == Lead::BoundsCheck; }
    JudgeAnswer askBoundsCheck();
    bool repairWanted() const { return hasWitness_; }
    JudgeAnswer askRepair();
    bool flowPays() const;
    JudgeAnswer askFlow();
    JudgeAnswer askLinkSat(bool first);  // first: the search's first question
    LinkSat& linkSat(int slot);          // set up for this search when it is not yet

    // BoundsCheck follows the search's snapshots while it may still be
    // asked.
    bool boundsCheckFollows() const {
        return boundsCheck_.built() && !linkSats_[0].built() && !linkSats_[1].built() &&
               !linkSats_[2].built();
    }
    void startBoundsCheck(BoundsCheck& judge);

    const SolverState* solver_ = nullptr;
    const PuzzleState* state_ = nullptr;
    JobHooks* hooks_ = nullptr;
    PairGraph graph_;
    std::vector<int> entries_;  // per pair: its entry in SolLinks
    // least: the placed links; most: what the exclusions leave.
    PairBounds bounds_;
    // The next readPlaced reads every pair; otherwise the capacities the
    // search's trail lists from readKinds_ on.
    bool readAll_ = true;
    size_t readKinds_ = 0;
    std::vector<std::pair<int, std::int8_t>> exclusions_;  // pair, links at most
    // Per remembered depth: the exclusions made before it, and the placed
    // links as read then (placedKept), with the trail's length read.
    struct DepthMark {
        size_t exclusions = 0;
        bool placedKept = false;
        std::vector<std::int8_t> placed;
        size_t readKinds = 0;
    };
    std::vector<DepthMark> depthMarks_;
    int depth_ = 0;  // of the last snapshot remembered or restored
    bool asked_ = false;
    std::vector<std::int8_t> witness_, first_;
    bool hasWitness_ = false;

    Lead lead_ = Lead::BoundsCheck;
    long budget_ = 0;  // positions per question for SmallJudge and BoundsCheck
    OnDemand<SmallJudge> smallJudge_;
    // Started at the search's first position, or on a small graph from the
    // question SmallJudge first gave up on: that one is dropped when the
    // search goes back to or above the depth it started at, and started again
    // from the next question that needs it.
    OnDemand<BoundsCheck> boundsCheck_;
    int boundsCheckFrom_ = 0;    // the depth whose restore drops it
    long droppedPositions_ = 0;  // of every BoundsCheck dropped in this search
    OnDemand<WitnessRepair> repair_;
    OnDemand<DegreeFlow> flow_;
    long flowAsked_ = 0;
    // Three LinkSats: the one that judges (mainSat_) and two fresh ones that
    // take turns on the questions the first gets lost on, one with the pair
    // rule and one without (see askLinkSat).
    bool askFresh();
    std::array<OnDemand<LinkSat>, 3> linkSats_;
    int mainSat_ = 0;
    int freshSat_ = 1;         // the fresh one whose turn it is
    bool freshRule_ = true;    // whether a fresh one set up now takes the pair rule
    long handoverAfter_ = 0;   // conflicts of a question before the fresh one's turn
    long nextHandover_ = 0;    // the main one's conflicts at the fresh one's next turn
    long freshAllowance_ = 0;  // conflicts of a fresh one's first turn
    long freshLimit_ = 0;      // the fresh one's conflicts at the end of its turn
    int handovers_ = 0;        // turns of the fresh one in this question
    JudgeAnswer freshAnswer_ = JudgeAnswer::Unknown;
    std::vector<std::vector<int>> order_;  // CandidateOrder, kept for its storage
    FeasibilityStats stats_;
};

}  // namespace ketta
