// The thorough judge of the feasibility check on its own, asked many random
// bounds on the link counts one after another (so that what it learnt and
// the levels it kept carry over): on small grown puzzles its answer must match
// trying every count on every pair; on larger ones, with crossings, a fresh
// solver must give the same answer. Every solution it reports must hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "puzzle/puzzle_writer.h"
#include "puzzle/random.h"
#include "solver/check/solution_check.h"
#include "solver/feasibility/bounds_check.h"
#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/feasibility/small_judge.h"
#include "solver/pair_list.h"
#include "solver_fixtures.h"
#include "solver_grown_puzzles.h"

namespace ketta {
namespace {

struct Judged {
    PairGraph graph;
    std::vector<std::vector<int>> candidateOrder;
    std::vector<int> cells;  // per node
};

Judged graphOf(PuzzleState& state) {
    SolverState solver;
    testing::startSolve(state, solver);
    Judged out;
    out.graph = BuildPairGraph(state, solver);
    out.candidateOrder = CandidateOrder(out.graph, solver);
    for (const SolverNode& node : solver.index.nodes) out.cells.push_back(node.cell);
    return out;
}

std::vector<CheckLink> linksOf(const Judged& judged, const std::vector<std::int8_t>& counts) {
    std::vector<CheckLink> links;
    for (size_t p = 0; p < counts.size(); ++p)
        if (counts[p] > 0) {
            const PairGraph::Pair& pair = judged.graph.pairs[p];
            links.push_back({judged.cells[pair.u], judged.cells[pair.v], counts[p]});
        }
    return links;
}

// Every count within the bounds on every pair, cut when a node gets too many.
bool solvableByEnumeration(const PuzzleState& state, const Judged& judged,
                           const std::vector<std::int8_t>& least,
                           const std::vector<std::int8_t>& most) {
    const PairGraph& graph = judged.graph;
    std::vector<std::int8_t> counts(graph.pairs.size(), 0);
    std::vector<int> ends(graph.need.size(), 0);
    std::function<bool(size_t)> tryFrom = [&](size_t p) {
        if (p == counts.size())
            return CheckSolution(state, state.OrigGrid, linksOf(judged, counts)).valid();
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

LinkSat solverFor(const Judged& judged, bool candidateOrder) {
    LinkSat sat;
    sat.build(judged.graph);
    if (candidateOrder) {
        sat.preferOrder(judged.candidateOrder);
        sat.usePairRule();
    }
    return sat;
}

// Mostly a position with a link more or a count ruled out, as the search
// asks; now and then a fresh one.
void nextQuestion(int question, Random& random, std::vector<std::int8_t>& least,
                  std::vector<std::int8_t>& most) {
    const int count = static_cast<int>(least.size());
    if (question % 5 == 4) {
        least.assign(count, 0);
        most.assign(count, 2);
    }
    if (count == 0) return;
    const int p = random.below(count);
    if (random.below(2) && least[p] < most[p])
        ++least[p];
    else if (most[p] > least[p])
        --most[p];
}

void expectValidModel(const PuzzleState& state, const Judged& judged, const LinkSat& sat,
                      const std::vector<std::int8_t>& least, const std::vector<std::int8_t>& most,
                      const std::string& line) {
    const std::vector<std::int8_t>& model = sat.model();
    for (size_t p = 0; p < least.size(); ++p) {
        ASSERT_GE(model[p], least[p]) << line;
        ASSERT_LE(model[p], most[p]) << line;
    }
    const SolutionCheck check = CheckSolution(state, state.OrigGrid, linksOf(judged, model));
    ASSERT_TRUE(check.valid()) << line << ": " << DescribeFault(state, check);
}

void expectValidWitness(const PuzzleState& state, const Judged& judged,
                        const std::vector<std::int8_t>& witness, const PairBounds& bounds,
                        const std::string& line) {
    ASSERT_EQ(witness.size(), bounds.least.size()) << line;
    for (size_t p = 0; p < witness.size(); ++p) {
        ASSERT_GE(witness[p], bounds.least[p]) << line;
        ASSERT_LE(witness[p], bounds.most[p]) << line;
    }
    const SolutionCheck check = CheckSolution(state, state.OrigGrid, linksOf(judged, witness));
    ASSERT_TRUE(check.valid()) << line << ": " << DescribeFault(state, check);
}

struct SizeCase {
    const char* name;
    int smallest, sizes;  // rows and columns from smallest to smallest + sizes - 1
    size_t maxPairs;      // larger graphs are skipped
    bool enumerate;       // judge by enumeration, else by a fresh solver
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class LinkSatTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LinkSatTest, AgreesQuestionAfterQuestion) {
    const SizeCase& size = GetParam();
    Random random(99);
    int yes = 0, no = 0, withCrossings = 0;
    for (int round = 0; round < 150; ++round) {
        const int rows = size.smallest + random.below(size.sizes),
                  cols = size.smallest + random.below(size.sizes);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 2, true, random);
        PuzzleState& state = grown.state;
        const std::string line = FormatPuzzleLine(state);
        const Judged judged = graphOf(state);
        if (judged.graph.pairs.size() > size.maxPairs) continue;
        if (!judged.graph.crossings.empty()) ++withCrossings;
        LinkSat sat = solverFor(judged, round % 2 == 1);
        std::vector<std::int8_t> least(judged.graph.pairs.size(), 0), most(least.size(), 2);
        for (int question = 0; question < 12; ++question) {
            nextQuestion(question, random, least, most);
            bool expected = false;
            if (size.enumerate) {
                expected = solvableByEnumeration(state, judged, least, most);
            } else {
                LinkSat fresh = solverFor(judged, false);
                expected = fresh.solve({least, most}) == JudgeAnswer::Solvable;
            }
            const JudgeAnswer answer = sat.solve({least, most});
            ASSERT_NE(answer, JudgeAnswer::Unknown);
            ASSERT_EQ(answer == JudgeAnswer::Solvable, expected)
                << line << " question " << question;
            (expected ? yes : no)++;
            if (expected) expectValidModel(state, judged, sat, least, most, line);
        }
    }
    EXPECT_GT(yes, 200);
    EXPECT_GT(no, 200);
    EXPECT_GT(withCrossings, size.enumerate ? 1 : 100);
}

// The quick judge takes the same questions; as the search asks them, each
// one at least as tight as the last until a fresh start. With a budget it
// never meets, it must answer as the thorough one does, and its solutions
// must hold.
TEST(QuickJudgeTest, AgreesWithTheThoroughJudge) {
    Random random(7);
    int yes = 0, no = 0;
    for (int round = 0; round < 150; ++round) {
        const int rows = 5 + random.below(8), cols = 5 + random.below(8);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 2, true, random);
        PuzzleState& state = grown.state;
        const std::string line = FormatPuzzleLine(state);
        const Judged judged = graphOf(state);
        LinkSat sat = solverFor(judged, false);
        BoundsCheck quick;
        PairBounds bounds;
        bounds.open(judged.graph.pairs.size());
        for (int question = 0; question < 12; ++question) {
            const std::vector<std::int8_t> least = bounds.least, most = bounds.most;
            nextQuestion(question, random, bounds.least, bounds.most);
            bool fresh = question == 0;
            for (size_t p = 0; p < least.size(); ++p)
                fresh = fresh || bounds.least[p] < least[p] || bounds.most[p] > most[p];
            if (fresh) quick.prepare(judged.graph);
            const JudgeAnswer expected = sat.solve(bounds);
            const JudgeAnswer answer = quick.solvable(bounds, 1000000);
            ASSERT_EQ(answer, expected) << line << " question " << question;
            (expected == JudgeAnswer::Solvable ? yes : no)++;
            if (answer != JudgeAnswer::Solvable) continue;
            expectValidWitness(state, judged, quick.witness(), bounds, line);
        }
    }
    EXPECT_GT(yes, 200);
    EXPECT_GT(no, 200);
}

// The check hands the quick judge the search's first position through begin,
// which reaches it in bulk; a judge that takes that position with its first
// question instead must end the same: the same answers, solutions and
// positions searched, question after question, with the budget the search
// gives (grids up to 16 x 16, where settled pairs are passed over by words).
TEST(QuickJudgeTest, FirstPositionInBulkEndsAsAQuestionDoes) {
    Random random(11);
    int yes = 0, no = 0, unknown = 0, large = 0;
    for (int round = 0; round < 150; ++round) {
        const int rows = 5 + random.below(12), cols = 5 + random.below(12);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 2, true, random);
        const std::string line = FormatPuzzleLine(grown.state);
        const Judged judged = graphOf(grown.state);
        const size_t pairs = judged.graph.pairs.size();
        large += pairs >= 64 ? 1 : 0;
        PairBounds bounds;
        bounds.open(pairs);
        // Questions 0 to 3 only narrow: a few links placed, a few counts ruled out.
        for (int step = random.below(6); step > 0; --step)
            nextQuestion(step % 4, random, bounds.least, bounds.most);
        BoundsCheck bulk, stepwise;
        bulk.prepare(judged.graph);
        bulk.begin(bounds);
        stepwise.prepare(judged.graph);
        for (int question = 0; question < 8; ++question) {
            if (question > 0) nextQuestion(question % 4, random, bounds.least, bounds.most);
            const JudgeAnswer answer = bulk.solvable(bounds, 200);
            ASSERT_EQ(answer, stepwise.solvable(bounds, 200)) << line << " question " << question;
            ASSERT_EQ(bulk.positionsSearched(), stepwise.positionsSearched()) << line;
            ASSERT_EQ(bulk.undecidedPairs(), stepwise.undecidedPairs()) << line;
            if (answer == JudgeAnswer::Solvable) {
                ASSERT_EQ(bulk.witness(), stepwise.witness()) << line;
            }
            (answer == JudgeAnswer::Solvable     ? yes
             : answer == JudgeAnswer::Unsolvable ? no
                                                 : unknown)++;
        }
    }
    EXPECT_GT(yes, 100);
    EXPECT_GT(no, 100);
    EXPECT_GT(large, 30);
}

// The small judge keeps nothing from one question to the next, so it is
// asked in any order: the search's tightening, fresh starts, and bounds
// looser than the last question's. On every graph it takes (crossings and
// dead ends of its budget included) it must answer as the thorough judge
// does, and its solutions must hold.
TEST(SmallJudgeTest, AgreesWithTheThoroughJudge) {
    Random random(11);
    int yes = 0, no = 0, large = 0, withCrossings = 0;
    for (int round = 0; round < 300; ++round) {
        const int rows = 4 + random.below(9), cols = 4 + random.below(9);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 2, true, random);
        PuzzleState& state = grown.state;
        const std::string line = FormatPuzzleLine(state);
        const Judged judged = graphOf(state);
        if (!SmallJudge::fits(judged.graph)) continue;
        if (judged.graph.pairs.size() > 40) ++large;
        if (!judged.graph.crossings.empty()) ++withCrossings;
        LinkSat sat = solverFor(judged, false);
        SmallJudge small;
        small.prepare(judged.graph);
        PairBounds bounds;
        bounds.open(judged.graph.pairs.size());
        for (int question = 0; question < 12; ++question) {
            if (question % 3 == 2 && !bounds.least.empty()) {
                const int p = random.below(static_cast<int>(bounds.least.size()));
                bounds.least[p] = 0;
                bounds.most[p] = 2;
            }
            nextQuestion(question, random, bounds.least, bounds.most);
            const JudgeAnswer expected = sat.solve(bounds);
            const JudgeAnswer answer = small.solvable(bounds, 100000000);
            ASSERT_EQ(answer, expected) << line << " question " << question;
            (expected == JudgeAnswer::Solvable ? yes : no)++;
            if (answer == JudgeAnswer::Solvable)
                expectValidWitness(state, judged, small.witness(), bounds, line);
        }
    }
    EXPECT_GT(yes, 300);
    EXPECT_GT(no, 300);
    EXPECT_GT(large, 10);
    EXPECT_GT(withCrossings, 50);
}

