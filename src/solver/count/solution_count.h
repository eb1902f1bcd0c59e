// How many solutions a puzzle has, up to a cap: two is enough to tell a
// puzzle with one solution from one with several. The count comes from
// LinkSat, which also judges the search's positions: it finds a solution,
// rules that one out, and asks again, so a second solution is never missed.
// Numbers that the solver's quick proofs or the flow over the numbers refute
// count none without LinkSat.
// A budget of LinkSat's contradictions and the user's cancel can end a count
// early; such a count says it is undecided instead of guessing.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "solver/check/solution_check.h"
#include "solver/feasibility/judge.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/solver_state.h"

namespace ketta {

struct CountResult {
    int solutions = 0;    // found, at most the cap
    bool decided = true;  // false: the budget or a cancel ended the count first
    long conflicts = 0;   // contradictions LinkSat met on the way
    bool unique() const { return decided && solutions == 1; }
};

class SolutionCounter {
  public:
    SolutionCounter();

    // Counts the solutions of the numbers in state.NumGrid (above 0 a node,
    // anything else an empty cell) on PuzRows x PuzCols, stopping at cap.
    // budget: contradictions allowed, 0 for no limit. The hooks' events run
    // now and then; CancelRequested ends the count undecided.
    CountResult count(const PuzzleState& state, int cap, JobHooks& hooks, long budget = 0);

    // The same in two steps: the pairs of the numbers first, then the count.
    // known, when given, is a solution of those numbers (links per pair) that
    // counts as the first one found, so that only others are looked for.
    // within, when given, holds every solution (what sound reasoning has
    // already settled); only solutions within it are counted.
    const PairGraph& prepare(const PuzzleState& state);
    CountResult countPrepared(const PuzzleState& state, int cap, JobHooks& hooks, long budget,
                              const std::vector<std::int8_t>* known = nullptr,
                              const PairBounds* within = nullptr);

    // What the last count worked on: the pairs of facing nodes, each node's
    // cell number, and the solutions found, each as links per pair.
    const PairGraph& graph() const { return graph_; }
    int cellOfNode(int node) const { return solver_.index.nodes[node].cell; }
    const std::vector<std::vector<std::int8_t>>& found() const { return found_; }

    // Solution i of the last count as links between cell numbers.
    std::vector<CheckLink> linksOf(int i) const;

  private:
    PuzzleState scratch_;
    SolverState solver_;
    PairGraph graph_;
    std::vector<std::vector<std::int8_t>> found_;
    bool refuted_ = false;    // the numbers prepared are proved to have no solution
    bool flowAsked_ = false;  // whether the flow over the numbers has been asked
};

// The pairs of facing nodes of the numbers in state.NumGrid, built in the
// scratch state and solver (which keep the pair list and node index).
PairGraph GraphOfNumbers(const PuzzleState& state, PuzzleState& scratch, SolverState& solver);

// The count alone, for callers that count once.
CountResult CountSolutions(const PuzzleState& state, int cap, JobHooks& hooks, long budget = 0);

}  // namespace ketta
