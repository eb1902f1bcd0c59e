// The hint engine: which link each rule gives and how it is worded, what it
// says about links that leave no solution, the fallbacks when no rule helps,
// and whole puzzles played by hints alone, every step checked as forced by
// the solver's completeness check.
#include "solver/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "row_name.h"
#include "solver/check/solution_check.h"
#include "solver/feasibility/feasibility.h"
#include "solver/link_placement.h"
#include "solver/pair_list.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::RowName;

// Puzzle n of the collection the program first shipped (before its puzzles
// had one solution each), with its stored solution.
PuzzleState shippedPuzzle(int n) {
    // n counts from 1, the vector from 0. With at(), a number past the end or an unreadable file
    // throws instead of reading outside the vector.
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadLines(std::string(KETTA_TESTDATA) + "/first-collection.txt", lines));
    ParsedPuzzle parsed;
    std::string reason;
    PuzzleState state;
    EXPECT_TRUE(ParsePuzzleLine(lines.at(n - 1), parsed, reason)) << reason;
    ApplyParsedPuzzle(state, parsed);
    // The hints must start from an empty board, whatever links the line brought with it.
    state.UserLinks.clear();
    return state;
}

// hint.count is the total the pair should have, not the number to add, so it replaces what is
// there.
void play(PuzzleState& state, const Hint& hint) {
    state.UserLinks.set(hint.a, hint.b, hint.count);
}

// Whether every solution that keeps the player's links has the hint's links:
// the solver's completeness check finds none once they are ruled out.
bool forcedByCompleteness(const PuzzleState& position, const Hint& hint) {
    // Works on a copy, since placing links and ruling them out both change the state.
    PuzzleState state = position;
    SolverState solver;
    testing::startSolve(state, solver);
    // The solver starts from the bare puzzle and is then brought to the player's position link by
    // link. The candidates are recomputed after that, so that the check sees what the placed links
    // have left open.
    for (const CheckLink& link : PlayerLinks(position))
        PlaceLinks(state, solver, "player", link.a, link.b, link.count);
    RecomputeCandidates(state, solver);
    JobHooks hooks;
    FeasibilityCheck check;
    check.prepare(state, solver, hooks);
    // Without this test a position that has no solution would make any hint look forced, because
    // the second check would fail as well.
    if (!check.solvable(state)) return false;  // the position itself is dead
    // Links already played cannot be ruled out, so just the added part is. If one link is in place
    // and the hint says 2, the amount excluded is 1.
    check.exclude(state, hint.a, hint.b, hint.count - position.UserLinks(hint.a, hint.b));
    return !check.solvable(state);
}

// a is the node the rule speaks about and b the neighbour it links to, so a can be the larger cell
// number, as in the 4-2 case with 29 and 15.
struct RuleCase {
    std::string name;
    int puzzle;  // of tests/data/first-collection.txt
    int played;  // hints played before this one
    int a, b, count;
    std::string rule;
    std::string text;
};

class HintRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(HintRuleTest, GivesTheRulesLinkAndReason) {
    const RuleCase& tc = GetParam();
    PuzzleState state = shippedPuzzle(tc.puzzle);
    // The earlier hints come from the engine itself, so a row depends on the order in which rules
    // are tried: changing that order can shift the position a row expects.
    for (int i = 0; i < tc.played; ++i) play(state, NextHint(state));
    const Hint hint = NextHint(state);
    ASSERT_EQ(hint.kind, HintKind::Link) << hint.text;
    EXPECT_EQ(hint.rule, tc.rule);
    EXPECT_EQ(hint.a, tc.a);
    EXPECT_EQ(hint.b, tc.b);
    EXPECT_EQ(hint.count, tc.count);
    EXPECT_EQ(hint.text, tc.text);
    // The table says which link is given; this asks the solver, apart from the rule, whether that
    // link really follows from the position.
    EXPECT_TRUE(forcedByCompleteness(state, hint));
}

const std::string H = "Hint: ";

