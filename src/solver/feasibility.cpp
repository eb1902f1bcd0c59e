/*
 * Tells a search whether its present position can still lead to a solution. solvable tries the
 * cheapest means first: the last solution found, then the quick judge within its budget, then the
 * thorough LinkSat, which is built on first need and replaces the quick judge from then on.
 * prepare must come first; after that, exclude narrows what a pair may take, and remember and
 * restore tie those exclusions to search depths. The vectors per pair share the index of
 * graph_.pairs.
 */
#include "solver/feasibility.h"

#include <algorithm>

#include "solver/bounds_check.h"

namespace ketta {

void FeasibilityCheck::prepare(const PuzzleState& state, const SolverState& solver,
                               JobHooks& hooks) {
    graph_ = BuildPairGraph(state, solver);
    // The pointers are used again when the thorough judge is built, and the callback below holds
    // references, so state, solver and hooks must outlive the questions asked.
    state_ = &state;
    solver_ = &solver;
    quickBudget_ = solver.quickJudgeBudget;
    entries_.clear();
    cells_.clear();
    for (const PairGraph::Pair& pair : graph_.pairs) {
        cells_.push_back({solver.nodes[pair.u].cell, solver.nodes[pair.v].cell});
        entries_.push_back(pair.entry);
    }
    satBuilt_ = false;
    quick_.prepare(state, solver, graph_);
    sat_.interrupted = [&state, &hooks]() {
        hooks.letEventsRun();
        return state.CancelRequested == FlagOn;
    };
    least_.assign(entries_.size(), 0);
    most_.assign(entries_.size(), 2);
    exclusions_.clear();
    depthMarks_.clear();
    // witness_ keeps its old content, but readPosition does not index it while hasWitness_ is
    // false.
    hasWitness_ = asked_ = false;
    first_.clear();
    stats_ = FeasibilityStats();
}

// Reads the placed links into least_ (most_ follows the exclusions as they
// come and go), and tells whether the witness holds them.
bool FeasibilityCheck::readPosition(const PuzzleState& state) {
    bool holds = hasWitness_;
    // The loop runs to the end even when the witness has failed, because least_ must be complete
    // for the thorough judge. Kind 0 gives 2 links, kind 1 gives 1. With 1 placed, a witness of 2
    // holds while most_ is 2 and fails once an exclusion lowers it to 1.
    for (size_t p = 0; p < entries_.size(); ++p) {
        const std::int8_t placed =
            static_cast<std::int8_t>(std::clamp(2 - state.SolLinks[entries_[p]].kind, 0, 2));
        least_[p] = placed;
        holds = holds && placed <= witness_[p] && witness_[p] <= most_[p];
    }
    return holds;
}

bool FeasibilityCheck::solvable(const PuzzleState& state) {
    const bool witnessHolds = readPosition(state);
    // The first question cannot be a witness hit, so first_ is filled only if a judge answers it
    // with Solvable; otherwise it stays empty.
    const bool first = !asked_;
    asked_ = true;
    if (witnessHolds) {
        ++stats_.witnessHits;
        return true;
    }
    ++stats_.calls;
    LinkSat::Answer answer = LinkSat::Answer::Unknown;
    // Once a question has needed the thorough judge, the puzzle is a hard one
    // and what that judge has learnt makes it the better one for the rest.
    const BoundsCheck::Answer quick = quickBudget_ > 0 && !satBuilt_
                                          ? quick_.solvable(state, quickBudget_)
                                          : BoundsCheck::Answer::Unknown;
    switch (quick) {
        case BoundsCheck::Answer::Solvable:
            witness_ = quick_.witness();
            answer = LinkSat::Answer::Solvable;
            break;
        case BoundsCheck::Answer::Unsolvable:
            answer = LinkSat::Answer::Unsolvable;
            break;
        case BoundsCheck::Answer::Unknown:
            ++stats_.thorough;
            answer = askThorough();
            if (answer == LinkSat::Answer::Solvable) witness_ = sat_.model();
            break;
    }
    switch (answer) {
        case LinkSat::Answer::Solvable:
            ++stats_.solvable;
            hasWitness_ = true;
            if (first) first_ = witness_;
            return true;
        // The witness is kept: it does not fit this position, but may fit one the search goes back
        // to.
        case LinkSat::Answer::Unsolvable:
            ++stats_.unsolvable;
            return false;
        case LinkSat::Answer::Unknown:
            break;
    }
    // An unsure answer counts as solvable, so a branch is given up only on a proven Unsolvable.
    ++stats_.unsure;
    return true;
}

LinkSat::Answer FeasibilityCheck::askThorough() {
    if (!satBuilt_) {
        // Set up only for a search that needs it.
        std::vector<LinkSat::Pair> pairs;
        for (const PairGraph::Pair& pair : graph_.pairs) pairs.push_back({pair.u, pair.v});
        sat_.build(graph_.need, pairs, graph_.crossings);
        sat_.preferOrder(CandidateOrder(graph_, *state_, *solver_));
        satBuilt_ = true;
    }
    // Relies on readPosition having filled least_ for this position.
    return sat_.solve(least_, most_);
}

void FeasibilityCheck::remember(int depth) {
    if (!satBuilt_) quick_.remember(depth);
    if (depth < 0) return;
    // Depths skipped by the resize get mark 0, so restoring one of them drops all exclusions.
    if (static_cast<int>(depthMarks_.size()) <= depth) depthMarks_.resize(depth + 1);
    depthMarks_[depth] = exclusions_.size();
}

void FeasibilityCheck::restore(int depth) {
    if (!satBuilt_) quick_.restore(depth);
    if (depth < 0 || depth >= static_cast<int>(depthMarks_.size())) return;
    // A mark left from a deeper branch can exceed the present length, hence the minimum. With mark
    // 5 and 7 exclusions, the last two go.
    const size_t keep = std::min(exclusions_.size(), depthMarks_[depth]);
    if (keep == exclusions_.size()) return;
    exclusions_.resize(keep);
    // A lowered maximum does not tell what it was before, and a pair may have several exclusions,
    // so most_ is rebuilt from 2 with those that remain.
    std::fill(most_.begin(), most_.end(), 2);
    for (const auto& [p, most] : exclusions_) most_[p] = std::min(most_[p], most);
}

void FeasibilityCheck::exclude(const PuzzleState& state, int a, int b, int count) {
    if (!satBuilt_) quick_.exclude(state, a, b, count);
    for (size_t p = 0; p < cells_.size(); ++p) {
        if (!(cells_[p].u == a && cells_[p].v == b) && !(cells_[p].u == b && cells_[p].v == a))
            continue;
        const int placed = std::clamp(2 - state.SolLinks[entries_[p]].kind, 0, 2);
        // Adding count more links is ruled out, so the pair may end at most one short of that: 1
        // placed and count 1 gives 1, 0 placed and count 2 also gives 1.
        const auto most = static_cast<std::int8_t>(placed + count - 1);
        exclusions_.push_back({static_cast<int>(p), most});
        most_[p] = std::min(most_[p], most);
        return;
    }
}

// Clears links even when it returns false.
bool FeasibilityCheck::firstSolution(std::vector<std::array<int, 3>>& links) const {
    links.clear();
    if (first_.empty()) return false;
    for (size_t p = 0; p < first_.size(); ++p)
        if (first_[p] > 0) links.push_back({cells_[p].u, cells_[p].v, first_[p]});
    return true;
}

FeasibilityStats FeasibilityCheck::stats() const {
    FeasibilityStats out = stats_;
    out.conflicts = sat_.stats().conflicts;
    out.decisions = sat_.stats().decisions;
    out.walks = sat_.stats().walks;
    out.quickPositions = quick_.nodes();
    return out;
}

}  // namespace ketta
