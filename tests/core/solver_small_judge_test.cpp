// The feasibility check's SmallJudge on its own, against LinkSat on every
// graph it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "judge_fixtures.h"
#include "puzzle/random.h"
#include "solver/feasibility/link_sat.h"
#include "solver/feasibility/small_judge.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

// SmallJudge keeps nothing from one question to the next, so it is
// asked in any order: the search's tightening, fresh starts, and bounds
// looser than the last question's. On every graph it takes (crossings and
// dead ends of its budget included) it must answer as LinkSat does, and
// its solutions must hold.
TEST(SmallJudgeTest, AgreesWithLinkSat) {
    Random random(11);
    int yes = 0, no = 0, large = 0, withCrossings = 0;
    for (int round = 0; round < 300; ++round) {
        testing::JudgedPuzzle grown = testing::growJudged(4, 9, random);
        PuzzleState& state = grown.state;
        const std::string& line = grown.line;
        const testing::Judged& judged = grown.judged;
        if (!SmallJudge::fits(judged.graph)) continue;
        if (judged.graph.pairs.size() > 40) ++large;
        if (!judged.graph.crossings.empty()) ++withCrossings;
        LinkSat sat = testing::solverFor(judged, false);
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
            testing::nextQuestion(question, random, bounds.least, bounds.most);
            const JudgeAnswer expected = sat.solve(bounds);
            const JudgeAnswer answer = small.solvable(bounds, 100000000);
            ASSERT_EQ(answer, expected) << line << " question " << question;
            (expected == JudgeAnswer::Solvable ? yes : no)++;
            if (answer == JudgeAnswer::Solvable)
                testing::expectValidWitness(state, judged, small.witness(), bounds, line);
        }
    }
    EXPECT_GT(yes, 300);
    EXPECT_GT(no, 300);
    EXPECT_GT(large, 10);
    EXPECT_GT(withCrossings, 50);
}

}  // namespace
}  // namespace ketta
