#include "solver/count/solution_count.h"

#include "solver/feasibility/degree_flow.h"
#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/refutations.h"
#include "solver/pair_list.h"

namespace ketta {

namespace {

// Whether the flow over the numbers proves that no link counts meet them all.
bool numbersUnmet(const PairGraph& graph) {
    DegreeFlow flow;
    flow.prepare(graph);
    PairBounds open;
    open.open(graph.pairs.size());
    return !flow.feasible(open);
}

}  // namespace

SolutionCounter::SolutionCounter() = default;

PairGraph GraphOfNumbers(const PuzzleState& state, PuzzleState& scratch, SolverState& solver) {
    scratch.PuzRows = state.PuzRows;
    scratch.PuzCols = state.PuzCols;
    NumberCells(scratch);
    scratch.NumGrid.fill(-1);
    solver.start.numbers.fill(-1);
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) {
            const int number = state.NumGrid(r, c) > 0 ? state.NumGrid(r, c) : -1;
            scratch.NumGrid(r, c) = number;
            solver.start.numbers(r, c) = number;
        }
    BuildPairList(scratch, solver, FlagOff);
    return BuildPairGraph(scratch, solver);
}

CountResult SolutionCounter::count(const PuzzleState& state, int cap, JobHooks& hooks,
                                   long budget) {
    prepare(state);
    return countPrepared(state, cap, hooks, budget);
}

const PairGraph& SolutionCounter::prepare(const PuzzleState& state) {
    graph_ = GraphOfNumbers(state, scratch_, solver_);
    // LinkSat has no notion of a total: two sides that ask for different
    // totals on a crowded grid cost it minutes of contradictions, where the
    // quick proofs the solver starts with see it at once.
    refuted_ = !graph_.need.empty() && RefuteNumbers(scratch_, solver_) != Refutation::None;
    flowAsked_ = false;
    return graph_;
}

CountResult SolutionCounter::countPrepared(const PuzzleState& state, int cap, JobHooks& hooks,
                                           long budget, const std::vector<std::int8_t>* known,
                                           const PairBounds* within) {
    found_.clear();
    CountResult result;
    if (state.CancelRequested == FlagOn) {
        result.decided = false;
        return result;
    }
    if (graph_.need.empty()) return result;  // no node: nothing to solve
    if (refuted_) return result;
    LinkSat sat;
    sat.build(graph_);
    bool stopped = false;
    sat.interrupted = [&]() {
        hooks.letEventsRun();
        // Numbers that no link counts can meet are another such case. The
        // flow over the numbers costs as much as an easy count, so it is
        // asked only once a count has taken a while.
        if (!flowAsked_) {
            flowAsked_ = true;
            refuted_ = numbersUnmet(graph_);
        }
        stopped = refuted_ || state.CancelRequested == FlagOn ||
                  (budget > 0 && sat.stats().conflicts >= budget);
        return stopped;
    };
    PairBounds bounds;
    bounds.open(graph_.pairs.size());
    if (within) bounds = *within;
    if (known) {
        found_.push_back(*known);
        ++result.solutions;
        if (result.solutions < cap) sat.forbid(*known);
    }
    while (result.solutions < cap) {
        const JudgeAnswer answer = sat.solve(bounds);
        if (answer == JudgeAnswer::Unknown) {
            result.decided = refuted_;
            break;
        }
        if (answer == JudgeAnswer::Unsolvable) break;
        found_.push_back(sat.model());
        ++result.solutions;
        if (result.solutions < cap) sat.forbid(sat.model());
    }
    result.conflicts = sat.stats().conflicts;
    return result;
}

// Needs i below found().size(). Pairs without links are left out.
std::vector<CheckLink> SolutionCounter::linksOf(int i) const {
    std::vector<CheckLink> links;
    const std::vector<std::int8_t>& model = found_[i];
    for (size_t p = 0; p < graph_.pairs.size(); ++p)
        if (model[p] > 0)
            links.push_back(
                {cellOfNode(graph_.pairs[p].u), cellOfNode(graph_.pairs[p].v), model[p]});
    return links;
}

CountResult CountSolutions(const PuzzleState& state, int cap, JobHooks& hooks, long budget) {
    SolutionCounter counter;
    return counter.count(state, cap, hooks, budget);
}

}  // namespace ketta