// Two pairs of 1s that can never meet: each half alone would be solved.
TEST(LinkSatApartTest, NodesThatCannotMeetHaveNoSolution) {
    PuzzleState state = testing::puzzleFromLine(" 3, 4, 0;D;11..,....,..11,");
    const Judged judged = graphOf(state);
    ASSERT_EQ(judged.graph.pairs.size(), 2u);
    LinkSat sat = solverFor(judged, false);
    const std::vector<std::int8_t> least(2, 0), most(2, 2);
    EXPECT_EQ(sat.solve({least, most}), JudgeAnswer::Unsolvable);
}

// Two 1s joined, or two 2s joined twice, are closed off from the rest: the
// judge knows it from the numbers, before any search, but it must not apply
// that where the two are the whole puzzle.
struct ClosingCase {
    const char* name;
    const char* line;
    int u, v;           // the pair's nodes, numbered row by row
    std::int8_t least;  // links asked for on it
    JudgeAnswer expected;
};

void PrintTo(const ClosingCase& c, std::ostream* out) {
    *out << c.name;
}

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
    const Judged judged = graphOf(state);
    const std::vector<PairGraph::Pair>& pairs = judged.graph.pairs;
    const int asked = pairBetween(pairs, c.u, c.v);
    ASSERT_GE(asked, 0);
    // Asked first, so that nothing learnt before can have told it.
    LinkSat sat = solverFor(judged, false);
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

