#include "solver/solve_driver.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <memory>
#include <utility>

#include "puzzle/num_text.h"
#include "solver/deduction_rules.h"
#include "solver/feasibility/feasibility.h"
#include "solver/feasibility/refutations.h"
#include "solver/link_placement.h"
#include "solver/pair_list.h"
#include "solver/snapshots.h"

namespace ketta {

namespace {

// Only indexed nodes ever hold a number above 0: other cells start below 0
// and a placement only lowers a count.
int openNodeCount(const PuzzleState& state, const SolverState& solver) {
    int count = 0;
    for (const SolverNode& node : solver.index.nodes)
        if (state.NumGrid(node.row, node.col) > 0) ++count;
    return count;
}

bool cancelled(const PuzzleState& state) {
    return state.CancelRequested == FlagOn;
}

std::string searchLabel(const SolverState& solver, int me, int neighbour) {
    if (!solver.knobs.trace) return {};
    return "connected" + PaddedNumText(me) + " with" + PaddedNumText(neighbour);
}

int groupOf(std::vector<int>& up, int node) {
    while (up[node] != node) node = up[node] = up[up[node]];
    return node;
}

// SolutionIsValid for a solve that built the pair list from the start
// numbers (start.builtPairList): the same verdict, read pair by pair from the
// nodes' neighbours and first entries. Every pair then joins two nodes above
// 0 with no node between, and only its first entry carries links, unless
// something other than a placement wrote a later one: then the full check.
bool endIsValid(const PuzzleState& state, SolverState& solver) {
    if (!solver.start.builtPairList) return SolutionIsValid(state, solver);
    const LinkEntry* links = state.SolLinks.data();
    int all = 0;
    for (const LinkEntry& entry : state.SolLinks) all += LinksOfKind(entry.kind);
    const int count = static_cast<int>(solver.index.nodes.size());
    std::vector<int>& ends = solver.endCheck.nodeEnds;
    std::vector<int>& up = solver.endCheck.groups;
    ends.assign(static_cast<size_t>(count), 0);
    up.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) up[i] = i;
    const SolverNode* nodes = solver.index.nodes.data();
    const std::array<int, 4>* around = solver.index.cellStopper.data();
    int first = 0;
    for (int i = 0; i < count; ++i) {
        const SolverNode& node = nodes[i];
        for (const int d : {DirRight, DirDown}) {
            const int entry = node.pairEntry[d];
            if (entry < 0) continue;
            const int n = LinksOfKind(links[entry].kind);
            if (n == 0) continue;
            first += n;
            const int j = node.nbr[d];
            ends[i] += n;
            ends[j] += n;
            // A row pair crosses the column pair through a cell it passes
            // when that one has links too.
            if (d == DirRight)
                for (int cell = node.cell + 1; cell < nodes[j].cell; ++cell) {
                    const int above = around[cell][DirUp];
                    const int across = above < 0 ? -1 : nodes[above].pairEntry[DirDown];
                    if (across >= 0 && LinksOfKind(links[across].kind) > 0) return false;
                }
            const int gi = groupOf(up, i), gj = groupOf(up, j);
            if (gi != gj) up[gi] = gj;
        }
    }
    if (first != all) return SolutionIsValid(state, solver);
    const int* numbers = solver.start.numbers.data();
    int group = -1;
    for (int i = 0; i < count; ++i) {
        const int number = numbers[nodes[i].flat];
        if (number <= 0) continue;
        if (ends[i] != number) return false;
        const int g = groupOf(up, i);
        if (group < 0) group = g;
        if (g != group) return false;
    }
    return true;
}

// What a trial left behind. Refuted: the trial itself could not be completed;
// Dead: the rules after it met a position that cannot be.
enum class Outcome { Alive, Refuted, Dead, Solved, Cancelled };

// Runs the rules after a trial placement until they place nothing, and judges
// the position. head receives the new head of the open-node list when alive.
// The trial has passed the feasibility check, and the rules only place links
// that every solution has, so no group can be closed off on the way.
Outcome propagate(PuzzleState& state, SolverState& solver, int& failed, OpenNodeEntry& head,
                  JobHooks& hooks) {
    for (;;) {
        hooks.letEventsRun();
        if (cancelled(state)) return Outcome::Cancelled;
        solver.SolveProgress = 0;
        DeductionPass(state, solver);
        if (solver.position.dead) {
            failed = 1;
            return Outcome::Dead;
        }
        if (solver.SolveProgress != 0) continue;
        failed = 0;
        hooks.letEventsRun();
        if (!OpenNodeHead(state, solver, head)) {
            if (endIsValid(state, solver)) {
                failed = 0;
                return Outcome::Solved;
            }
            failed = 1;
            return Outcome::Dead;
        }
        // An open node without candidates can never be completed.
        return head.candidates != 0 ? Outcome::Alive : Outcome::Dead;
    }
}

// The working state for the numbers in NumGrid, before the first deduction
// pass: no marks, no linked neighbours, the pair list and the candidates.
void startWorkingState(PuzzleState& state, SolverState& solver) {
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) state.MarkGrid(r, c) = 0;
    // The solver links cells of the puzzle only, and reads no others.
    for (int cell = 0; cell <= state.CellCount; ++cell) state.LinkedNbrs[cell].clear();
    solver.position.dead = false;
    BuildPairList(state, solver, FlagOff);
    // No crossing marks and no links yet: the lists just built are those a
    // recomputation would give.
    solver.recompute.allDirty = false;
}

