// The solve driver and its search: when it searches, the order in which it
// tries options, the unresolved limit, dead positions, cancel, and what a
// successful solve leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "puzzle/text_file.h"
#include "solver/check/solution_check.h"
#include "solver/deduction_rules.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::CountingHooks;
using testing::puzzleFromLine;
using testing::startSolve;

// A 14 x 9 puzzle of the first shipped collection whose rules leave eleven
// nodes open.
const char* const kElevenOpen =
    " 14, 9, 40;D;..2-----1,1.|......,|.|.2---3,|.|.|.2.I,|.|.|.I.I,|.|.|.3.I,3.2.|.|.I,I.|.|."
    "|.I,3.|.|.|.I,|.|.|.|.I,|.2-4.|.I,|...I.2-5,|...2...I,2-3=====4,";

// Lines count from 1, so n must be at least 1. A file with fewer than n lines gives an empty
// string, and a failed read is recorded as a test failure without stopping the caller.
std::string dataLine(const std::string& file, int n) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadLines(std::string(KETTA_TESTDATA) + "/" + file, lines)) << file;
    return n <= static_cast<int>(lines.size()) ? lines[n - 1] : std::string();
}

// With start position 0, rfind can match only at the front, so this is a prefix test that doesn't
// scan the rest of the label.
bool isSearchLabel(const std::string& label) {
    return label.rfind("connected", 0) == 0;
}

// Every trial of the search with the decision stack as it stood then.
struct Trial {
    int a, b, n;
    // Kept as text because the solver's own stack goes on changing after the trial is recorded.
    std::vector<std::string> decisions;
    bool operator==(const Trial& o) const {
        return a == o.a && b == o.b && n == o.n && decisions == o.decisions;
    }
};

// Lets gtest print a mismatch readably: cells 24 and 25 with two links come out as "24-25*2
// [...]".
std::ostream& operator<<(std::ostream& out, const Trial& t) {
    out << t.a << "-" << t.b << "*" << t.n << " [";
    for (const std::string& d : t.decisions) out << d << "; ";
    return out << "]";
}

// Must be called before the solve, and it replaces the trace callback set earlier. The callback
// holds references to both arguments, so solver and into have to outlive every solve that may call
// it.
void recordTrials(SolverState& solver, std::vector<Trial>& into) {
    solver.knobs.trace = [&solver, &into](const std::string& label, int a, int b, int n) {
        if (!isSearchLabel(label)) return;
        Trial trial{a, b, n, {}};
        for (const DecisionEntry& d : solver.decisions) trial.decisions.push_back(d.text());
        into.push_back(trial);
    };
}

// The solver counts NumGrid down as links are placed. A solve that succeeds must hand the puzzle
// back with its original numbers, so each cell is compared with OrigGrid.
void expectNumbersRestored(const PuzzleState& state) {
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c)
            EXPECT_EQ(state.NumGrid(r, c), state.OrigGrid(r, c)) << r << "," << c;
}

TEST(SolvePuzzleTest, RulesAloneNeverSearch) {
    PuzzleState state = puzzleFromLine(" 3, 3, 0;D;2.3,...,..1,");
    SolverState solver;
    std::vector<Trial> trials;
    recordTrials(solver, trials);
    CountingHooks hooks(state);
    // In these tests failed starts at a value other than the expected one, so a driver that never
    // wrote it could not pass. A limit of 0 sets no bound on open nodes.
    int limit = 0, failed = 1;
    SolvePuzzle(state, solver, limit, failed, hooks);
    ASSERT_EQ(failed, 0);
    EXPECT_TRUE(trials.empty());
    EXPECT_EQ(solver.SnapDepth, 0);
    EXPECT_TRUE(solver.decisions.empty());
    EXPECT_EQ(hooks.redraws, 1);
    expectNumbersRestored(state);
    std::vector<std::string> links;
    for (const LinkEntry& e : state.SolLinks) links.push_back(e.text());
    // Cells are numbered row by row from 1, so the 2 is cell 1, the 3 is cell 3 and the 1 is cell
    // 9. Each linked pair appears once from either end: 1-3 and 3-1, then 3-9 and 9-3.
    EXPECT_EQ(links, (std::vector<std::string>{"0010030", "0030012", "0030091", "0090032"}));
}

