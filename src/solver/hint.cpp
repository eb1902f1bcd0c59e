/*
 * Turns the player's position into one hint by setting the puzzle up on a private copy and asking
 * a chain of yes-or-no searches under per-pair link bounds. HintWork owns the copy, the pair
 * graph, LinkSat and one set of bounds that the helpers tighten and loosen. findFault must run
 * first: when it finds nothing wrong, it leaves the player's links as lower bounds and a matching
 * solution in the model, and the later steps rest on both. Those steps try a rule's placement,
 * then a forced link, then a step towards a known solution.
 */
#include "solver/hint.h"

#include <algorithm>
#include <memory>

#include "solver/deduction_rules.h"
#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/feasibility/refutations.h"
#include "solver/hint_text.h"
#include "solver/link_placement.h"
#include "solver/pair_list.h"
#include "solver/solver_state.h"

namespace ketta {

namespace {

// A copy of the puzzle set up as a solve starts, with LinkSat over its
// pairs. Bounds name the links every answer must keep. With hooks, every
// search first lets events run and a cancel request ends them all: each then
// answers "unsolvable" at once, and NextHint throws the result away.
class HintWork {
  public:
    HintWork(const PuzzleState& original, JobHooks* hooks)
        : original_(original), hooks_(hooks), state_(original) {
        PuzzleState& s = state_;
        for (int r = 1; r <= s.PuzRows; ++r)
            for (int c = 1; c <= s.PuzCols; ++c) {
                // Cells without a node get -1 in all three grids. NumGrid drops as links are
                // placed, while solver_.start.numbers keeps the puzzle's numbers for findFault and
                // the hint texts.
                const int number = original.NumGrid(r, c) > 0 ? original.NumGrid(r, c) : -1;
                s.NumGrid(r, c) = s.OrigGrid(r, c) = solver_.start.numbers(r, c) = number;
                // An 'h' or 'v' left from earlier would make the candidate lists treat a link as
                // already lying across this cell.
                s.MarkGrid(r, c) = 0;
            }
        for (auto& list : s.LinkedNbrs) list.clear();
        BuildPairList(s, solver_, FlagOff);
        refuted_ = RefuteNumbers(s, solver_) != Refutation::None;
        RecomputeCandidates(s, solver_);
        graph_ = BuildPairGraph(s, solver_);
        sat_.build(graph_);
        sat_.preferOrder(CandidateOrder(graph_, solver_));
        sat_.usePairRule();
        // The callback holds this object's address, so a HintWork must stay where it was built;
        // NextHint keeps it behind a unique_ptr.
        if (hooks_ != nullptr) sat_.interrupted = [this] { return stopAsked(); };
        bounds_.open(graph_.pairs.size());
    }

    PuzzleState& state() { return state_; }
    SolverState& solver() { return solver_; }
    const IntGrid& numbers() const { return solver_.start.numbers; }
    const PairGraph& graph() const { return graph_; }
    // Shared by every search and indexed like graph().pairs. Whoever changes a bound for a single
    // question has to put it back, or later answers are about a narrower puzzle.
    PairBounds& bounds() { return bounds_; }

    int cellOf(int node) const { return solver_.index.nodes[node].cell; }
    // The pair between cells a and b, or -1 when they do not face each other.
    int pairOf(int a, int b) const {
        // The ends are compared both ways round, since a caller may name a link from either side.
        for (size_t p = 0; p < graph_.pairs.size(); ++p) {
            const int u = cellOf(graph_.pairs[p].u), v = cellOf(graph_.pairs[p].v);
            if ((u == a && v == b) || (u == b && v == a)) return static_cast<int>(p);
        }
        return -1;
    }
    // The quick proofs of the solve driver found the numbers impossible.
    bool refuted() const { return refuted_; }
    // Searches under the current bounds. A no leaves the model of an earlier yes in place, so
    // model() belongs to the last search that succeeded, not to the last one made.
    bool solvable() {
        if (stopAsked()) return false;
        const JudgeAnswer answer = sat_.solve(bounds_);
        // A search that ends without an answer counts as cancelled, so its "no" is not taken for a
        // proof when hooks are in use.
        if (answer == JudgeAnswer::Unknown) cancelled_ = true;
        const bool yes = answer == JudgeAnswer::Solvable;
        if (yes) model_ = sat_.model();
        return yes;
    }
    bool cancelled() const { return cancelled_; }
    // After solvable(): the links of the solution found, per pair.
    const std::vector<std::int8_t>& model() const { return model_; }

