#include "solver/feasibility/feasibility.h"

#include <algorithm>
#include <limits>

#include "solver/feasibility/tuning.h"

namespace ketta {

namespace {

constexpr const FeasibilityTuning& kTuning = kFeasibilityTuning;

// The depth of a BoundsCheck started at the search's first position: no
// restore goes back to or above it.
constexpr int kFromStart = std::numeric_limits<int>::min();

// More conflicts than any question gets: the allowances stop growing here.
constexpr long kMostConflicts = 1L << 40;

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
    state_ = &state;
    hooks_ = &hooks;
    entries_.resize(graph_.pairs.size());
    for (size_t p = 0; p < entries_.size(); ++p) entries_[p] = graph_.pairs[p].entry;
    bounds_.open(graph_.pairs.size());
    readAll_ = true;
    readPlaced(state);
    exclusions_.clear();
    depthMarks_.clear();
    depth_ = 0;
    asked_ = hasWitness_ = false;
    first_.clear();
    stats_ = FeasibilityStats();
    // Every judge is set up again when this search first needs it.
    smallJudge_.forget();
    boundsCheck_.forget();
    repair_.forget();
    flow_.forget();
    for (OnDemand<LinkSat>& sat : linkSats_) sat.forget();
    mainSat_ = 0;
    handoverAfter_ = std::min(kMostConflicts, std::max(1L, solver.knobs.freshLinkSatConflicts));
    freshAllowance_ = std::min(kMostConflicts, std::max(1L, solver.knobs.freshLinkSatAllowance));
    droppedPositions_ = 0;
    flowAsked_ = 0;
    budget_ = solver.knobs.judgeBudget;
    lead_ = budget_ <= 0               ? Lead::LinkSat
            : SmallJudge::fits(graph_) ? Lead::SmallJudge
                                       : Lead::BoundsCheck;
    // BoundsCheck's first position is the search's own, reached in bulk.
    if (lead_ == Lead::BoundsCheck) {
        boundsCheck_.get([this](BoundsCheck& judge) { startBoundsCheck(judge); });
        boundsCheckFrom_ = kFromStart;
    }
}

// The placed links, as the least bounds (the most bounds follow the
// exclusions as they come and go).
// The search's trail lists every capacity changed since the last question,
// so only those pairs are read again (a full read at every question was 3 %
// of the dense 24 x 24 lines); a restore takes back the links read at its
// depth, and where it cannot, or without a trail, every pair is read.
void FeasibilityCheck::readPlaced(const PuzzleState& state) {
    const LinkEntry* links = state.SolLinks.data();
    std::int8_t* least = bounds_.least.data();
    const ChangeTrail& trail = solver_->trail;
    if (trail.active && !readAll_ && readKinds_ <= trail.kinds.size()) {
        const int* pairOfEntry = graph_.pairOfEntry.data();
        const int entries = static_cast<int>(graph_.pairOfEntry.size());
        for (size_t i = readKinds_; i < trail.kinds.size(); ++i) {
            const int entry = trail.kinds[i].at;
            const int p = entry < entries ? pairOfEntry[entry] : -1;
            if (p >= 0) least[p] = placedOfRoom(links[entry].kind);
        }
        readKinds_ = trail.kinds.size();
        return;
    }
    const int* entries = entries_.data();
    const int count = static_cast<int>(entries_.size());
    for (int p = 0; p < count; ++p) least[p] = placedOfRoom(links[entries[p]].kind);
    readAll_ = !trail.active;
    readKinds_ = trail.active ? trail.kinds.size() : 0;
}

bool FeasibilityCheck::solvable(const PuzzleState& state) {
    readPlaced(state);
    const bool first = !asked_;
    asked_ = true;
    if (witnessHolds()) {
        ++stats_.witnessHits;
        return true;
    }
    if (boundsEmpty()) {
        ++stats_.emptyBounds;
        return false;
    }
    ++stats_.calls;
    if (first && startsDense()) lead_ = Lead::LinkSat;
    JudgeAnswer answer = JudgeAnswer::Unknown;
    const auto unsettled = [&answer] { return answer == JudgeAnswer::Unknown; };
    if (smallJudgeLeads()) answer = askSmallJudge();
    if (unsettled() && boundsCheckLeads()) answer = askBoundsCheck();
    if (unsettled() && repairWanted()) answer = askRepair();
    if (unsettled() && flowPays()) answer = askFlow();
    if (unsettled()) answer = askLinkSat(first);
    return settle(answer, first);
}

// Counts the judges' answer and keeps its witness. Yes also when the
// question was cancelled, so that the search meets the cancel itself.
bool FeasibilityCheck::settle(JudgeAnswer answer, bool first) {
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

// 1. The last solution found keeps to the bounds.
bool FeasibilityCheck::witnessHolds() const {
    const int count = static_cast<int>(graph_.pairs.size());
    return hasWitness_ && !SomeAbove(bounds_.least.data(), witness_.data(), count) &&
           !SomeAbove(witness_.data(), bounds_.most.data(), count);
}

// 2. The second link of a pair whose first one failed: nothing to judge.
bool FeasibilityCheck::boundsEmpty() const {
    return SomeAbove(bounds_.least.data(), bounds_.most.data(),
                     static_cast<int>(graph_.pairs.size()));
}

// Before the first question: a search whose first position BoundsCheck
// leaves this open is a dense one, where it mostly gives up on the first
// question and its work is lost; LinkSat takes it from the start.
bool FeasibilityCheck::startsDense() const {
    return lead_ == Lead::BoundsCheck &&
           boundsCheck_.judge().undecidedPairs() >= kTuning.denseUndecidedPairs;
}

// 3. On a small graph, until it first gives up in a search: then
// BoundsCheck takes this question and the later ones (1 % of the
// instructions of the 15 x 15 set, against asking SmallJudge first every
// time).
JudgeAnswer FeasibilityCheck::askSmallJudge() {
    SmallJudge& judge = smallJudge_.get([this](SmallJudge& j) { j.prepare(graph_); });
    const JudgeAnswer answer = judge.solvable(bounds_, budget_);
    if (answer == JudgeAnswer::Solvable) witness_ = judge.witness();
    if (answer == JudgeAnswer::Unknown) lead_ = Lead::BoundsCheck;
    return answer;
}

// 4. Wherever it leads; on a small graph it starts from this question.
JudgeAnswer FeasibilityCheck::askBoundsCheck() {
    BoundsCheck& judge = boundsCheck_.get([this](BoundsCheck& j) {
        startBoundsCheck(j);
        boundsCheckFrom_ = depth_;
    });
    const JudgeAnswer answer = judge.solvable(bounds_, budget_);
    if (answer == JudgeAnswer::Solvable) witness_ = judge.witness();
    return answer;
}

void FeasibilityCheck::startBoundsCheck(BoundsCheck& judge) {
    judge.prepare(graph_);
    judge.begin(bounds_);
}

// 5. Most trials leave the witness on one pair only, and a short ring of
// changes around that pair often gives a solution with the trial's links.
// It comes after BoundsCheck where that one is asked: BoundsCheck's answers
// shape what it keeps for the next questions.
JudgeAnswer FeasibilityCheck::askRepair() {
    WitnessRepair& repair = repair_.get([this](WitnessRepair& r) { r.prepare(graph_); });
    if (!repair.repair(bounds_, witness_)) return JudgeAnswer::Unknown;
    ++stats_.witnessRepairs;
    return JudgeAnswer::Solvable;
}

// 6. DegreeFlow costs more than most answers of BoundsCheck but far less
// than one of LinkSat, and it settles what LinkSat finds hardest: numbers
// that cannot be met for reasons spread over the whole grid. Where
// crossings decide, it says no only where LinkSat would have found that
// quickly: it is asked on grids with few crossings, and there,
// after a trial run, only while it answers often enough.
bool FeasibilityCheck::flowPays() const {
    return graph_.crossings.size() * kTuning.pairsPerFlowCrossing <= graph_.pairs.size() &&
           (flowAsked_ < kTuning.flowTrialQuestions ||
            stats_.flowRefuted * kTuning.flowPaysOneIn >= flowAsked_);
}

JudgeAnswer FeasibilityCheck::askFlow() {
    DegreeFlow& flow = flow_.get([this](DegreeFlow& f) { f.prepare(graph_); });
    ++flowAsked_;
    if (flow.feasible(bounds_)) return JudgeAnswer::Unknown;
    ++stats_.flowRefuted;
    return JudgeAnswer::Unsolvable;
}

// 7. Whatever is left. Once a question has needed it, the puzzle is a hard
// one, and what it has learnt makes it the better judge for the rest.
// Now and then, though, what it has learnt leads it astray: on a crowded
// grid one "no" took it minutes where a fresh LinkSat needs a thousand
// conflicts. So once a question has taken freshLinkSatConflicts (the
// search's knobs hold it), a fresh LinkSat is asked the same question from
// within the first one's poll, with an allowance of its own (askFresh); when
// it answers, it judges from then on, otherwise the first one goes on where
// it was. Both are exact, so only the time changes. The first question of a
// search, whose solution a stopped search takes, stays with the first
// LinkSat, so that it is the solution it always was.
JudgeAnswer FeasibilityCheck::askLinkSat(bool first) {
    ++stats_.linkSatCalls;
    lead_ = Lead::LinkSat;
    LinkSat& sat = linkSat(mainSat_);
    freshAnswer_ = JudgeAnswer::Unknown;
    handovers_ = 0;
    nextHandover_ =
        first ? std::numeric_limits<long>::max() : sat.stats().conflicts + handoverAfter_;
    // Later questions are guided by the last solution found: the trial is
    // off it on a pair or two, and a solution near it is found with fewer
    // conflicts (the 3,000 dense random puzzles take 15 % fewer instructions,
    // the dense 24 x 24 set 1 %). The first question stays unguided, so that
    // its solution, which a stopped search takes, is the one it always was.
    const JudgeAnswer answer = sat.solve(bounds_, hasWitness_ ? &witness_ : nullptr);
    if (answer == JudgeAnswer::Unknown && freshAnswer_ != JudgeAnswer::Unknown) {
        LinkSat& fresh = linkSats_[freshSat_].judge();
        if (freshAnswer_ == JudgeAnswer::Solvable) witness_ = fresh.model();
        if (!fresh.pairRule()) ++stats_.ruleFreeAnswers;
        mainSat_ = freshSat_;
        return freshAnswer_;
    }
    // The fresh one lost: the questions of this search are hard for both, and
    // the next handover comes later.
    if (handovers_ > 0)
        handoverAfter_ = std::min(handoverAfter_ * kTuning.handoverRaisedBy, kMostConflicts);
    if (answer == JudgeAnswer::Solvable) witness_ = sat.model();
    return answer;
}

// A fresh LinkSat's turn on the question; true when it answered (or the
// user cancelled), which ends the first one's call. The turns go to two
// fresh ones by turns, the first with the pair rule and the second without:
// the rule changes which way a search runs, and a question one of them is
// lost on for a million conflicts the other often settles in a thousand (of
// two dense random 25 x 25 puzzles whose searches each stuck on one "no" for
// minutes, one is proved in 1,200 conflicts without the rule, the other in
// 40,000 by either). A later turn of the same one on the same question
// carries on with what it learnt, with twice the allowance, after four
// times as many more conflicts of the first one.
bool FeasibilityCheck::askFresh() {
    const int other = (mainSat_ + 1 + handovers_ % 2) % 3;
    freshSat_ = other;
    if (handovers_ < 2) {
        if (handovers_ == 0) ++stats_.linkSatHandovers;
        linkSats_[other].forget();
        freshRule_ = handovers_ == 0;
    }
    LinkSat& fresh = linkSat(other);
    freshLimit_ = fresh.stats().conflicts +
                  std::min(kMostConflicts, freshAllowance_ << std::min(handovers_, 20));
    const JudgeAnswer answer = fresh.solve(bounds_);
    ++handovers_;
    nextHandover_ = linkSats_[mainSat_].judge().stats().conflicts +
                    std::min(kMostConflicts, handoverAfter_ << std::min(2 * handovers_, 20));
    if (answer != JudgeAnswer::Unknown) {
        freshAnswer_ = answer;
        return true;
    }
    return state_->CancelRequested == FlagOn;
}

LinkSat& FeasibilityCheck::linkSat(int slot) {
    return linkSats_[slot].get([this, slot](LinkSat& s) {
        s.build(graph_);
        CandidateOrder(graph_, *solver_, order_);
        s.preferOrder(order_);
        if (slot == mainSat_ || freshRule_) s.usePairRule();
        s.interrupted = [this, slot]() {
            hooks_->letEventsRun();
            if (state_->CancelRequested == FlagOn) return true;
            const long conflicts = linkSats_[slot].judge().stats().conflicts;
            if (slot != mainSat_) return conflicts >= freshLimit_;
            return conflicts >= nextHandover_ && askFresh();
        };
    });
}

void FeasibilityCheck::remember(int depth) {
    if (depth >= 0) depth_ = depth;
    if (boundsCheckFollows()) boundsCheck_.judge().remember(depth);
    if (depth < 0) return;
    if (static_cast<int>(depthMarks_.size()) <= depth) depthMarks_.resize(depth + 1);
    DepthMark& mark = depthMarks_[depth];
    mark.exclusions = exclusions_.size();
    // The placed links as last read, with the trail's changes not read yet:
    // a restore to this depth takes them back instead of a read of every pair.
    mark.placedKept = solver_->trail.active && !readAll_;
    if (mark.placedKept) {
        mark.placed.assign(bounds_.least.begin(), bounds_.least.end());
        mark.readKinds = readKinds_;
    }
}

void FeasibilityCheck::restore(int depth) {
    const bool kept = depth >= 0 && depth < static_cast<int>(depthMarks_.size()) &&
                      depthMarks_[depth].placedKept && solver_->trail.active &&
                      depthMarks_[depth].readKinds <= solver_->trail.kinds.size();
    readAll_ = !kept;
    if (kept) {
        const DepthMark& mark = depthMarks_[depth];
        std::copy(mark.placed.begin(), mark.placed.end(), bounds_.least.begin());
        readKinds_ = mark.readKinds;
    }
    if (depth >= 0) depth_ = depth;
    if (boundsCheck_.built() && depth <= boundsCheckFrom_) {
        droppedPositions_ += boundsCheck_.judge().positionsSearched();
        boundsCheck_.forget();
    }
    if (boundsCheckFollows()) boundsCheck_.judge().restore(depth);
    if (depth < 0 || depth >= static_cast<int>(depthMarks_.size())) return;
    const size_t keep = std::min(exclusions_.size(), depthMarks_[depth].exclusions);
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
    // BoundsCheck takes the exclusion in with the next question it is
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
    for (const OnDemand<LinkSat>& slot : linkSats_) {
        if (!slot.built()) continue;
        const LinkSatStats& sat = slot.judge().stats();
        out.conflicts += sat.conflicts;
        out.decisions += sat.decisions;
        out.walks += sat.walks;
    }
    out.budgetedPositions = droppedPositions_;
    if (boundsCheck_.built()) out.budgetedPositions += boundsCheck_.judge().positionsSearched();
    if (smallJudge_.built()) out.budgetedPositions += smallJudge_.judge().positionsSearched();
    return out;
}

}  // namespace ketta
