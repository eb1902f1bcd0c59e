// The deduction rules, one turn at a time, and the order of turns in a pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "solver/deduction_rules.h"
#include "solver/link_placement.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::Placement;
using testing::puzzleFromLine;
using testing::recordPlacements;
using testing::startSolve;

// The node under test sits at cell 1 or cell 3 of a 5x5 grid; 7s are nodes
// that no rule acts on, so only the node's own turn places anything before it.
struct RuleCase {
    const char* name;
    const char* rows;                  // the five row strings joined by commas
    int node;                          // the cell whose turn is checked
    int preA = 0, preB = 0, preN = 0;  // a placement made before the pass
    bool recomputeAfterPre = true;     // false: the pass sees the placement's window
    std::vector<Placement> expected;   // what the node's turn places
    bool dead = false;
};

class RuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTest, TurnPlaces) {
    const RuleCase& tc = GetParam();
    PuzzleState state = puzzleFromLine(std::string(" 5, 5, 0;D;") + tc.rows + ",");
    SolverState solver;
    startSolve(state, solver);
    if (tc.preN) {
        PlaceLinks(state, solver, "before", tc.preA, tc.preB, tc.preN);
        if (tc.recomputeAfterPre) RecomputeCandidates(state, solver);
    }
    std::vector<Placement> placed;
    recordPlacements(solver, placed);
    solver.SolveProgress = 0;
    DeductionPass(state, solver);

    std::vector<Placement> byNode;
    for (const Placement& p : placed)
        if (p.a == tc.node) byNode.push_back(p);
    EXPECT_EQ(byNode, tc.expected);
    // Nothing else acts before the node's turn.
    for (size_t i = 0; i < tc.expected.size() && i < placed.size(); ++i)
        EXPECT_EQ(placed[i], tc.expected[i]);
    EXPECT_EQ(solver.SolveProgress, static_cast<int>(placed.size()));
    EXPECT_EQ(solver.position.dead, tc.dead);
}

const char* const kOne = "1-1 connect";
const char* const kTwo = "2 has only 1 connection";
const char* const kFourTwo = "4-2 connect";
const char* const kSixThree = "6-3 connect";
const char* const kThreeOne = "3-1 connect";
const char* const kThreeTwo = "3-2 connect";
const char* const kFiveFirst = "5-3 links connect";
const char* const kFiveRest = "5-3 link connect";
const char* const kTwoOne = "2-1 connect";
const char* const kOpen = "3-3-O1 connect";
const char* const kOnes = "3-3-2 1s connect";
const char* const kFourThree = "4-3-O1 connect";

