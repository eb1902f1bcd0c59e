#include "generator/unique.h"

#include <cstdint>
#include <vector>

#include "generator/generator.h"
#include "generator/grow.h"
#include "solver/count/solution_count.h"
#include "solver/pair_list.h"

namespace ketta {

namespace {

int& numberOf(PuzzleState& state, int cell) {
    return state.NumGrid(state.RowOf[cell], state.ColOf[cell]);
}

bool crossesUsed(const PairGraph& graph, const std::vector<std::int8_t>& links, int pair) {
    for (const auto& [p, q] : graph.crossings)
        if ((p == pair && links[q] > 0) || (q == pair && links[p] > 0)) return true;
    return false;
}

// For each solution found besides the first, changes one pair where it and
// the first differ, so that the first, changed the same way, is a solution
// of the new numbers and the others are not. Returns the changed first
// solution; empty when not one pair could change.
std::vector<std::int8_t> changePairs(PuzzleState& state, const SolutionCounter& counter,
                                     Random& random) {
    const PairGraph& graph = counter.graph();
    std::vector<std::int8_t> first = counter.found()[0];
    std::vector<std::uint8_t> changed(graph.pairs.size(), 0);
    bool any = false;
    struct Change {
        int pair, to;
    };
    std::vector<Change> changes;
    for (size_t other = 1; other < counter.found().size(); ++other) {
        const std::vector<std::int8_t>& second = counter.found()[other];
        changes.clear();
        bool done = false;
        for (size_t i = 0; i < graph.pairs.size() && !done; ++i) {
            const int p = static_cast<int>(i);
            if (first[p] == second[p]) continue;
            done = changed[p] != 0;  // an earlier change ruled this one out too
            const int a = counter.cellOfNode(graph.pairs[p].u);
            const int b = counter.cellOfNode(graph.pairs[p].v);
            const bool roomForMore = numberOf(state, a) < 8 && numberOf(state, b) < 8;
            if (first[p] == 2)
                changes.push_back({p, 1});
            else if (roomForMore && (first[p] == 1 || !crossesUsed(graph, first, p)))
                changes.push_back({p, first[p] + 1});
        }
        if (done || changes.empty()) continue;
        const Change change = changes[random.below(static_cast<int>(changes.size()))];
        const int delta = change.to - first[change.pair];
        for (int node : {graph.pairs[change.pair].u, graph.pairs[change.pair].v}) {
            const int cell = counter.cellOfNode(node);
            numberOf(state, cell) += delta;
            state.OrigGrid(state.RowOf[cell], state.ColOf[cell]) += delta;
        }
        first[change.pair] = static_cast<std::int8_t>(change.to);
        changed[change.pair] = 1;
        any = true;
    }
    if (!any) first.clear();
    return first;
}

void storeSolution(PuzzleState& state, const PairGraph& graph,
                   const std::vector<std::int8_t>& links) {
    BuildPairList(state, FlagOff);
    for (size_t p = 0; p < graph.pairs.size(); ++p)
        state.SolLinks[graph.pairs[p].entry].kind = KindNone - links[p];
}

bool wanted(GradeLevel level, const UniqueOptions& options) {
    return options.grade == GradeLevel::None || level == options.grade;
}

}  // namespace

int CreateUniquePuzzle(PuzzleState& state, Random& random, JobHooks& hooks,
                       const UniqueOptions& options, UniqueStats* stats) {
    UniqueStats local;
    UniqueStats& s = stats ? *stats : local;
    state.JobBusy = FlagOn;
    state.CancelRequested = FlagOff;
    PrepareEmptyGrid(state);
    hooks.newEmptyGrid();

    GrowState grow;
    SolutionCounter counter;
    for (int tree = 0; tree < options.maxTrees; ++tree) {
        hooks.letEventsRun();
        hooks.setBusyPointer(true);
        if (state.CancelRequested == FlagOn) break;
        if (!GrowPuzzle(state, grow, random, hooks)) break;
        ++s.trees;
        std::vector<std::int8_t> known;  // a solution of the numbers, when one is known
        bool kept = false;
        for (int change = 0;; ++change) {
            const PairGraph& graph = counter.prepare(state);
            // The reasoning that finishes easy and medium puzzles is much
            // cheaper than a count, and proves on its own that the solution
            // is the only one.
            GradeResult grade = GradePuzzle(graph, GradeLevel::Medium);
            if (!grade.links.empty()) {
                if (!wanted(grade.level, options)) break;
                s.grade = grade;
                storeSolution(state, graph, grade.links);
                kept = true;
                break;
            }
            const CountResult result =
                counter.countPrepared(state, options.countCap, hooks, options.countBudget,
                                      known.empty() ? nullptr : &known);
            ++s.counts;
            if (!result.decided || result.solutions == 0) break;
            if (result.solutions == 1) {
                grade = GradePuzzle(graph);
                if (!wanted(grade.level, options)) break;
                s.grade = grade;
                storeSolution(state, graph, counter.found()[0]);
                kept = true;
                break;
            }
            if (change == options.maxChanges) break;
            known = changePairs(state, counter, random);
            if (known.empty()) break;
            ++s.changes;
        }
        if (!kept) continue;
        for (int r = 1; r <= state.PuzRows; ++r)
            for (int c = 1; c <= state.PuzCols; ++c)
                if (state.OrigGrid(r, c) > 0) state.OrigGrid(r, c) = -1;
        hooks.redrawBoard();
        return 0;
    }
    state.JobBusy = FlagOff;
    return 1;
}

}  // namespace ketta
