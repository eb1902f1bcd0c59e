// Runs the solver, the solution counter and the hint engine on puzzles made
// from the fuzz bytes (see solver_inputs.h) and holds each answer against the
// solution checker and against the others: a solution the solver or the
// counter gives must be valid, a puzzle made from links must not be called
// unsolvable, the counter's count and the solver's verdict must agree, a
// forced link hint must be in every solution that keeps the player's links,
// and a fault hint must name a real fault. Any disagreement aborts with the
// puzzle's collection line. The solver and the counter work within a budget;
// an input that spends it is printed, to become a stress case.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "puzzle/puzzle_writer.h"
#include "solver/check/solution_check.h"
#include "solver/count/solution_count.h"
#include "solver/hint.h"
#include "solver/solve_driver.h"
#include "solver_inputs.h"

namespace ketta::fuzzing {
namespace {

// Event asks a solve or count may take, and a clock limit behind it, read
// every 64 asks, for asks that come slowly.
constexpr long kMostAsks = 20000;
constexpr auto kMostTime = std::chrono::milliseconds(500);
// LinkSat contradictions a count may meet, and a question about one hint.
constexpr long kMostConflicts = 5000;
constexpr long kMostConflictsPerHint = 1000;
// The hint engine has no budget. On a crowded puzzle with no solution its
// LinkSat can run for minutes (a 10 x 10 grid of threes, which the solver
// refutes at once), and on a crowded one with solutions the first hint takes
// a tenth of a second (ten times that under the sanitizers), so only smaller
// puzzles get hints; play by hints asks once a link.
constexpr int kMostNodesForHints = 24;
constexpr int kMostNodesToPlay = 12;

class AskBudget : public JobHooks {
  public:
    explicit AskBudget(PuzzleState& state)
        : state_(state), deadline_(std::chrono::steady_clock::now() + kMostTime) {}
    void letEventsRun() override {
        if (spent_) return;
        if (++asks_ <= kMostAsks &&
            (asks_ % 64 != 0 || std::chrono::steady_clock::now() < deadline_))
            return;
        spent_ = true;
        state_.CancelRequested = FlagOn;
    }
    bool spent() const { return spent_; }