// Cell 1 sees cell 3 (right) and cell 11 (down); cell 3 of the ".X." rows
// sees 1 (left), 5 (right) and 13 (down).
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTest,
    ::testing::Values(
        RuleCase{"OneOne", "1.7..,.....,.....,.....,.....", 1, 0, 0, 0, true, {{kOne, 1, 3, 1}}},
        RuleCase{"OneWithTwoCandidates", "1.7..,.....,7....,.....,.....", 1, 0, 0, 0, true, {}},
        RuleCase{"TwoOnly", "2.7..,.....,.....,.....,.....", 1, 0, 0, 0, true, {{kTwo, 1, 3, 2}}},
        // The pair already carries a link: rule 2 decides the turn with nothing.
        RuleCase{"TwoOnlyPairHoldsALink", "3.7..,.....,.....,.....,.....", 1, 1, 3, 1, true, {}},
        RuleCase{"FourTwo",
                 "4.7..,.....,7....,.....,.....",
                 1,
                 0,
                 0,
                 0,
                 true,
                 {{kFourTwo, 1, 3, 2}, {kFourTwo, 1, 11, 2}}},
        RuleCase{"FourTwoFirstHoldsALink", "5.7..,.....,7....,.....,.....", 1, 1, 3, 1, true, {}},
        RuleCase{"FourTwoSecondHoldsALink",
                 "5.7..,.....,7....,.....,.....",
                 1,
                 1,
                 11,
                 1,
                 true,
                 {{kFourTwo, 1, 3, 2}}},
        RuleCase{"SixThree",
                 "7.6.7,.....,..7..,.....,.....",
                 3,
                 0,
                 0,
                 0,
                 true,
                 {{kSixThree, 3, 1, 2}, {kSixThree, 3, 5, 2}, {kSixThree, 3, 13, 2}}},
        RuleCase{"SixThreeLastHoldsALink",
                 "7.7.7,.....,..7..,.....,.....",
                 3,
                 3,
                 13,
                 1,
                 true,
                 {{kSixThree, 3, 1, 2}, {kSixThree, 3, 5, 2}}},
        RuleCase{"ThreeTwoFirstIsOne",
                 "3.1..,.....,7....,.....,.....",
                 1,
                 0,
                 0,
                 0,
                 true,
                 {{kThreeOne, 1, 3, 1}, {kThreeTwo, 1, 11, 2}}},
        RuleCase{"ThreeTwoSecondIsOne",
                 "3.7..,.....,1....,.....,.....",
                 1,
                 0,
                 0,
                 0,
                 true,
                 {{kThreeOne, 1, 11, 1}, {kThreeTwo, 1, 3, 2}}},
        RuleCase{"ThreeTwoNoOne", "3.7..,.....,7....,.....,.....", 1, 0, 0, 0, true, {}},
        // Both candidates need one end: the second gets two and goes below 0.
        RuleCase{"ThreeTwoBothOne",
                 "3.1..,.....,1....,.....,.....",
                 1,
                 0,
                 0,
                 0,
                 true,
                 {{kThreeOne, 1, 3, 1}, {kThreeTwo, 1, 11, 2}},
                 true},
        RuleCase{"FiveThree",
                 "7.5.7,.....,..7..,.....,.....",
                 3,
                 0,
                 0,
                 0,
                 true,
                 {{kFiveFirst, 3, 1, 1}, {kFiveRest, 3, 5, 1}, {kFiveRest, 3, 13, 1}}},
        RuleCase{"TwoTwoBothOne",
                 "2.1..,.....,1....,.....,.....",
                 1,
                 0,
                 0,
                 0,
                 true,
                 {{kTwoOne, 1, 11, 1}}},
        RuleCase{"TwoTwoFirstIsOne",
                 "2.1..,.....,7....,.....,.....",
                 1,
                 0,
                 0,
                 0,
                 true,
                 {{kTwoOne, 1, 11, 1}}},
        RuleCase{"TwoTwoSecondIsOne",
                 "2.7..,.....,1....,.....,.....",
                 1,
                 0,
                 0,
                 0,
                 true,
                 {{kTwoOne, 1, 3, 1}}},
        RuleCase{"TwoTwoNoOne", "2.7..,.....,7....,.....,.....", 1, 0, 0, 0, true, {}},
        // Rule 8 only sees a pair filled by the placement just before.
        RuleCase{"ThreeThreeFirstJustFilled",
                 "7.5.7,.....,..7..,.....,.....",
                 3,
                 3,
                 1,
                 2,
                 false,
                 {{kOpen, 3, 5, 1}, {kOpen, 3, 13, 1}}},
        RuleCase{"ThreeThreeSecondJustFilled",
                 "7.5.7,.....,..7..,.....,.....",
                 3,
                 3,
                 5,
                 2,
                 false,
                 {{kOpen, 3, 1, 1}, {kOpen, 3, 13, 1}}},
        RuleCase{"ThreeThreeThirdJustFilled",
                 "7.5.7,.....,..7..,.....,.....",
                 3,
                 3,
                 13,
                 2,
                 false,
                 {{kOpen, 3, 1, 1}, {kOpen, 3, 5, 1}}},
        // Once recomputed the full pair is gone: R = 3, K = 2, no 1 beside it.
        RuleCase{
            "ThreeThreeFilledAndRecomputed", "7.5.7,.....,..7..,.....,.....", 3, 3, 1, 2, true, {}},
        RuleCase{"ThreeThreeFirstTwoOnes",
                 "1.3.1,.....,..4..,.....,7...7",
                 3,
                 0,
                 0,
                 0,
                 true,
                 {{kOnes, 3, 13, 1}}},
        RuleCase{"ThreeThreeLastTwoOnes",
                 "7.3.1,.....,..1..,.....,7...7",
                 3,
                 0,
                 0,
                 0,
                 true,
                 {{kOnes, 3, 1, 1}}},
        RuleCase{"ThreeThreeOuterOnes",
                 "1.3.7,.....,..1..,.....,7...7",
                 3,
                 0,
                 0,
                 0,
                 true,
                 {{kOnes, 3, 5, 1}}},
        RuleCase{"ThreeThreeOneOne", "1.3.7,.....,..7..,.....,7...7", 3, 0, 0, 0, true, {}},
        RuleCase{"FourThreeFirstIsOne",
                 "1.4.7,.....,..7..,.....,7...7",
                 3,
                 0,
                 0,
                 0,
                 true,
                 {{kFourThree, 3, 5, 1}, {kFourThree, 3, 13, 1}}},
        RuleCase{"FourThreeSecondIsOne",
                 "7.4.1,.....,..7..,.....,7...7",
                 3,
                 0,
                 0,
                 0,
                 true,
                 {{kFourThree, 3, 1, 1}, {kFourThree, 3, 13, 1}}},
        RuleCase{"FourThreeThirdIsOne",
                 "7.4.7,.....,..1..,.....,7...7",
                 3,
                 0,
                 0,
                 0,
                 true,
                 {{kFourThree, 3, 1, 1}, {kFourThree, 3, 5, 1}}},
        RuleCase{"FourThreeNoOne", "7.4.7,.....,..7..,.....,.....", 3, 0, 0, 0, true, {}},
        RuleCase{"FourCandidates", "..7..,.....,7.4.7,.....,..7..", 13, 0, 0, 0, true, {}},
        RuleCase{"Eight", "8.7..,.....,7....,.....,.....", 1, 0, 0, 0, true, {}}),
    testing::RowName());