// Starts over from the numbers and places the links of a known solution: what
// a search stopped by its trial limit ends with.
bool placeKnownSolution(PuzzleState& state, SolverState& solver,
                        const FeasibilityCheck& feasibility) {
    std::vector<std::array<int, 3>> links;
    if (state.CancelRequested == FlagOn || !feasibility.firstSolution(links)) return false;
    solver.SnapDepth = 0;
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) state.NumGrid(r, c) = solver.start.numbers(r, c);
    startWorkingState(state, solver);
    for (const auto& [a, b, count] : links)
        PlaceLinks(state, solver, searchLabel(solver, a, b), a, b, count);
    return !solver.position.dead && openNodeCount(state, solver) == 0 &&
           SolutionIsValid(state, solver);
}

// start.numbers becomes NumGrid over the puzzle (or -1 there, when copy is
// false) and -1 wherever else the last solve wrote, row by row: a small
// puzzle does not pay for wiping the whole grid.
void resetStartNumbers(const PuzzleState& state, SolverState& solver, bool copy) {
    const int puzRows = std::min(MaxRows, state.PuzRows),
              puzCols = std::min(MaxCols, state.PuzCols);
    const int rows = std::min(MaxRows, std::max(solver.start.rows, puzRows));
    const int cols = std::min(MaxCols, std::max(solver.start.cols, puzCols));
    for (int r = 1; r <= rows; ++r) {
        int* to = &solver.start.numbers(r, 1);
        const int copied = copy && r <= puzRows ? std::max(0, puzCols) : 0;
        if (copied > 0) std::copy_n(&state.NumGrid(r, 1), copied, to);
        if (cols > copied) std::fill(to + copied, to + cols, -1);
    }
    solver.start.rows = state.PuzRows;
    solver.start.cols = state.PuzCols;
}

// The numbers the solve began with, read back from the position: what each
// node still needs plus the links already placed at it. Only the first entry
// of a pair ever carries links, so every entry can be counted.
void recoverStartNumbers(const PuzzleState& state, SolverState& solver) {
    resetStartNumbers(state, solver, false);
    for (const SolverNode& node : solver.index.nodes)
        solver.start.numbers(node.row, node.col) = state.NumGrid(node.row, node.col);
    for (const LinkEntry& entry : state.SolLinks) {
        const int placed = 2 - entry.kind;
        if (placed <= 0 || entry.kind < 0) continue;
        for (int cell : {entry.a, entry.b})
            if (cell >= 1 && cell <= state.CellCount && solver.index.nodeOfCell[cell] >= 0)
                solver.start.numbers(state.rowOf(cell), state.colOf(cell)) += placed;
    }
}

}  // namespace