// Cell numbers run row by row. Puzzle 1 has seven columns, so row 3, column 1 is 2 * 7 + 1 = 15
// and row 5, column 5 is 4 * 7 + 5 = 33. Its rows with 0 to 4 and 6 hints played are stages of one
// and the same game.
INSTANTIATE_TEST_SUITE_P(
    Rules, HintRuleTest,
    ::testing::Values(
        RuleCase{"OneOne", 1, 4, 15, 17, 1, "1-1 connect",
                 H + "the 5 in row 3, column 1, still needing 1, has only one neighbour left, so "
                     "it is linked to the 2 in row 3, column 3 (1-1 connect)"},
        RuleCase{"TwoWithOneNeighbour", 1, 1, 1, 15, 2, "2 has only 1 connection",
                 H + "the 3 in row 1, column 1, still needing 2, has only one neighbour left, so "
                     "the link to the 5 in row 3, column 1 is double (2 has only 1 connection)"},
        RuleCase{"FourTwo", 1, 3, 29, 15, 2, "4-2 connect",
                 H + "the 6 in row 5, column 1, still needing 4, has only two neighbours left, "
                     "so the link to the 5 in row 3, column 1 is double (4-2 connect)"},
        RuleCase{"SixThree", 1, 2, 29, 33, 2, "6-3 connect",
                 H + "the 6 in row 5, column 1 has only three neighbours left, so the link to "
                     "the 4 in row 5, column 5 is double (6-3 connect)"},
        RuleCase{"ThreeWithAOne", 1, 0, 1, 3, 1, "3-1 connect",
                 H + "the 3 in row 1, column 1 has only two neighbours left and the 1 in row 1, "
                     "column 3 can take only one more link, so it is linked to the 1 in row 1, "
                     "column 3 (3-1 connect)"},
        RuleCase{"FiveThree", 3, 5, 47, 43, 1, "5-3 links connect",
                 H + "the 5 in row 7, column 5 has only three neighbours left, so each of them "
                     "gets at least one more link: it is linked to the 3 in row 7, column 1 "
                     "(5-3 links connect)"},
        RuleCase{"TwoWithAOne", 1, 6, 5, 7, 1, "2-1 connect",
                 H + "the 2 in row 1, column 5 has only two neighbours left and the 2 in row 3, "
                     "column 5 can take only one more link, so the other one gets at least one "
                     "more link: it is linked to the 3 in row 1, column 7 (2-1 connect)"},
        RuleCase{"ThreeWithTwoOnes", 2, 5, 5, 7, 2, "3-3-2 1s connect",
                 H + "the 4 in row 1, column 5, still needing 3, has only three neighbours left "
                     "and both the 2 in row 1, column 3 and the 4 in row 4, column 5 can take "
                     "only one more link, so the third gets at least one more: its link to the "
                     "3 in row 1, column 7 becomes double (3-3-2 1s connect)"},
        RuleCase{"FourThreeWithAOne", 2, 1, 5, 7, 1, "4-3-O1 connect",
                 H + "the 4 in row 1, column 5 has only three neighbours left and the 2 in row "
                     "1, column 3 can take only one more link, so each of the other two gets at "
                     "least one more link: it is linked to the 3 in row 1, column 7 "
                     "(4-3-O1 connect)"},
        RuleCase{"OnlySearchHelps", 12, 7, 3, 27, 1, CompletenessRule,
                 H + "no simple rule gives the next step, but every solution has the link from "
                     "row 1, column 3 to row 4, column 3 (completeness check)"}),
    RowName{});

// A small puzzle of numbers only, with the player's links.
struct Position {
    // Declared first so that the constructor can set links in a puzzle that is already loaded. The
    // links are not checked here, which lets the fault cases put down impossible ones.
    PuzzleState state;
    Position(const std::string& line, std::vector<CheckLink> links)
        : state(testing::puzzleFromLine(line)) {
        for (const CheckLink& link : links) state.UserLinks.set(link.a, link.b, link.count);
    }
};

// For a fault in a node, a is that node and b is 0. When the message concerns the whole puzzle,
// both are 0.
struct FaultCase {
    std::string name;
    std::string line;
    std::vector<CheckLink> links;
    HintKind kind;
    int a, b;
    std::string text;
};

class HintFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(HintFaultTest, PointsAtTheFaultAndAddsNothing) {
    const FaultCase& tc = GetParam();
    const Position position(tc.line, tc.links);
    const Hint hint = NextHint(position.state);
    EXPECT_EQ(hint.kind, tc.kind);
    EXPECT_EQ(hint.a, tc.a);
    EXPECT_EQ(hint.b, tc.b);
    EXPECT_EQ(hint.text, tc.text);
}

// Four 2s at the corners of a square: only the ring of single links joins them.
const char* const kRing = " 3, 3;D;2.2,...,2.2,";