TEST(SolvePuzzleTest, OptionsAreTriedInEntryOrderWithTheRestKeptAsDecision) {
    // At depth 2 the head 24 has the options 025*1 025*2 038*1 038*2.
    PuzzleState state = puzzleFromLine(dataLine("ordinary-07x07.txt", 21));
    SolverState solver;
    std::vector<Trial> trials;
    recordTrials(solver, trials);
    CountingHooks hooks(state);
    int limit = 0, failed = 1;
    SolvePuzzle(state, solver, limit, failed, hooks);
    ASSERT_EQ(failed, 0);
    // Each trial takes the front option and leaves the rest on the stack. Node 10 tries 11 first
    // and keeps 024*1; when that is taken too, nothing is left and the stack is empty. Node 24
    // then drops one option per trial until 24-38*1 succeeds, with 038*2 never tried.
    const std::vector<Trial> expected{
        {10, 11, 1, {"0011 02 002 003 010 024*1"}},
        {10, 24, 1, {}},
        {24, 25, 1, {"0022 02 004 003 024 025*2 038*1 038*2"}},
        {24, 25, 2, {"0032 02 004 003 024 038*1 038*2"}},
        {24, 38, 1, {"0042 02 004 003 024 038*2"}},
    };
    EXPECT_EQ(trials, expected);
    EXPECT_TRUE(SolutionIsValid(state, solver));
}

// Open nodes left when the rules stall, as the driver counts them.
int openAfterRules(const std::string& line) {
    PuzzleState state = puzzleFromLine(line);
    SolverState solver;
    startSolve(state, solver);
    // The flag is cleared before each pass, so the loop ends at the first pass that makes no
    // progress.
    do {
        solver.SolveProgress = 0;
        DeductionPass(state, solver);
    } while (solver.SolveProgress != 0);
    // A node is open while its remaining count is above zero; empty cells and finished nodes don't
    // count.
    int open = 0;
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c)
            if (state.NumGrid(r, c) > 0) ++open;
    return open;
}

TEST(SolvePuzzleTest, UnresolvedLimit) {
    const std::string line = kElevenOpen;
    const int open = openAfterRules(line);
    ASSERT_EQ(open, 11);
    struct Row {
        int limit;
        int failed;
        bool searched;
    };
    // The limit is inclusive: with eleven nodes open, 10 refuses the search while 11 and 12 allow
    // it. Zero and negative values mean no limit.
    for (const Row& row : {Row{10, 1, false}, Row{11, 0, true}, Row{12, 0, true}, Row{0, 0, true},
                           Row{-1, 0, true}}) {
        SCOPED_TRACE(row.limit);
        PuzzleState state = puzzleFromLine(line);
        SolverState solver;
        std::vector<Trial> trials;
        recordTrials(solver, trials);
        CountingHooks hooks(state);
        // Neither outcome is -1, so both the failing and the succeeding rows prove that the driver
        // set it.
        int limit = row.limit, failed = -1;
        SolvePuzzle(state, solver, limit, failed, hooks);
        EXPECT_EQ(failed, row.failed);
        EXPECT_EQ(!trials.empty(), row.searched);
        EXPECT_EQ(hooks.redraws, row.failed == 0 ? 1 : 0);
        if (!row.searched) {
            EXPECT_EQ(solver.SnapDepth, 0);
            // The partial state of the rules is kept.
            int left = 0;
            for (int r = 1; r <= state.PuzRows; ++r)
                for (int c = 1; c <= state.PuzCols; ++c)
                    if (state.NumGrid(r, c) > 0) ++left;
            EXPECT_EQ(left, open);
        }
    }
}

struct UnsolvableCase {
    const char* name;
    const char* line;
};

class UnsolvableTest : public ::testing::TestWithParam<UnsolvableCase> {};

// A failed solve must report 1 and must not redraw.
TEST_P(UnsolvableTest, Fails) {
    PuzzleState state = puzzleFromLine(GetParam().line);
    SolverState solver;
    CountingHooks hooks(state);
    int limit = 0, failed = 0;
    SolvePuzzle(state, solver, limit, failed, hooks);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(hooks.redraws, 0);
}

// In OddTotal the numbers add up to 7, but every link uses one from each of two nodes, so the sum
// has to be even. In CrossingNeeded the only facing pairs are cells 2-8 and 4-6, whose links would
// cross in the middle.
INSTANTIATE_TEST_SUITE_P(Puzzles, UnsolvableTest,
                         ::testing::Values(
                             // The 3 is left with an end no link can give.
                             UnsolvableCase{"OpenNodeWithoutCandidates", " 1, 3, 0;D;1.2,"},
                             // Rule 5 gives the second 1 two links.
                             UnsolvableCase{"CountBelowZero", " 3, 3, 0;D;3.1,...,1..,"},
                             // Every count is met, but as two separate pairs.
                             UnsolvableCase{"TwoGroupsByTheRules", " 1, 7, 0;D;1.1.1.1,"},
                             UnsolvableCase{"OddTotal", " 3, 3, 0;D;2.2,...,2.1,"},
                             UnsolvableCase{"CrossingNeeded", " 3, 3, 0;D;.1.,1.1,.1.,"}),
                         testing::RowName());