bool SolutionIsValid(const PuzzleState& state, SolverState& solver) {
    // The start numbers are above 0 on indexed nodes only: the pair list was
    // built from them, or they were read back at the nodes.
    return solver.endCheck.solution.solves(state, solver.start.numbers, state.SolLinks,
                                           solver.index.nodeCells);
}

namespace {

// startKnown: start.numbers already holds the numbers the position began
// from, as SolvePuzzle set them; otherwise they are read back.
void search(PuzzleState& state, SolverState& solver, int& failed, JobHooks& hooks,
            bool startKnown) {
    failed = 0;
    for (DecisionEntry& decision : solver.decisions)
        solver.search.spareOptions.push_back(std::move(decision.entry.options));
    solver.decisions.clear();
    solver.stats.propagationDeaths = 0;
    if (!startKnown) recoverStartNumbers(state, solver);
    if (!solver.search.feasibility)
        solver.search.feasibility = std::make_unique<FeasibilityCheck>();
    FeasibilityCheck& feasibility = *solver.search.feasibility;
    feasibility.prepare(state, solver, hooks);
    // Keeps the counts of the work done whichever way the search ends.
    struct KeepStats {
        SolverState& solver;
        const FeasibilityCheck& check;
        ~KeepStats() { solver.stats.feasibility = check.stats(); }
    } keepStats{solver, feasibility};
    if (solver.position.dead || !feasibility.solvable(state)) {
        failed = 1;
        return;
    }
    // The snapshots are places in the trail of changes, kept while this
    // search runs.
    struct KeepTrail {
        ChangeTrail& trail;
        ~KeepTrail() { trail.stop(); }
    } keepTrail{solver.trail};
    solver.trail.start(solver.index.nodes.size());
    // Its options keep their room from one search to the next.
    OpenNodeEntry& entry = solver.search.head;
    // takeHead: a new decision on the head of the open-node list; headKnown:
    // the propagation that left it there has just taken it into entry.
    bool takeHead = true, headKnown = false;
    long trials = 0;
    for (;;) {
        if (takeHead) {
            hooks.letEventsRun();
            if (!headKnown && !OpenNodeHead(state, solver, entry)) {
                failed = 1;
                return;
            }
        }
        if (cancelled(state)) {
            failed = 1;
            return;
        }
        if (solver.knobs.trialLimit > 0 && ++trials > solver.knobs.trialLimit) {
            failed = placeKnownSolution(state, solver, feasibility) ? 0 : 1;
            return;
        }
        Outcome outcome = Outcome::Refuted;
        if (!entry.options.empty()) {
            const NodeOption first = entry.options.front();
            if (entry.options.size() > 1) {
                ++solver.SnapDepth;
                PushSnapshot(state, solver);
                feasibility.remember(solver.SnapDepth);
                // The untried options go into a list an earlier decision
                // point left behind, so that no decision takes new memory.
                DecisionEntry decision;
                if (!solver.search.spareOptions.empty()) {
                    decision.entry.options = std::move(solver.search.spareOptions.back());
                    solver.search.spareOptions.pop_back();
                }
                decision.depth = solver.SnapDepth;
                decision.tried = first;
                decision.entry.remaining = entry.remaining;
                decision.entry.candidates = entry.candidates;
                decision.entry.row = entry.row;
                decision.entry.col = entry.col;
                decision.entry.cell = entry.cell;
                // Room for every option a node can have: two per direction.
                decision.entry.options.reserve(8);
                decision.entry.options.assign(entry.options.begin() + 1, entry.options.end());
                solver.decisions.push_back(std::move(decision));
            }
            const int me = entry.cell;
            // The next lists read are those of the rules' turns.
            PlaceLinksInPass(state, solver, searchLabel(solver, me, first.cell), me, first.cell,
                             first.count);
            // A trial that cannot be completed is given up before the rules
            // spend any work on it.
            if (solver.position.dead || !feasibility.solvable(state))
                failed = 1;
            else
                outcome = propagate(state, solver, failed, entry, hooks);
        }
        if (outcome == Outcome::Cancelled) {
            CatchUpLists(state, solver);
            failed = 1;
            return;
        }
        if (outcome == Outcome::Solved) return;
        if (outcome == Outcome::Alive) {
            takeHead = headKnown = true;
            continue;
        }
        // The check found the trial completable, and every link the rules
        // place is one that every solution has, so the rules never lead such
        // a position to a dead end. That holds in their blind spot too (a
        // pair filled a moment before still listed as a candidate): a rule
        // that acts on such a pair acts only where the real candidates could
        // not meet the node's number anyway. Hence a failed option really has
        // no solution below it, and the search, in its order, reaches the
        // first solution there is.
        assert(outcome != Outcome::Dead);
        if (outcome == Outcome::Dead) ++solver.stats.propagationDeaths;
        // Back up to the newest decision point.
        if (solver.decisions.empty()) {
            CatchUpLists(state, solver);
            return;
        }
        DecisionEntry decision = std::move(solver.decisions.back());
        solver.decisions.pop_back();
        solver.SnapDepth = decision.depth;
        RestoreSnapshot(state, solver, solver.SnapStack[solver.SnapDepth]);
        feasibility.restore(solver.SnapDepth);
        // Everything below the option tried there has failed, so no solution
        // of this position has its links.
        feasibility.exclude(state, decision.entry.cell, decision.tried.cell, decision.tried.count);
        std::swap(entry, decision.entry);
        solver.search.spareOptions.push_back(std::move(decision.entry.options));
        takeHead = headKnown = false;
    }
}

}  // namespace