// In a 3 by 3 grid the corners are cells 1, 3, 7 and 9. The double between 1 and 3 uses up both 2s
// and cuts them off from the other two. In the overfull case the 3 has its 1 + 2 links, but the 1
// in cell 9 gets two, and the node is named, not the link. In "1.2" the 2 has a single neighbour
// that can take just one link, so it fails before anything is played.
INSTANTIATE_TEST_SUITE_P(
    Faults, HintFaultTest,
    ::testing::Values(
        FaultCase{"DoubleOutsideTheRing",
                  kRing,
                  {{1, 3, 2}},
                  HintKind::WrongLink,
                  1,
                  3,
                  "This link cannot be part of a solution: the link from row 1, column 1 to "
                  "row 1, column 3"},
        FaultCase{"NodeOverfull",
                  " 3, 3;D;2.3,...,..1,",
                  {{1, 3, 1}, {3, 9, 2}},
                  HintKind::WrongNode,
                  9,
                  0,
                  "This node has more links than its number: the 1 in row 3, column 3 has 2 "
                  "link ends"},
        FaultCase{"OverANode",
                  " 1, 5;D;1.2.1,",
                  {{1, 5, 1}},
                  HintKind::WrongLink,
                  1,
                  5,
                  "This link cannot be part of a solution: the link from row 1, column 1 to "
                  "row 1, column 5 passes a node"},
        FaultCase{"NoSolutionAtAll",
                  " 1, 3;D;1.2,",
                  {},
                  HintKind::NoSolution,
                  0,
                  0,
                  "This puzzle has no solution"},
        FaultCase{"Solved",
                  kRing,
                  {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}, {7, 9, 1}},
                  HintKind::Solved,
                  0,
                  0,
                  "All links are in place: the puzzle is solved"}),
    RowName{});

// After 13 hints this puzzle can still be completed in several ways, so neither a rule nor the
// completeness check has a link to give, and the stored solution decides.
TEST(HintFallbackTest, TakesTheStoredSolutionWhenNothingIsForced) {
    PuzzleState state = shippedPuzzle(1);
    for (int i = 0; i < 13; ++i) play(state, NextHint(state));
    const Hint hint = NextHint(state);
    EXPECT_EQ(hint.rule, SolutionRule);
    EXPECT_EQ(hint.text,
              "Hint: no simple rule gives the next step, and the links can still be completed "
              "in more than one way; the puzzle's solution has the link from row 1, column 5 to "
              "row 1, column 7 (puzzle's solution)");
    // The reverse of the check on the rules: here the link must not be forced, otherwise the
    // completeness check should have given it first.
    EXPECT_FALSE(forcedByCompleteness(state, hint));
}

TEST(HintFallbackTest, LeavesThePuzzleStateAsItWas) {
    const PuzzleState before = shippedPuzzle(12);
    PuzzleState state = before;
    NextHint(state);
    EXPECT_EQ(state.SolLinks, before.SolLinks);
    EXPECT_EQ(state.NumGrid, before.NumGrid);
    // A hint proposes a link without playing it, so the player's links stay empty until the caller
    // sets it.
    EXPECT_TRUE(PlayerLinks(state).empty());
}

// Lets the hint wait as the program does, and asks it to stop at the first
// wait when told to.
class WaitingHooks : public JobHooks {
  public:
    WaitingHooks(PuzzleState& state, bool cancel) : state_(state), cancel_(cancel) {}
    void letEventsRun() override {
        ++waits;
        if (cancel_) state_.CancelRequested = FlagOn;
    }
    int waits = 0;

  private:
    PuzzleState& state_;
    bool cancel_;
};

// Numbers that can never be met, each with every cell a node somewhere:
// the hint says so before it waits for anything, so a cancel at the first
// wait never comes.
struct RefutedCase {
    std::string name;
    std::string line;
};

class HintRefutedTest : public ::testing::TestWithParam<RefutedCase> {};