TEST(SolvePuzzleTest, CornersSolveOnlyAsTheRing) {
    // Two double links would meet every count but leave two groups.
    PuzzleState state = puzzleFromLine(" 3, 3, 0;D;2.2,...,2.2,");
    SolverState solver;
    CountingHooks hooks(state);
    int limit = 0, failed = 1;
    SolvePuzzle(state, solver, limit, failed, hooks);
    ASSERT_EQ(failed, 0);
    // One link on each side of the square gives every corner its two: cell 1, for instance, is
    // linked to 3 and to 7.
    for (const auto& [a, b] : {std::pair{1, 3}, {1, 7}, {3, 9}, {7, 9}})
        EXPECT_EQ(PairCapacity(state, solver, a, b), KindSingle) << a << "-" << b;
    expectNumbersRestored(state);
}

TEST(SolvePuzzleTest, CancelAtAnyEventEndsTheSolveAtOnce) {
    const std::string line = dataLine("ordinary-07x07.txt", 24);
    // An undisturbed solve first counts the events, which gives the loop below its range of cancel
    // points.
    int events = 0;
    {
        PuzzleState state = puzzleFromLine(line);
        SolverState solver;
        CountingHooks hooks(state);
        int limit = 0, failed = 1;
        SolvePuzzle(state, solver, limit, failed, hooks);
        ASSERT_EQ(failed, 0);
        events = hooks.events;
    }
    ASSERT_GT(events, 3);
    // The flag is read before every pass and every trial; after the last
    // event the puzzle is solved and nothing reads it any more.
    for (int at = 1; at < events; ++at) {
        SCOPED_TRACE(at);
        PuzzleState state = puzzleFromLine(line);
        SolverState solver;
        CountingHooks hooks(state, at);
        int limit = 0, failed = 0;
        SolvePuzzle(state, solver, limit, failed, hooks);
        EXPECT_EQ(failed, 1);
        EXPECT_GE(hooks.events, at);
        // At most one further event may follow the one at which the cancel was raised.
        EXPECT_LE(hooks.events, at + 1);
        EXPECT_EQ(hooks.redraws, 0);
        // The driver leaves the flag set, so clearing it before another solve is up to the caller.
        EXPECT_EQ(state.CancelRequested, FlagOn);
    }
}

TEST(SolvePuzzleTest, CancelBeforeTheSolveStopsTheFirstPass) {
    PuzzleState state = puzzleFromLine(" 1, 3, 0;D;1.1,");
    // A flag raised beforehand has to survive the start of the solve. The rules alone could link
    // these two nodes, so an empty placement list shows that no pass ran.
    state.CancelRequested = FlagOn;
    SolverState solver;
    std::vector<testing::Placement> placed;
    testing::recordPlacements(solver, placed);
    CountingHooks hooks(state);
    int limit = 0, failed = 0;
    SolvePuzzle(state, solver, limit, failed, hooks);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(hooks.events, 1);
}

// When the search gives up, here after its first trial, the solution the
// feasibility check found is put in place from the numbers up.
TEST(SolvePuzzleTest, AStoppedSearchTakesTheKnownSolution) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("puzzle " + std::to_string(n));
        PuzzleState state = puzzleFromLine(dataLine("coelho-16x16-100.txt", n));
        // A copy taken before the solve, so the solution is checked against numbers the solver
        // could not have altered.
        const IntGrid numbers = state.OrigGrid;
        SolverState solver;
        // One trial is too few to finish these puzzles by search, which forces the fallback.
        solver.knobs.trialLimit = 1;
        CountingHooks hooks(state);
        int limit = 0, failed = 1;
        SolvePuzzle(state, solver, limit, failed, hooks);
        ASSERT_EQ(failed, 0);
        EXPECT_TRUE(CheckSolution(state, numbers, LinksOf(state.SolLinks)).valid());
        EXPECT_EQ(hooks.redraws, 1);
        expectNumbersRestored(state);
    }
}

TEST(SearchSolutionTest, NothingOpenIsAFailure) {
    PuzzleState state = puzzleFromLine(" 1, 3, 0;D;1.1,");
    SolverState solver;
    startSolve(state, solver);
    solver.SolveProgress = 0;
    // A single pass links the two 1s and leaves no open node. Called directly in that position,
    // the search has nothing to try and reports failure, so a finished puzzle has to be recognised
    // before it is called.
    DeductionPass(state, solver);
    JobHooks hooks;
    int failed = 0;
    SearchSolution(state, solver, failed, hooks);
    EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace ketta