void SearchSolution(PuzzleState& state, SolverState& solver, int& failed, JobHooks& hooks) {
    solver.start.builtPairList = false;
    search(state, solver, failed, hooks, false);
}

void SolvePuzzle(PuzzleState& state, SolverState& solver, int& limit, int& failed,
                 JobHooks& hooks) {
    // A solve that needs no search leaves no counts of an earlier one behind.
    solver.stats.feasibility = FeasibilityStats();
    resetStartNumbers(state, solver, true);
    startWorkingState(state, solver);
    solver.start.builtPairList = true;
    if (RefuteNumbers(state, solver) != Refutation::None) {
        hooks.setBusyPointer(false);
        failed = 1;
        return;
    }

    do {
        hooks.letEventsRun();
        if (cancelled(state)) {
            failed = 1;
            return;
        }
        solver.SolveProgress = 0;
        DeductionPass(state, solver);
    } while (solver.SolveProgress != 0 && !solver.position.dead);

    solver.SnapDepth = 0;
    const int open = solver.position.dead ? 0 : openNodeCount(state, solver);
    // The rules are forced deductions, so a dead or invalid end of theirs
    // means the puzzle has no solution; the search checks its own end.
    if (open == 0 && (solver.position.dead || !endIsValid(state, solver))) {
        hooks.setBusyPointer(false);
        failed = 1;
        return;
    }
    if (open > 0) {
        if (open > limit && limit > 0) {
            failed = 1;
            return;
        }
        int result = 0;
        search(state, solver, result, hooks, true);
        if (result != 0 || openNodeCount(state, solver) > 0) {
            hooks.setBusyPointer(false);
            failed = 1;
            return;
        }
    }
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            state.NumGrid(r, c) = -1;
            if (state.OrigGrid(r, c) > 0) state.NumGrid(r, c) = state.OrigGrid(r, c);
        }
    }
    hooks.redrawBoard();
    failed = 0;
    hooks.setBusyPointer(false);
}

}  // namespace ketta