TEST_P(HintRefutedTest, SaysSoBeforeAnyWait) {
    PuzzleState state = testing::puzzleFromLine(GetParam().line);
    WaitingHooks hooks(state, true);
    const Hint hint = NextHint(state, hooks);
    EXPECT_EQ(hint.kind, HintKind::NoSolution);
    EXPECT_EQ(hint.text, "This puzzle has no solution");
    EXPECT_EQ(hooks.waits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refuted, HintRefutedTest,
    ::testing::Values(
        // Every cell a node: each link joins a cell of one colour of the
        // checkerboard to one of the other, but the first colour asks for two
        // link ends more. A search over the links alone takes minutes.
        RefutedCase{"UnevenSides15x15",
                    " 15, 15, 0;D;125633642211343,445641364535743,424566344653662,"
                    "565534523241341,254456334344332,156356444336443,265453423434435,"
                    "331455543433455,333435322433254,154532125525243,254333455434333,"
                    "342134423433422,243276465444343,445255456413443,334144434413542,"},
        RefutedCase{"OddTotal", " 3, 3;D;333,333,333,"}, RefutedCase{"OverAsks", " 1, 3;D;3.1,"},
        RefutedCase{"ApartGroups", " 3, 4;D;11..,....,..11,"}),
    RowName{});

struct WaitCase {
    std::string name;
    std::string line;
    std::vector<CheckLink> links;
};

class HintWaitTest : public ::testing::TestWithParam<WaitCase> {};

// While it works the hint lets events run, and its answer is the one it
// gives with nothing to wait on.
TEST_P(HintWaitTest, LetsEventsRunAndAnswersAlike) {
    const Position position(GetParam().line, GetParam().links);
    PuzzleState state = position.state;
    WaitingHooks hooks(state, false);
    const Hint waited = NextHint(state, hooks);
    const Hint alone = NextHint(position.state);
    EXPECT_GT(hooks.waits, 0);
    EXPECT_EQ(waited.kind, alone.kind);
    EXPECT_EQ(waited.text, alone.text);
    EXPECT_EQ(waited.a, alone.a);
    EXPECT_EQ(waited.b, alone.b);
}

// A cancel at the first wait gives no hint at all: no link and no fault, only
// a word that it was cancelled; the state is not touched.
TEST_P(HintWaitTest, ACancelGivesNothing) {
    const Position position(GetParam().line, GetParam().links);
    PuzzleState state = position.state;
    WaitingHooks hooks(state, true);
    const Hint hint = NextHint(state, hooks);
    EXPECT_EQ(hint.kind, HintKind::Cancelled);
    EXPECT_EQ(hint.text, "Hint cancelled");
    EXPECT_EQ(hint.a, 0);
    EXPECT_EQ(PlayerLinks(state).size(), GetParam().links.size());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HintWaitTest,
    ::testing::Values(WaitCase{"RingFromNothing", kRing, {}},
                      WaitCase{"RingWithAWrongDouble", kRing, {{1, 3, 2}}},
                      WaitCase{"RingSolved", kRing, {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}, {7, 9, 1}}}),
    RowName{});

class HintSequenceTest : public ::testing::TestWithParam<int> {};

// From no links to a valid solution by hints alone; every step that a rule
// or the completeness check gave is forced.
TEST_P(HintSequenceTest, EndsInAValidSolution) {
    PuzzleState state = shippedPuzzle(GetParam());
    Hint hint = NextHint(state);
    // The bound stops a hint that repeats itself from looping forever. A cell has at most one
    // neighbour to the right and one below, each joined by at most two links, so no game needs
    // more than four steps per cell if each step adds a link.
    for (int step = 0; hint.kind == HintKind::Link && step < 4 * state.CellCount; ++step) {
        // Links taken from the stored solution are a choice among several, so they are exempt.
        // Puzzle 1 comes to such a hint after 13 steps.
        if (hint.rule != SolutionRule) {
            EXPECT_TRUE(forcedByCompleteness(state, hint)) << hint.text;
        }
        play(state, hint);
        hint = NextHint(state);
    }
    // This also fails when the step bound ended the loop, since the hint is then still a link.
    ASSERT_EQ(hint.kind, HintKind::Solved) << hint.text;
    // The engine's word that the puzzle is solved is not enough; the final links are checked
    // against the numbers separately.
    EXPECT_TRUE(CheckSolution(state, state.NumGrid, PlayerLinks(state)).valid());
}

// The parameters are plain puzzle numbers without a name field, so the test name is built from the
// number.
INSTANTIATE_TEST_SUITE_P(Shipped, HintSequenceTest, ::testing::Values(1, 12, 50, 120, 200),
                         [](const auto& row) { return "Puzzle" + std::to_string(row.param); });

}  // namespace
}  // namespace ketta