TEST(DeductionPassTest, EarlierTurnChangesALaterNodeInTheSamePass) {
    // Cell 3 fills its only pair with 7; 7 then needs one end and sees only 21.
    PuzzleState state = puzzleFromLine(" 3, 7, 0;D;..2...3,.......,......1,");
    SolverState solver;
    startSolve(state, solver);
    std::vector<Placement> placed;
    recordPlacements(solver, placed);
    solver.SolveProgress = 0;
    DeductionPass(state, solver);
    EXPECT_EQ(placed, (std::vector<Placement>{{kTwo, 3, 7, 2}, {kOne, 7, 21, 1}}));
    EXPECT_EQ(solver.SolveProgress, 2);
    for (int cell : {3, 7, 21}) EXPECT_EQ(testing::remainingAt(state, cell), 0) << cell;
}

TEST(DeductionPassTest, NothingToDoOnlyRebuildsTheLists) {
    PuzzleState state = puzzleFromLine(" 3, 3, 0;D;5.5,...,5.5,");
    SolverState solver;
    startSolve(state, solver);
    PlaceLinks(state, solver, "before", 1, 3, 2);
    EXPECT_EQ(state.CandGrid(1, 1).text(), "003 007 ");  // the filled pair, until rebuilt
    solver.SolveProgress = 0;
    DeductionPass(state, solver);
    EXPECT_EQ(solver.SolveProgress, 0);
    EXPECT_EQ(state.CandGrid(1, 1).text(), "007 ");
    EXPECT_EQ(state.CandGrid(1, 3).text(), "009 ");
    EXPECT_EQ(state.NumGrid(1, 1), 3);
    EXPECT_EQ(state.NumGrid(3, 3), 5);
    OpenNodeEntry head;
    ASSERT_TRUE(OpenNodeHead(state, solver, head));
    EXPECT_EQ(head.text(), "3 01 001 001 001 007*1 007*2");
}

// A pass that placed nothing, a change from outside the rules, then another
// pass: the second must act as it would have without the idle one before it,
// however little the change touched (a neighbour's count that stays open, a
// pair's capacity alone).
struct AfterIdlePassCase {
    const char* name;
    const char* line;
    bool capacityOnly;  // UsePairCapacity rather than PlaceLinks
    int a, b, n;
};

class AfterIdlePassTest : public ::testing::TestWithParam<AfterIdlePassCase> {};

std::vector<Placement> secondPass(const AfterIdlePassCase& c, bool idleFirst) {
    PuzzleState state = puzzleFromLine(c.line);
    SolverState solver;
    startSolve(state, solver);
    if (idleFirst) {
        solver.SolveProgress = 0;
        DeductionPass(state, solver);
        EXPECT_EQ(solver.SolveProgress, 0) << "the first pass is meant to place nothing";
    }
    if (c.capacityOnly)
        EXPECT_TRUE(UsePairCapacity(state, solver, c.a, c.b, c.n));
    else
        PlaceLinks(state, solver, "outside", c.a, c.b, c.n);
    std::vector<Placement> placed;
    recordPlacements(solver, placed);
    solver.SolveProgress = 0;
    DeductionPass(state, solver);
    solver.knobs.trace = nullptr;
    return placed;
}

TEST_P(AfterIdlePassTest, ActsAsWithoutTheIdlePass) {
    const std::vector<Placement> fresh = secondPass(GetParam(), false);
    EXPECT_FALSE(fresh.empty()) << "the change is meant to give the rules work";
    EXPECT_EQ(secondPass(GetParam(), true), fresh);
}

INSTANTIATE_TEST_SUITE_P(Table, AfterIdlePassTest,
                         ::testing::Values(
                             // A ring of five 2s: cell 1 sees 3 and 11. Once 3 needs one end only,
                             // 1 must give its last end to 11.
                             AfterIdlePassCase{"NeighbourCountStaysOpen",
                                               " 3, 5, 0;D;2.2.2,.....,2...2,", false, 3, 5, 1},
                             // The 3 at cell 13 sees 11, 15 and 3; its pair with 11 can
                             // take nothing more, though its list names 11 until rebuilt.
                             AfterIdlePassCase{"PairCapacityAlone", " 3, 5, 0;D;2.2.2,.....,2.3.2,",
                                               true, 13, 11, 2}),
                         testing::RowName());

}  // namespace
}  // namespace ketta