  private:
    // Once set, the flag stays on: later calls return at once without running events, even if
    // CancelRequested is turned off again. Without hooks no events run and the request is not
    // read.
    bool stopAsked() {
        if (hooks_ == nullptr || cancelled_) return cancelled_;
        hooks_->letEventsRun();
        cancelled_ = original_.CancelRequested == FlagOn;
        return cancelled_;
    }

    // The caller's state, where a cancel request shows while events run.
    const PuzzleState& original_;
    JobHooks* hooks_;
    bool refuted_ = false;
    bool cancelled_ = false;
    PuzzleState state_;
    SolverState solver_;
    PairGraph graph_;
    LinkSat sat_;
    PairBounds bounds_;
    std::vector<std::int8_t> model_;
};

// Also builds the Solved and Cancelled hints, with 0 for both cells; count and rule keep their
// defaults.
Hint fault(HintKind kind, int a, int b, std::string text) {
    Hint hint;
    hint.kind = kind;
    hint.a = a;
    hint.b = b;
    hint.text = std::move(text);
    return hint;
}

std::string linkName(const PuzzleState& state, int a, int b) {
    return "the link from " + CellName(state, a) + " to " + CellName(state, b);
}

// A node with more link ends than its number, or a player's link that no
// solution can have: alone, or with the links before it.
bool findFault(HintWork& work, const std::vector<CheckLink>& links, std::vector<int>& pairs,
               Hint& out) {
    const PuzzleState& state = work.state();
    const std::vector<int> ends = LinkEndsPerCell(state, links);
    for (int cell = 1; cell <= state.CellCount; ++cell) {
        const int number = work.numbers()(state.rowOf(cell), state.colOf(cell));
        if (number > 0 && ends[cell] > number) {
            out = fault(HintKind::WrongNode, cell, 0,
                        "This node has more links than its number: " +
                            NodeName(state, work.numbers(), cell) + " has " +
                            std::to_string(ends[cell]) + " link ends");
            return true;
        }
    }
    const std::string wrong = "This link cannot be part of a solution";
    for (const CheckLink& link : links) {
        // pairs grows in step with links, so pairs[i] is the graph pair of links[i]; nextHint
        // relies on this after a false return.
        pairs.push_back(work.pairOf(link.a, link.b));
        if (pairs.back() < 0) {
            out = fault(HintKind::WrongLink, link.a, link.b,
                        wrong + ": " + linkName(state, link.a, link.b) + " passes a node");
            return true;
        }
    }
    const std::string none = "This puzzle has no solution";
    // Tested after the overfull nodes and the links without a pair, so those faults are reported
    // first even when the numbers are impossible too.
    if (work.refuted()) {
        out = fault(HintKind::NoSolution, 0, 0, none);
        return true;
    }
    PairBounds& bounds = work.bounds();
    // The links are lower bounds only: a single link placed by the player still allows a solution
    // with a double there. On success these bounds stay set for the rest of the hint.
    for (size_t i = 0; i < links.size(); ++i) bounds.least[pairs[i]] = links[i].count;
    if (work.solvable()) return false;

    // With the player's links lifted, a second failure means that the puzzle itself has no
    // solution, and no link is to blame.
    bounds.open(work.graph().pairs.size());
    if (!work.solvable()) {
        out = fault(HintKind::NoSolution, 0, 0, none);
        return true;
    }
    // Each link is tried by itself, and its bound goes back to 0 before the next one, so a link
    // that is wrong on its own is named before any clash between links.
    for (size_t i = 0; i < links.size(); ++i) {
        bounds.least[pairs[i]] = links[i].count;
        const bool alone = work.solvable();
        bounds.least[pairs[i]] = 0;
        if (!alone) {
            out = fault(HintKind::WrongLink, links[i].a, links[i].b,
                        wrong + ": " + linkName(state, links[i].a, links[i].b));
            return true;
        }
    }
    // Here the bounds pile up. If links 1 and 2 fit together but 1, 2 and 3 do not, link 3 is
    // named, although taking away another one might also help.
    for (size_t i = 0; i < links.size(); ++i) {
        bounds.least[pairs[i]] = links[i].count;
        if (!work.solvable()) {
            out = fault(HintKind::WrongLink, links[i].a, links[i].b,
                        wrong + " with the other links placed so far: " +
                            linkName(state, links[i].a, links[i].b));
            return true;
        }
    }
    return false;  // not reached: the whole set was found unsolvable
}

// Whether every solution that keeps the bounds has at least `count` links on
// pair p.
bool forced(HintWork& work, int p, int count) {
    // Looks for a counterexample with at most count - 1 links. With one link placed and count 2,
    // least and most are both 1, so a failed search proves the double. The old upper bound is then
    // restored for the next question.
    PairBounds& bounds = work.bounds();
    const std::int8_t most = bounds.most[p];
    bounds.most[p] = static_cast<std::int8_t>(count - 1);
    const bool otherwise = work.solvable();
    bounds.most[p] = most;
    return !otherwise;
}

Hint linkHint(int a, int b, int count, std::string rule, std::string reason) {
    Hint hint;
    hint.kind = HintKind::Link;
    hint.a = a;
    hint.b = b;
    hint.count = count;
    hint.rule = std::move(rule);
    // Reads hint.rule, because the parameter rule has been moved from by now.
    hint.text = "Hint: " + reason + " (" + hint.rule + ")";
    return hint;
}

// n is the number of links this placement adds, not the total on the pair; nextHint adds the links
// already placed.
struct FirstPlacement {
    std::string label;
    int a = 0, b = 0, n = 0;
    bool made = false;
};

// The first link the deduction rules place from this position.
FirstPlacement firstRuleStep(HintWork& work) {
    FirstPlacement first;
    SolverState& solver = work.solver();
    // The pass may go on placing links after the first, so the state no longer shows the position
    // before the hint once it returns. Only the first call is kept.
    solver.knobs.trace = [&first](const std::string& label, int a, int b, int n) {
        if (first.made) return;
        first = {label, a, b, n, true};
    };
    solver.SolveProgress = 0;
    DeductionPass(work.state(), solver);
    // The callback refers to the local variable first, so it must not outlive this function.
    solver.knobs.trace = nullptr;
    return first;
}

// One more link on the first pair where the solution has more than the player.
bool stepTowards(HintWork& work, const std::vector<std::int8_t>& solution,
                 const std::vector<std::int8_t>& placed, Hint& out, bool stored) {
    const PuzzleState& state = work.state();
    for (size_t p = 0; p < solution.size(); ++p) {
        // Adds one link at a time: where the solution has 2 and the player 0, the hint asks for 1.
        if (solution[p] <= placed[p]) continue;
        const int a = work.cellOf(work.graph().pairs[p].u);
        const int b = work.cellOf(work.graph().pairs[p].v);
        const std::string whose = stored ? "the puzzle's solution" : "a solution";
        out = linkHint(a, b, placed[p] + 1, SolutionRule,
                       "no simple rule gives the next step, and the links can still be "
                       "completed in more than one way; " +
                           whose + " has " + linkName(state, a, b));
        return true;
    }
    return false;
}

}  // namespace

std::vector<CheckLink> PlayerLinks(const PuzzleState& state) {
    std::vector<CheckLink> links;
    // Looks only right and down from each cell, so a link is listed once, from its left or upper
    // end.
    for (int a = 1; a <= state.CellCount; ++a) {
        const int row = state.RowOf[a], col = state.ColOf[a];
        for (int c = col + 1; c <= state.PuzCols; ++c) {
            const int b = state.CellNum(row, c);
            if (state.UserLinks(a, b) > 0) links.push_back({a, b, state.UserLinks(a, b)});
        }
        for (int r = row + 1; r <= state.PuzRows; ++r) {
            const int b = state.CellNum(r, col);
            if (state.UserLinks(a, b) > 0) links.push_back({a, b, state.UserLinks(a, b)});
        }
    }
    std::sort(links.begin(), links.end(), [](const CheckLink& x, const CheckLink& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    return links;
}

namespace {

Hint nextHint(const PuzzleState& original, HintWork* work) {
    PuzzleState& state = work->state();
    if (work->solver().index.nodes.empty())
        return fault(HintKind::NoSolution, 0, 0, "This puzzle has no solution");

    const std::vector<CheckLink> links = PlayerLinks(original);
    std::vector<int> pairs;
    Hint hint;
    if (findFault(*work, links, pairs, hint)) return hint;
    // Copied now, because each later search that succeeds overwrites the model.
    const std::vector<std::int8_t> witness = work->model();

    std::vector<std::int8_t> placed(work->graph().pairs.size(), 0);
    for (size_t i = 0; i < links.size(); ++i) {
        placed[pairs[i]] = static_cast<std::int8_t>(links[i].count);
        PlaceLinks(state, work->solver(), "player's link", links[i].a, links[i].b, links[i].count);
    }
    // PlaceLinks lowers a pair's capacity after refreshing the lists, so the last link's pair
    // would still show its old capacity to the rules.
    RecomputeCandidates(state, work->solver());
    OpenNodeEntry head;
    if (!OpenNodeHead(state, work->solver(), head))
        return fault(HintKind::Solved, 0, 0, "All links are in place: the puzzle is solved");

    // The rules see the position before their pass; keep it for the words.
    const IntGrid remaining = state.NumGrid;
    const MarginGrid<CandList> candidates = state.CandGrid;
    const FirstPlacement first = firstRuleStep(*work);
    if (first.made) {
        const int p = work->pairOf(first.a, first.b);
        // With one link placed and a rule adding one, count is 2. A total above 2 or a pair
        // missing from the graph drops the rule's step, and forced() must confirm the rest.
        const int count = p < 0 ? 0 : placed[p] + first.n;
        if (p >= 0 && count <= 2 && forced(*work, p, count)) {
            const RuleView view{state, work->numbers(), remaining,
                                candidates(state.rowOf(first.a), state.colOf(first.a)), placed[p]};
            return linkHint(first.a, first.b, count, first.label,
                            RuleReason(view, first.label, first.a, first.b, first.n));
        }
    }

    // Only pairs where the solution found has more links can be forced.
    for (size_t p = 0; p < placed.size(); ++p) {
        // Where the witness has no more links than the player, it is itself the counterexample, so
        // no search is spent on that pair.
        if (witness[p] <= placed[p] || !forced(*work, static_cast<int>(p), placed[p] + 1)) continue;
        const int a = work->cellOf(work->graph().pairs[p].u);
        const int b = work->cellOf(work->graph().pairs[p].v);
        return linkHint(a, b, placed[p] + 1, CompletenessRule,
                        "no simple rule gives the next step, but every solution has " +
                            linkName(state, a, b) + (placed[p] == 0 ? "" : " as a double link"));
    }

    std::vector<std::int8_t> stored(placed.size(), 0);
    bool storedFits = !original.SolLinks.empty();
    // Read from the original, since the copy's SolLinks holds the pair capacities that placements
    // lower.
    for (const LinkEntry& entry : original.SolLinks) {
        if (entry.kind == KindNone) continue;
        const int p = work->pairOf(entry.a, entry.b);
        if (p < 0) {
            storedFits = false;
            break;
        }
        stored[p] = static_cast<std::int8_t>(entry.kind == KindDouble ? 2 : 1);
    }
    // One pair where the player has more links than the stored solution rules it out; the witness,
    // which contains the player's links, then takes its place.
    for (size_t p = 0; p < placed.size() && storedFits; ++p) storedFits = placed[p] <= stored[p];
    if (storedFits && stepTowards(*work, stored, placed, hint, true)) return hint;
    if (stepTowards(*work, witness, placed, hint, false)) return hint;
    return fault(HintKind::Solved, 0, 0, "All links are in place: the puzzle is solved");
}

}  // namespace

// The work is far too big for the stack.
Hint NextHint(const PuzzleState& state) {
    auto work = std::make_unique<HintWork>(state, nullptr);
    return nextHint(state, work.get());
}

Hint NextHint(const PuzzleState& state, JobHooks& hooks) {
    auto work = std::make_unique<HintWork>(state, &hooks);
    // Cancelling does not leave nextHint early: its remaining searches fail at once and it runs on
    // to some hint, which is dropped below.
    const Hint hint = nextHint(state, work.get());
    // A search stopped half way may have said anything.
    if (work->cancelled()) return fault(HintKind::Cancelled, 0, 0, "Hint cancelled");
    return hint;
}

}  // namespace ketta