// A judge in the search's order also sees a pair whole: a node that may
// refuse only one more answer must use the first link of each pair it has,
// since refusing that refuses the second as well. Known from the numbers,
// such a question needs no conflict at all (the plain counts find it by one).
struct PairRuleCase {
    const char* name;
    int u, v;  // the pair's nodes, numbered row by row
    std::int8_t least, most;
    JudgeAnswer expected;
};

void PrintTo(const PairRuleCase& c, std::ostream* out) {
    *out << c.name;
}

class LinkSatPairRuleTest : public ::testing::TestWithParam<PairRuleCase> {};

TEST_P(LinkSatPairRuleTest, NodeCountsSeeAPairWhole) {
    const PairRuleCase& c = GetParam();
    // 3 . 2
    // . . .
    // 2 . 1    (two solutions: the 1 takes either of its pairs)
    PuzzleState state = testing::puzzleFromLine(" 3, 3, 0;D;3.2,...,2.1,");
    const Judged judged = graphOf(state);
    const std::vector<PairGraph::Pair>& pairs = judged.graph.pairs;
    const int asked = pairBetween(pairs, c.u, c.v);
    ASSERT_GE(asked, 0);
    LinkSat sat = solverFor(judged, true);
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

INSTANTIATE_TEST_SUITE_P(Sizes, LinkSatTest,
                         ::testing::Values(SizeCase{"Small", 3, 3, 10, true},
                                           SizeCase{"Larger", 6, 8, 1000, false}),
                         testing::RowName());

}  // namespace
}  // namespace ketta
