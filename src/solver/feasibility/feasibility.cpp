#include "solver/feasibility/feasibility.h"

#include <algorithm>

#include "solver/feasibility/bounds_check.h"

namespace ketta {

namespace {

// Undecided pairs in the first position of a search (after the quick judge's
// narrowing) from which on the quick judge is left out; see solvable().
constexpr int kDenseUndecidedPairs = 260;

// The links placed on a pair whose entry has this room left (its kind while
// solving: 2, 1 or 0). Cheaper than a look-up of the kind's links, and read
// for every pair at every question.
std::int8_t placedOfRoom(int kind) {
    return static_cast<std::int8_t>(kind >= 2 ? 0 : kind <= 0 ? 2 : 2 - kind);
}

}  // namespace

void FeasibilityCheck::prepare(const PuzzleState& state, const SolverState& solver,
                               JobHooks& hooks) {
    BuildPairGraph(state, solver, graph_);
    solver_ = &solver;
    quickBudget_ = solver.knobs.quickJudgeBudget;
    satBuilt_ = false;
    sat_.interrupted = [&state, &hooks]() {
        hooks.letEventsRun();
        return state.CancelRequested == FlagOn;
    };
    exclusions_.clear();
    depthMarks_.clear();
    hasWitness_ = asked_ = false;
    flowAsked_ = 0;
    flowWanted_ = graph_.crossings.size() * 8 <= graph_.pairs.size();
    first_.clear();
    stats_ = FeasibilityStats();
    bounds_.open(graph_.pairs.size());
    entries_.resize(graph_.pairs.size());
    for (size_t p = 0; p < entries_.size(); ++p) entries_[p] = graph_.pairs[p].entry;
    readPlaced(state);
    flowBuilt_ = false;
    smallGraph_ = SmallJudge::fits(graph_);
    smallGaveUp_ = false;
    depth_ = 0;
    quickPositions_ = 0;
    quickDepth_ = -1;
    quickStarted_ = !smallGraph_;
    if (smallGraph_) {
        small_.prepare(graph_);
    } else {
        quick_.prepare(graph_);
        quick_.begin(bounds_);
    }
    repairBuilt_ = false;
}

// Reads the placed links into the least bounds (the most bounds follow the
// exclusions as they come and go). Tells whether the witness keeps to the
// bounds, and in `empty` whether some pair has more links placed than an
// exclusion leaves.
bool FeasibilityCheck::readPosition(const PuzzleState& state, bool& empty) {
    readPlaced(state);
    const std::int8_t* least = bounds_.least.data();
    const std::int8_t* most = bounds_.most.data();
    const int count = static_cast<int>(graph_.pairs.size());
    empty = SomeAbove(least, most, count);
    return hasWitness_ && !SomeAbove(least, witness_.data(), count) &&
           !SomeAbove(witness_.data(), most, count);
}

// The least bounds alone.
void FeasibilityCheck::readPlaced(const PuzzleState& state) {
    const LinkEntry* links = state.SolLinks.data();
    const int* entries = entries_.data();
    std::int8_t* least = bounds_.least.data();
    const int count = static_cast<int>(entries_.size());
    for (int p = 0; p < count; ++p) least[p] = placedOfRoom(links[entries[p]].kind);
}

bool FeasibilityCheck::solvable(const PuzzleState& state) {
    bool empty = false;
    const bool witnessHolds = readPosition(state, empty);
    const bool first = !asked_;
    asked_ = true;
    if (witnessHolds) {
        ++stats_.witnessHits;
        return true;
    }
    // The second link of a pair whose first one failed: nothing to judge.
    if (empty) {
        ++stats_.emptyBounds;
        return false;
    }
    ++stats_.calls;
    // A search that starts with this many undecided pairs is a dense one,
    // beyond what the quick judge settles in its budget: on the dense 24 x 24
    // set it gave up on the first question of 66 of the 95 such searches and
    // settled only 5 alone, so its work there is mostly lost. Leaving it out
    // saves lines 301 to 360 of the set a tenth of their instructions but
    // only a few hundredths of their time, as the thorough judge's work runs
    // slower per instruction. Below 260 it settles too many searches alone, without the
    // thorough judge's setup: a third of those from 200 to 259.
    // Searches of the 16 x 16 set and of ordinary puzzles up to 25 x 25
    // start with fewer than 180.
    if (first && !smallGraph_ && quick_.undecidedPairs() >= kDenseUndecidedPairs) quickBudget_ = 0;
    // Once a question has needed the thorough judge, the puzzle is a hard one
    // and what that judge has learnt makes it the better one for the rest.
    JudgeAnswer answer = quickBudget_ > 0 && !satBuilt_ ? askQuick() : JudgeAnswer::Unknown;
    // Most trials leave the witness on one pair only, and a short ring of
    // changes around that pair often gives a solution with the trial's
    // links. The quick judge goes first where it is asked: its answers
    // shape what it keeps for the next questions.
    if (answer == JudgeAnswer::Unknown && hasWitness_ && !repairBuilt_) {
        repair_.prepare(graph_);  // only for a search that gets this far
        repairBuilt_ = true;
    }
    if (answer == JudgeAnswer::Unknown && hasWitness_ && repair_.repair(bounds_, witness_)) {
        ++stats_.witnessRepairs;
        answer = JudgeAnswer::Solvable;
    }
    // The flow costs more than most quick answers but far less than a
    // thorough one, and it settles what the thorough judge finds hardest:
    // numbers that cannot be met for reasons spread over the whole grid.
    // Where crossings decide, it says no only where the thorough judge
    // would have found that quickly: it is asked on grids with few crossings
    // (packed ones have none), and there, after a trial run, only while at
    // least one question in sixteen is answered by it.
    const bool flowPays = flowWanted_ && (flowAsked_ < 32 || stats_.flowRefuted * 16 >= flowAsked_);
    if (answer == JudgeAnswer::Unknown && flowPays) {
        if (!flowBuilt_) flow_.prepare(graph_);  // only for a search that needs it
        flowBuilt_ = true;
        ++flowAsked_;
        if (!flow_.feasible(bounds_)) {
            ++stats_.flowRefuted;
            answer = JudgeAnswer::Unsolvable;
        }
    }
    if (answer == JudgeAnswer::Unknown) {
        ++stats_.thorough;
        answer = askThorough();
        if (answer == JudgeAnswer::Solvable) witness_ = sat_.model();
    }
    switch (answer) {
        case JudgeAnswer::Solvable:
            ++stats_.solvable;
            hasWitness_ = true;
            if (first) first_ = witness_;
            return true;
        case JudgeAnswer::Unsolvable:
            ++stats_.unsolvable;
            return false;
        case JudgeAnswer::Unknown:
            break;
    }
    ++stats_.unsure;
    return true;
}

// Leaves the witness of a yes in witness_.
JudgeAnswer FeasibilityCheck::askQuick() {
    if (smallGraph_ && !smallGaveUp_) {
        const JudgeAnswer answer = small_.solvable(bounds_, quickBudget_);
        if (answer == JudgeAnswer::Solvable) witness_ = small_.witness();
        if (answer != JudgeAnswer::Unknown) return answer;
        smallGaveUp_ = true;
    }
    if (smallGraph_ && !quickStarted_) {
        quick_.prepare(graph_);
        quick_.begin(bounds_);
        quickStarted_ = true;
        quickDepth_ = depth_;
    }
    const JudgeAnswer answer = quick_.solvable(bounds_, quickBudget_);
    if (answer == JudgeAnswer::Solvable) witness_ = quick_.witness();
    return answer;
}

JudgeAnswer FeasibilityCheck::askThorough() {
    if (!satBuilt_) {
        // Set up only for a search that needs it.
        sat_.build(graph_);
        CandidateOrder(graph_, *solver_, order_);
        sat_.preferOrder(order_);
        sat_.usePairRule();
        satBuilt_ = true;
    }
    return sat_.solve(bounds_);
}

void FeasibilityCheck::remember(int depth) {
    if (depth >= 0) depth_ = depth;
    if (!satBuilt_ && quickStarted_) quick_.remember(depth);
    if (depth < 0) return;
    if (static_cast<int>(depthMarks_.size()) <= depth) depthMarks_.resize(depth + 1);
    depthMarks_[depth] = exclusions_.size();
}

void FeasibilityCheck::restore(int depth) {
    if (depth >= 0) depth_ = depth;
    if (smallGraph_ && quickStarted_ && depth <= quickDepth_) {
        quickPositions_ += quick_.positionsSearched();
        quickStarted_ = false;
    }
    if (!satBuilt_ && quickStarted_) quick_.restore(depth);
    if (depth < 0 || depth >= static_cast<int>(depthMarks_.size())) return;
    const size_t keep = std::min(exclusions_.size(), depthMarks_[depth]);
    if (keep == exclusions_.size()) return;
    exclusions_.resize(keep);
    std::vector<std::int8_t>& most = bounds_.most;
    std::fill(most.begin(), most.end(), 2);
    for (const auto& [p, atMost] : exclusions_) most[p] = std::min(most[p], atMost);
}

void FeasibilityCheck::exclude(const PuzzleState& state, int a, int b, int count) {
    const int entry = solver_->index.pairs.find(state.SolLinks, a, b);
    const int p = entry < 0 ? -1 : graph_.pairOfEntry[entry];
    if (p < 0) return;
    const auto most = static_cast<std::int8_t>(placedOn(state, p) + count - 1);
    exclusions_.push_back({p, most});
    bounds_.most[p] = std::min(bounds_.most[p], most);
    // The quick judge takes the exclusion in with the next question it is
    // asked, together with the next option's links, at the same place on its
    // trail: narrowing for it here would cost as much, and would be wasted
    // whenever the witness answers that question.
}

bool FeasibilityCheck::firstSolution(std::vector<std::array<int, 3>>& links) const {
    links.clear();
    if (first_.empty()) return false;
    for (size_t p = 0; p < first_.size(); ++p) {
        if (first_[p] == 0) continue;
        const PairGraph::Pair& pair = graph_.pairs[p];
        links.push_back(
            {solver_->index.nodes[pair.u].cell, solver_->index.nodes[pair.v].cell, first_[p]});
    }
    return true;
}

std::int8_t FeasibilityCheck::placedOn(const PuzzleState& state, int pair) const {
    return placedOfRoom(state.SolLinks[graph_.pairs[pair].entry].kind);
}

FeasibilityStats FeasibilityCheck::stats() const {
    FeasibilityStats out = stats_;
    // A judge not built in this search still holds the counts of an earlier one.
    if (satBuilt_) {
        out.conflicts = sat_.stats().conflicts;
        out.decisions = sat_.stats().decisions;
        out.walks = sat_.stats().walks;
    }
    out.quickPositions = quickPositions_ + (quickStarted_ ? quick_.positionsSearched() : 0) +
                         (smallGraph_ ? small_.positionsSearched() : 0);
    return out;
}

}  // namespace ketta