  private:
    PuzzleState& state_;
    std::chrono::steady_clock::time_point deadline_;
    long asks_ = 0;
    bool spent_ = false;
};

enum class Answer { No, Yes, Unknown };

struct Run {
    const FuzzPuzzle& puzzle;
    PuzzleState numbers;  // the puzzle's numbers, no links
    SolutionCounter counter;
    Answer solvable = Answer::Unknown;  // the solver's verdict
    std::vector<CheckLink> solution;    // the solver's, when it found one
};

std::string puzzleLine(const FuzzPuzzle& puzzle) {
    PuzzleState state;
    ApplyParsedPuzzle(state, puzzle.parsed);
    return FormatPuzzleLine(state);
}

[[noreturn]] void fail(const Run& run, const std::string& what) {
    std::fprintf(stderr, "fuzz_solver: %s\npuzzle: %s\n", what.c_str(),
                 puzzleLine(run.puzzle).c_str());
    std::abort();
}

void noteSpent(const Run& run, const char* who) {
    std::fprintf(stderr, "fuzz_solver: budget spent by the %s: %s\n", who,
                 puzzleLine(run.puzzle).c_str());
}

std::vector<CheckLink> sorted(std::vector<CheckLink> links) {
    for (CheckLink& l : links)
        if (l.a > l.b) std::swap(l.a, l.b);
    std::sort(links.begin(), links.end(), [](const CheckLink& x, const CheckLink& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    return links;
}

bool sameLinks(const std::vector<CheckLink>& x, const std::vector<CheckLink>& y) {
    const std::vector<CheckLink> sx = sorted(x), sy = sorted(y);
    return std::equal(sx.begin(), sx.end(), sy.begin(), sy.end(),
                      [](const CheckLink& p, const CheckLink& q) {
                          return p.a == q.a && p.b == q.b && p.count == q.count;
                      });
}

void expectValid(const Run& run, const std::vector<CheckLink>& links, const char* whose) {
    const SolutionCheck check = CheckSolution(run.numbers, run.numbers.NumGrid, links);
    if (!check.valid())
        fail(run, std::string(whose) + " is no solution: " + DescribeFault(run.numbers, check));
}

// One solve as the batch tool runs it; the verdict, with the solution.
Answer solveOnce(Run& run, SolverState& solver, std::vector<CheckLink>& links) {
    PuzzleState state;
    ApplyParsedPuzzle(state, run.puzzle.parsed);
    AskBudget hooks(state);
    int limit = 0, failed = 1, bad = 1;
    SolvePuzzle(state, solver, limit, failed, hooks);
    if (hooks.spent()) {
        noteSpent(run, "solver");
        return Answer::Unknown;
    }
    if (failed != 0) return Answer::No;
    links = LinksOf(state.SolLinks);
    expectValid(run, links, "the solver's answer");
    CheckSolutionCounts(state, bad);
    if (bad != 0) fail(run, "the solver's answer leaves a node with the wrong count");
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c)
            if (state.NumGrid(r, c) != run.numbers.NumGrid(r, c))
                fail(run, "the solver did not put the numbers back");
    return Answer::Yes;
}

void checkSolver(Run& run) {
    SolverState solver;
    run.solvable = solveOnce(run, solver, run.solution);
    if (run.puzzle.knownSolvable() && run.solvable == Answer::No)
        fail(run, "the solver finds no solution to a puzzle made from links");
    // The program keeps one solver state from puzzle to puzzle: a second
    // solve on it must end the same way.
    std::vector<CheckLink> again;
    const Answer second = solveOnce(run, solver, again);
    if (run.puzzle.knownSolvable() && second == Answer::No)
        fail(run, "a second solve finds no solution to a puzzle made from links");
    if (second != Answer::Unknown && run.solvable != Answer::Unknown &&
        (second != run.solvable || !sameLinks(again, run.solution)))
        fail(run, "a second solve on the same solver state ends differently");
}

int pairOf(const SolutionCounter& counter, int a, int b) {
    const PairGraph& graph = counter.graph();
    for (std::size_t p = 0; p < graph.pairs.size(); ++p) {
        const int u = counter.cellOfNode(graph.pairs[p].u),
                  v = counter.cellOfNode(graph.pairs[p].v);
        if ((u == a && v == b) || (u == b && v == a)) return static_cast<int>(p);
    }
    return -1;
}

// Whether a solution keeps the bounds, by the counter.
Answer solutionWithin(Run& run, const PairBounds& bounds) {
    AskBudget hooks(run.numbers);
    const CountResult result =
        run.counter.countPrepared(run.numbers, 1, hooks, kMostConflictsPerHint, nullptr, &bounds);
    run.numbers.CancelRequested = FlagOff;
    if (!result.decided) {
        noteSpent(run, "counter");
        return Answer::Unknown;
    }
    if (result.solutions > 0) expectValid(run, run.counter.linksOf(0), "the counter's solution");
    return result.solutions > 0 ? Answer::Yes : Answer::No;
}

void checkCounter(Run& run) {
    AskBudget hooks(run.numbers);
    run.counter.prepare(run.numbers);
    const CountResult result = run.counter.countPrepared(run.numbers, 2, hooks, kMostConflicts);
    run.numbers.CancelRequested = FlagOff;
    if (!result.decided) {
        noteSpent(run, "counter");
        return;
    }
    for (int i = 0; i < result.solutions; ++i)
        expectValid(run, run.counter.linksOf(i), "a solution the counter found");
    if (result.solutions == 2 && sameLinks(run.counter.linksOf(0), run.counter.linksOf(1)))
        fail(run, "the counter found one solution twice");
    if (run.puzzle.knownSolvable() && result.solutions == 0)
        fail(run, "the counter finds no solution to a puzzle made from links");
    if (run.solvable != Answer::Unknown && (result.solutions > 0) != (run.solvable == Answer::Yes))
        fail(run, "the counter and the solver disagree on whether there is a solution");
    if (result.unique() && run.solvable == Answer::Yes &&
        !sameLinks(run.counter.linksOf(0), run.solution))
        fail(run, "the solver and the counter give different solutions of a unique puzzle");
}

// Links on pair p of the counter's graph in a set of links.
int linksOnPair(const Run& run, const std::vector<CheckLink>& links, int p) {
    for (const CheckLink& l : links)
        if (pairOf(run.counter, l.a, l.b) == p) return l.count;
    return 0;
}

// The hint from the player's links, held against the counter and, when the
// caller knows one (keeps), a solution that keeps the player's links: a
// forced link must be in it, which needs no count.
Hint checkHint(Run& run, const std::vector<CheckLink>& player, const std::vector<CheckLink>* keeps,
               const std::vector<CheckLink>& stored) {
    PuzzleState state;
    ApplyParsedPuzzle(state, run.puzzle.parsed);
    for (const CheckLink& l : stored)
        state.SolLinks.push_back({l.a, l.b, l.count == 2 ? KindDouble : KindSingle});
    for (const CheckLink& l : player) state.UserLinks.set(l.a, l.b, l.count);
    const Hint hint = NextHint(state);

    PairBounds bounds;
    bounds.open(run.counter.graph().pairs.size());
    std::vector<int> placed(bounds.least.size(), 0);
    bool onPairs = true;
    for (const CheckLink& l : player) {
        const int p = pairOf(run.counter, l.a, l.b);
        if (p < 0) {
            onPairs = false;
            continue;
        }
        placed[p] = l.count;
        bounds.least[p] = static_cast<std::int8_t>(l.count);
    }
    const Answer extendable = keeps     ? Answer::Yes
                              : onPairs ? solutionWithin(run, bounds)
                                        : Answer::No;
    const std::string at = " (hint: " + hint.text + ")";
    switch (hint.kind) {
        case HintKind::Link: {
            if (extendable == Answer::No) fail(run, "a link hint where no solution is left" + at);
            const int p = pairOf(run.counter, hint.a, hint.b);
            if (p < 0 || hint.count < 1 || hint.count > 2 || hint.count <= placed[p])
                fail(run, "a link hint that adds no link on a pair" + at);
            const int known = keeps ? linksOnPair(run, *keeps, p) : 0;
            if (keeps && hint.rule != SolutionRule && known < hint.count)
                fail(run, "a hint's link that a known solution does without" + at);
            if (known >= hint.count) break;  // no count can add to that
            PairBounds asked = bounds;
            if (hint.rule == SolutionRule) {
                asked.least[p] = static_cast<std::int8_t>(hint.count);
                if (solutionWithin(run, asked) == Answer::No)
                    fail(run, "a solution's link hint that no solution has" + at);
            } else {
                asked.most[p] = static_cast<std::int8_t>(hint.count - 1);
                if (solutionWithin(run, asked) == Answer::Yes)
                    fail(run, "a hint's link that some solution does without" + at);
            }
            break;
        }
        case HintKind::Solved:
            expectValid(run, player, "the position the hint calls solved");
            break;
        case HintKind::NoSolution:
            if (run.puzzle.knownSolvable() || run.solvable == Answer::Yes)
                fail(run, "the hint says no solution, the puzzle has one" + at);
            break;
        case HintKind::WrongNode: {
            const std::vector<int> ends = LinkEndsPerCell(run.numbers, player);
            if (!IsNodeCell(run.numbers, run.numbers.NumGrid, hint.a) ||
                ends[hint.a] <=
                    run.numbers.NumGrid(run.numbers.rowOf(hint.a), run.numbers.colOf(hint.a)))
                fail(run, "a node hint on a node with no more link ends than its number" + at);
            break;
        }
        case HintKind::WrongLink: {
            if (extendable == Answer::Yes)
                fail(run, "a wrong link hint where a solution is left" + at);
            const bool players = std::any_of(player.begin(), player.end(), [&](const CheckLink& l) {
                return (l.a == hint.a && l.b == hint.b) || (l.a == hint.b && l.b == hint.a);
            });
            if (!players) fail(run, "a wrong link hint on no link of the player" + at);
            break;
        }
        case HintKind::Cancelled:
            // The form without hooks has nothing that could cancel it.
            fail(run, "a hint cancelled with no one to cancel it" + at);
    }
    const bool faultHint = hint.kind == HintKind::WrongNode || hint.kind == HintKind::WrongLink ||
                           hint.kind == HintKind::NoSolution;
    if (faultHint && extendable == Answer::Yes)
        fail(run, "a fault hint where the player's links can be completed" + at);
    return hint;
}

// Sets the player's links on the pair of l to l.count.
void setLink(std::vector<CheckLink>& player, const CheckLink& l) {
    for (CheckLink& have : player)
        if ((have.a == l.a && have.b == l.b) || (have.a == l.b && have.b == l.a)) {
            have.count = l.count;
            return;
        }
    player.push_back(l);
}

// Plays a solvable puzzle from the empty position by hints alone, as the
// batch tool's hint command does; every hint adds a link, so the play ends.
void playByHints(Run& run) {
    std::vector<CheckLink> player;
    const int most = 4 * run.numbers.CellCount + 1;
    for (int step = 0; step < most; ++step) {
        const Hint hint = checkHint(run, player, nullptr, {});
        if (hint.kind == HintKind::Solved) return;
        if (hint.kind != HintKind::Link) fail(run, "play by hints ended in a fault: " + hint.text);
        setLink(player, {hint.a, hint.b, hint.count});
    }
    fail(run, "play by hints did not finish the puzzle");
}

// Player positions: parts of the links the puzzle was made from (always
// completable), then links on arbitrary pairs of nodes in line.
void checkHints(Run& run, ByteReader& in) {
    std::vector<int> nodes;
    for (int k = 1; k <= run.numbers.CellCount; ++k)
        if (IsNodeCell(run.numbers, run.numbers.NumGrid, k)) nodes.push_back(k);
    if (static_cast<int>(nodes.size()) > kMostNodesForHints) return;
    const bool solvable = run.puzzle.knownSolvable() || run.solvable == Answer::Yes;
    const std::vector<CheckLink>& made = run.puzzle.made;
    const bool stored = !made.empty() && in.below(2) == 0;
    const std::vector<CheckLink> none;
    checkHint(run, none, run.puzzle.knownSolvable() ? &made : nullptr, stored ? made : none);
    if (!made.empty()) {
        for (int round = 0; round < 3; ++round) {
            std::vector<CheckLink> part;
            for (const CheckLink& l : made) {
                const int take = in.below(l.count + 2);  // the whole link more often
                if (take > 0) part.push_back({l.a, l.b, std::min(take, l.count)});
            }
            checkHint(run, part, &made, stored ? made : none);
        }
    }
    std::vector<CheckLink> arbitrary;
    const int links = in.below(4);
    for (int i = 0; i < links && !nodes.empty(); ++i) {
        const int a = nodes[in.below(static_cast<int>(nodes.size()))];
        const int b = nodes[in.below(static_cast<int>(nodes.size()))];
        const bool inLine = run.numbers.rowOf(a) == run.numbers.rowOf(b) ||
                            run.numbers.colOf(a) == run.numbers.colOf(b);
        if (a == b || !inLine) continue;
        setLink(arbitrary, {std::min(a, b), std::max(a, b), 1 + in.below(2)});
    }
    if (!arbitrary.empty()) checkHint(run, sorted(arbitrary), nullptr, none);
    if (solvable && static_cast<int>(nodes.size()) <= kMostNodesToPlay) playByHints(run);
}

}  // namespace
}  // namespace ketta::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ketta;
    using namespace ketta::fuzzing;
    ByteReader in(data, size);
    FuzzPuzzle puzzle;
    if (!DecodePuzzle(in, puzzle)) return 0;
    Run run{puzzle, {}, {}, Answer::Unknown, {}};
    ApplyParsedPuzzle(run.numbers, puzzle.parsed);
    if (puzzle.knownSolvable()) expectValid(run, puzzle.made, "the links the puzzle was made from");
    checkSolver(run);
    checkCounter(run);
    checkHints(run, in);
    return 0;
}
