#include "generator/unique.h"

#include <cstdint>
#include <vector>

#include "generator/generator.h"
#include "generator/grow.h"
#include "solver/count/solution_count.h"
#include "solver/pair_list.h"

namespace ketta {

namespace {

// Which way a change should lean: double links make a puzzle easier to
// solve, single links harder.
enum class Lean { Either, Doubles, Singles };

struct Change {
    int pair = 0;
    int to = 0;  // the pair's new count in the solution
};

class Changer {
  public:
    Changer(PuzzleState& state, const SolutionCounter& counter, Random& random)
        : state_(state), counter_(counter), graph_(counter.graph()), random_(random) {}

    // Changes one pair of the solution among those `among` accepts. Returns
    // false when none can change.
    template <typename Among>
    bool change(std::vector<std::int8_t>& solution, Lean lean, Among among) {
        changes_.clear();
        for (size_t i = 0; i < graph_.pairs.size(); ++i) {
            const int p = static_cast<int>(i);
            if (!among(p)) continue;
            if (solution[p] == 2)
                changes_.push_back({p, 1});
            else if (roomForMore(p) && (solution[p] == 1 || !crossesUsed(solution, p)))
                changes_.push_back({p, solution[p] + 1});
        }
        if (lean != Lean::Either) {
            liked_.clear();
            for (const Change& c : changes_)
                if ((lean == Lean::Doubles) == (c.to == 2)) liked_.push_back(c);
            if (!liked_.empty()) changes_.swap(liked_);
        }
        if (changes_.empty()) return false;
        apply(solution, changes_[random_.below(static_cast<int>(changes_.size()))]);
        return true;
    }

  private:
    int& numberOf(int node) {
        const int cell = counter_.cellOfNode(node);
        return state_.NumGrid(state_.RowOf[cell], state_.ColOf[cell]);
    }
    bool roomForMore(int p) {
        return numberOf(graph_.pairs[p].u) < 8 && numberOf(graph_.pairs[p].v) < 8;
    }
    bool crossesUsed(const std::vector<std::int8_t>& links, int pair) const {
        for (const auto& [p, q] : graph_.crossings)
            if ((p == pair && links[q] > 0) || (q == pair && links[p] > 0)) return true;
        return false;
    }
    // The solution changed this way is a solution of the changed numbers.
    void apply(std::vector<std::int8_t>& solution, const Change& change) {
        const int delta = change.to - solution[change.pair];
        for (int node : {graph_.pairs[change.pair].u, graph_.pairs[change.pair].v}) {
            numberOf(node) += delta;
            const int cell = counter_.cellOfNode(node);
            state_.OrigGrid(state_.RowOf[cell], state_.ColOf[cell]) += delta;
        }
        solution[change.pair] = static_cast<std::int8_t>(change.to);
    }

    PuzzleState& state_;
    const SolutionCounter& counter_;
    const PairGraph& graph_;
    Random& random_;
    std::vector<Change> changes_, liked_;
};

void storeSolution(PuzzleState& state, const PairGraph& graph,
                   const std::vector<std::int8_t>& links) {
    BuildPairList(state, FlagOff);
    for (size_t p = 0; p < graph.pairs.size(); ++p)
        state.SolLinks[graph.pairs[p].entry].kind = KindNone - links[p];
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

    const GradeLevel goal = options.grade;
    GrowState grow;
    SolutionCounter counter;
    for (int tree = 0; tree < options.maxTrees; ++tree) {
        hooks.letEventsRun();
        hooks.setBusyPointer(true);
        if (state.CancelRequested == FlagOn) break;
        if (!GrowPuzzle(state, grow, random, hooks)) break;
        ++s.trees;
        std::vector<std::int8_t> known;  // a solution of the numbers, once one is known
        for (int change = 0; change <= options.maxChanges; ++change) {
            const PairGraph& graph = counter.prepare(state);
            // The reasoning that finishes puzzles up to the joining rung is much
            // cheaper than a count and proves on its own that the solution
            // is the only one; where it stalls, it has still settled much
            // that the count need not look at again.
            GradeResult grade = GradePuzzle(graph, GradeLevel::Joining);
            std::vector<std::int8_t> unique = grade.links;
            if (unique.empty()) {
                const CountResult result =
                    counter.countPrepared(state, 2, hooks, options.countBudget,
                                          known.empty() ? nullptr : &known, &grade.left);
                ++s.counts;
                if (!result.decided || result.solutions == 0) break;
                known = counter.found()[0];
                if (result.solutions == 2) {
                    // Rule out the second solution: change a pair where it
                    // differs from the first.
                    const std::vector<std::int8_t>& second = counter.found()[1];
                    Changer changer(state, counter, random);
                    if (!changer.change(known, Lean::Doubles,
                                        [&](int p) { return known[p] != second[p]; }))
                        break;
                    ++s.changes;
                    continue;
                }
                unique = known;
                grade = GradePuzzle(graph);
            }
            if (goal == GradeLevel::None || grade.level == goal) {
                s.grade = grade;
                storeSolution(state, graph, unique);
                for (int r = 1; r <= state.PuzRows; ++r)
                    for (int c = 1; c <= state.PuzCols; ++c)
                        if (state.OrigGrid(r, c) > 0) state.OrigGrid(r, c) = -1;
                hooks.redrawBoard();
                return 0;
            }
            // One solution, but not of the grade asked for: nudge the puzzle
            // towards it with a change anywhere, and count again.
            known = unique;
            Changer changer(state, counter, random);
            if (!changer.change(known, grade.level < goal ? Lean::Singles : Lean::Doubles,
                                [](int) { return true; }))
                break;
            ++s.changes;
        }
    }
    state.JobBusy = FlagOff;
    return 1;
}

}  // namespace ketta
