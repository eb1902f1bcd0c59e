// The feasibility check's LinkSat on its own, asked many random bounds on
// the link counts one after another (so that what it learnt and the levels
// it kept carry over): on small grown puzzles its answer must match trying
// every count on every pair; on larger ones, with crossings, a fresh LinkSat
// must give the same answer. Every solution it reports must hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/row_print.h"
#include "judge_fixtures.h"
#include "puzzle/random.h"
#include "solver/check/solution_check.h"
#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/pair_graph.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// Every count within the bounds on every pair, cut when a node gets too many.
bool solvableByEnumeration(const PuzzleState& state, const testing::Judged& judged,
                           const std::vector<std::int8_t>& least,
                           const std::vector<std::int8_t>& most) {
    const PairGraph& graph = judged.graph;
    std::vector<std::int8_t> counts(graph.pairs.size(), 0);
    std::vector<int> ends(graph.need.size(), 0);
    std::function<bool(size_t)> tryFrom = [&](size_t p) {
        if (p == counts.size())
            return CheckSolution(state, state.OrigGrid, testing::linksOf(judged, counts)).valid();
        const PairGraph::Pair& pair = graph.pairs[p];
        for (int count = least[p]; count <= most[p]; ++count) {
            if (ends[pair.u] + count > graph.need[pair.u] ||
                ends[pair.v] + count > graph.need[pair.v])
                break;
            counts[p] = static_cast<std::int8_t>(count);
            ends[pair.u] += count;
            ends[pair.v] += count;
            const bool found = tryFrom(p + 1);
            ends[pair.u] -= count;
            ends[pair.v] -= count;
            counts[p] = 0;
            if (found) return true;
        }
        return false;
    };
    return tryFrom(0);
}

struct SizeCase {
    const char* name;
    int smallest, sizes;  // rows and columns from smallest to smallest + sizes - 1
    size_t maxPairs;      // larger graphs are skipped
    bool enumerate;       // judge by enumeration, else by a fresh LinkSat
};

class LinkSatTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LinkSatTest, AgreesQuestionAfterQuestion) {
    const SizeCase& size = GetParam();
    Random random(99);
    int yes = 0, no = 0, withCrossings = 0;
    for (int round = 0; round < 150; ++round) {
        testing::JudgedPuzzle grown = testing::growJudged(size.smallest, size.sizes, random);
        PuzzleState& state = grown.state;
        const std::string& line = grown.line;
        const testing::Judged& judged = grown.judged;
        if (judged.graph.pairs.size() > size.maxPairs) continue;
        if (!judged.graph.crossings.empty()) ++withCrossings;
        LinkSat sat = testing::solverFor(judged, round % 2 == 1);
        // Guided by the last solution found, as the search guides it, or by
        // random links: the guide may change the solution, never the answer.
        LinkSat guided = testing::solverFor(judged, round % 2 == 1);
        std::vector<std::int8_t> guide(judged.graph.pairs.size(), 0);
        std::vector<std::int8_t> least(judged.graph.pairs.size(), 0), most(least.size(), 2);
        for (int question = 0; question < 12; ++question) {
            testing::nextQuestion(question, random, least, most);
            bool expected = false;
            if (size.enumerate) {
                expected = solvableByEnumeration(state, judged, least, most);
            } else {
                LinkSat fresh = testing::solverFor(judged, false);
                expected = fresh.solve({least, most}) == JudgeAnswer::Solvable;
            }
            const JudgeAnswer answer = sat.solve({least, most});
            ASSERT_NE(answer, JudgeAnswer::Unknown);
            ASSERT_EQ(answer == JudgeAnswer::Solvable, expected)
                << line << " question " << question;
            (expected ? yes : no)++;
            if (expected)
                testing::expectValidWitness(state, judged, sat.model(), {least, most}, line);
            if (question % 3 == 2)
                for (std::int8_t& links : guide) links = static_cast<std::int8_t>(random.below(3));
            const JudgeAnswer guidedAnswer = guided.solve({least, most}, &guide);
            ASSERT_EQ(guidedAnswer == JudgeAnswer::Solvable, expected)
                << line << " guided question " << question;
            if (expected) {
                testing::expectValidWitness(state, judged, guided.model(), {least, most}, line);
                guide = guided.model();
            }
        }
    }
    EXPECT_GT(yes, 200);
    EXPECT_GT(no, 200);
    EXPECT_GT(withCrossings, size.enumerate ? 1 : 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LinkSatTest,
                         ::testing::Values(SizeCase{"Small", 3, 3, 10, true},
                                           SizeCase{"Larger", 6, 8, 1000, false}),
                         testing::RowName());

// Guided by a solution, the decisions never leave it: propagation from
// answers a solution has only gives answers it has, so the solve meets no
// conflict and finds that very solution.
TEST(LinkSatGuideTest, ASolutionAsGuideIsFoundWithoutAConflict) {
    Random random(7);
    int guided = 0;
    for (int round = 0; round < 60; ++round) {
        testing::JudgedPuzzle grown = testing::growJudged(6, 8, random);
        const testing::Judged& judged = grown.judged;
        const std::vector<std::int8_t> least(judged.graph.pairs.size(), 0), most(least.size(), 2);
        LinkSat first = testing::solverFor(judged, true);
        ASSERT_EQ(first.solve({least, most}), JudgeAnswer::Solvable) << grown.line;
        for (bool searchOrder : {false, true}) {
            LinkSat sat = testing::solverFor(judged, searchOrder);
            ASSERT_EQ(sat.solve({least, most}, &first.model()), JudgeAnswer::Solvable);
            EXPECT_EQ(sat.model(), first.model()) << grown.line;
            EXPECT_EQ(sat.stats().conflicts, 0) << grown.line;
            ++guided;
        }
    }
    EXPECT_EQ(guided, 120);
}

// Two pairs of 1s that can never meet: each half alone would be solved.
TEST(LinkSatApartTest, NodesThatCannotMeetHaveNoSolution) {
    PuzzleState state = testing::puzzleFromLine(" 3, 4, 0;D;11..,....,..11,");
    const testing::Judged judged = testing::graphOf(state);
    ASSERT_EQ(judged.graph.pairs.size(), 2u);
    LinkSat sat = testing::solverFor(judged, false);
    const std::vector<std::int8_t> least(2, 0), most(2, 2);
    EXPECT_EQ(sat.solve({least, most}), JudgeAnswer::Unsolvable);
}

// Two 1s joined, or two 2s joined twice, are closed off from the rest:
// LinkSat knows it from the numbers, before any search, but it must not
// apply that where the two are the whole puzzle.
struct ClosingCase {
    const char* name;
    const char* line;
    int u, v;           // the pair's nodes, numbered row by row
    std::int8_t least;  // links asked for on it
    JudgeAnswer expected;
};

// The pair joining nodes u and v, or -1.
int pairBetween(const std::vector<PairGraph::Pair>& pairs, int u, int v) {
    for (size_t p = 0; p < pairs.size(); ++p)
        if ((pairs[p].u == u && pairs[p].v == v) || (pairs[p].u == v && pairs[p].v == u))
            return static_cast<int>(p);
    return -1;
}

class LinkSatClosingTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(LinkSatClosingTest, PairThatClosesOffItsEnds) {
    const ClosingCase& c = GetParam();
    PuzzleState state = testing::puzzleFromLine(c.line);
    const testing::Judged judged = testing::graphOf(state);
    const std::vector<PairGraph::Pair>& pairs = judged.graph.pairs;
    const int asked = pairBetween(pairs, c.u, c.v);
    ASSERT_GE(asked, 0);
    // Asked first, so that nothing learnt before can have told it.
    LinkSat sat = testing::solverFor(judged, false);
    std::vector<std::int8_t> least(pairs.size(), 0), most(pairs.size(), 2);
    least[asked] = c.least;
    EXPECT_EQ(sat.solve({least, most}), c.expected);
    if (c.expected == JudgeAnswer::Unsolvable) {
        EXPECT_EQ(sat.stats().conflicts, 0);
    } else {
        EXPECT_GE(sat.model()[asked], c.least);
    }
    least[asked] = 0;
    EXPECT_EQ(sat.solve({least, most}), JudgeAnswer::Solvable);
}

// 1 . 1
// . . .
// 2 . 2    (one solution: down both sides and once along the bottom)
INSTANTIATE_TEST_SUITE_P(
    Pairs, LinkSatClosingTest,
    ::testing::Values(
        ClosingCase{"OnesAmongOthers", " 3, 3, 0;D;1.1,...,2.2,", 0, 1, 1, JudgeAnswer::Unsolvable},
        ClosingCase{"TwosAmongOthers", " 3, 3, 0;D;1.1,...,2.2,", 2, 3, 2, JudgeAnswer::Unsolvable},
        ClosingCase{"TwosOnceAmongOthers", " 3, 3, 0;D;1.1,...,2.2,", 2, 3, 1,
                    JudgeAnswer::Solvable},
        ClosingCase{"OnesAlone", " 1, 3, 0;D;1.1,", 0, 1, 1, JudgeAnswer::Solvable},
        ClosingCase{"TwosAlone", " 1, 3, 0;D;2.2,", 0, 1, 2, JudgeAnswer::Solvable}),
    testing::RowName());

// LinkSat in the search's order also sees a pair whole: a node that may
// refuse only one more answer must use the first link of each pair it has,
// since refusing that refuses the second as well. Known from the numbers,
// such a question needs no conflict at all (the plain counts find it by one).
struct PairRuleCase {
    const char* name;
    int u, v;  // the pair's nodes, numbered row by row
    std::int8_t least, most;
    JudgeAnswer expected;
};

class LinkSatPairRuleTest : public ::testing::TestWithParam<PairRuleCase> {};

TEST_P(LinkSatPairRuleTest, NodeCountsSeeAPairWhole) {
    const PairRuleCase& c = GetParam();
    // 3 . 2
    // . . .
    // 2 . 1    (two solutions: the 1 takes either of its pairs)
    PuzzleState state = testing::puzzleFromLine(" 3, 3, 0;D;3.2,...,2.1,");
    const testing::Judged judged = testing::graphOf(state);
    const std::vector<PairGraph::Pair>& pairs = judged.graph.pairs;
    const int asked = pairBetween(pairs, c.u, c.v);
    ASSERT_GE(asked, 0);
    LinkSat sat = testing::solverFor(judged, true);
    std::vector<std::int8_t> least(pairs.size(), 0), most(pairs.size(), 2);
    least[asked] = c.least;
    most[asked] = c.most;
    EXPECT_EQ(sat.solve({least, most}), c.expected);
    if (c.expected == JudgeAnswer::Unsolvable) {
        EXPECT_EQ(sat.stats().conflicts, 0);
    } else {
        EXPECT_GE(sat.model()[asked], c.least);
        EXPECT_LE(sat.model()[asked], c.most);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LinkSatPairRuleTest,
    ::testing::Values(PairRuleCase{"OneTakesOneLink", 1, 3, 1, 1, JudgeAnswer::Solvable},
                      PairRuleCase{"ThreeUsesBothPairs", 0, 2, 0, 0, JudgeAnswer::Unsolvable},
                      PairRuleCase{"ThreeTakesOneOnAPair", 0, 2, 1, 1, JudgeAnswer::Solvable}),
    testing::RowName());

}  // namespace
}  // namespace ketta
