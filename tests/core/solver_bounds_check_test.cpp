// The feasibility check's BoundsCheck on its own: its answers against
// LinkSat's, question after question, and its
// first position, reached in bulk, against the same position reached by a
// first question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "judge_fixtures.h"
#include "puzzle/random.h"
#include "solver/feasibility/bounds_check.h"
#include "solver/feasibility/link_sat.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

// BoundsCheck takes LinkSat's questions as the search asks them, each one
// at least as tight as the last until a fresh start. With a budget it never
// meets, it must answer as LinkSat does, and its solutions must hold.
TEST(BoundsCheckTest, AgreesWithLinkSat) {
    Random random(7);
    int yes = 0, no = 0;
    for (int round = 0; round < 150; ++round) {
        testing::JudgedPuzzle grown = testing::growJudged(5, 8, random);
        PuzzleState& state = grown.state;
        const std::string& line = grown.line;
        const testing::Judged& judged = grown.judged;
        LinkSat sat = testing::solverFor(judged, false);
        BoundsCheck judge;
        PairBounds bounds;
        bounds.open(judged.graph.pairs.size());
        for (int question = 0; question < 12; ++question) {
            const std::vector<std::int8_t> least = bounds.least, most = bounds.most;
            testing::nextQuestion(question, random, bounds.least, bounds.most);
            bool fresh = question == 0;
            for (size_t p = 0; p < least.size(); ++p)
                fresh = fresh || bounds.least[p] < least[p] || bounds.most[p] > most[p];
            if (fresh) judge.prepare(judged.graph);
            const JudgeAnswer expected = sat.solve(bounds);
            const JudgeAnswer answer = judge.solvable(bounds, 1000000);
            ASSERT_EQ(answer, expected) << line << " question " << question;
            (expected == JudgeAnswer::Solvable ? yes : no)++;
            if (answer != JudgeAnswer::Solvable) continue;
            testing::expectValidWitness(state, judged, judge.witness(), bounds, line);
        }
    }
    EXPECT_GT(yes, 200);
    EXPECT_GT(no, 200);
}

// The check hands BoundsCheck the search's first position through begin,
// which reaches it in bulk; a judge that takes that position with its first
// question instead must end the same: the same answers, solutions and
// positions searched, question after question, with the budget the search
// gives (grids up to 16 x 16, where settled pairs are passed over by words).
TEST(BoundsCheckTest, FirstPositionInBulkEndsAsAQuestionDoes) {
    Random random(11);
    int yes = 0, no = 0, unknown = 0, large = 0;
    for (int round = 0; round < 150; ++round) {
        testing::JudgedPuzzle grown = testing::growJudged(5, 12, random);
        const std::string& line = grown.line;
        const testing::Judged& judged = grown.judged;
        const size_t pairs = judged.graph.pairs.size();
        large += pairs >= 64 ? 1 : 0;
        PairBounds bounds;
        bounds.open(pairs);
        // Questions 0 to 3 only narrow: a few links placed, a few counts ruled out.
        for (int step = random.below(6); step > 0; --step)
            testing::nextQuestion(step % 4, random, bounds.least, bounds.most);
        BoundsCheck bulk, stepwise;
        bulk.prepare(judged.graph);
        bulk.begin(bounds);
        stepwise.prepare(judged.graph);
        for (int question = 0; question < 8; ++question) {
            if (question > 0)
                testing::nextQuestion(question % 4, random, bounds.least, bounds.most);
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

}  // namespace
}  // namespace ketta
