// The ladder against labels of another kind. Bridges generators commonly
// call a puzzle easy when a solver goes from island to island without ever
// guessing, medium when it has to guess once in a while, and hard when it
// has to look ahead often. Sets labelled that way are made here from our own
// unique puzzles, with the program's rule-based solver and its depth-first
// search as the labeller (how many links its search tries), which shares no
// reasoning with the grader. At every size the mean grade must rise strictly
// from the easy set to the medium set to the hard set.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "generator/grade.h"
#include "generator/unique.h"
#include "puzzle/puzzle_writer.h"
#include "row_name.h"
#include "solver/solve_driver.h"

namespace ketta {
namespace {

// The links the program's search tries before it finishes the puzzle: none
// when the named rules finish it alone.
int searchLinks(PuzzleState state) {
    int links = 0;
    SolverState solver;
    solver.knobs.trace = [&links](const std::string& label, int, int, int) {
        if (label.rfind("connected", 0) == 0) ++links;
    };
    state.OrigGrid = state.NumGrid;
    JobHooks hooks;
    int limit = 0, failed = 1;
    SolvePuzzle(state, solver, limit, failed, hooks);
    EXPECT_EQ(failed, 0) << FormatPuzzleLine(state);
    return links;
}

// 0 easy (no search), 1 medium (one or two tried links), 2 hard (many: the
// more, the larger the grid, five on 7 x 7 up to ten on 25 x 25); -1 between
// medium and hard, in neither set.
int labelOf(int links, int side) {
    if (links == 0) return 0;
    if (links <= 2) return 1;
    return links >= 4 + side / 4 ? 2 : -1;
}

constexpr int kPerLabel = 80;

class GradeCalibrationTest : public ::testing::TestWithParam<int> {};

TEST_P(GradeCalibrationTest, MeanGradeRisesFromEasyToMediumToHard) {
    const int side = GetParam();
    PuzzleState state;
    state.PuzRows = state.PuzCols = side;
    Random random(600u + side);
    JobHooks hooks;
    std::array<int, 3> count{}, gradeSum{};
    for (int made = 0;
         made < 20000 && (count[0] < kPerLabel || count[1] < kPerLabel || count[2] < kPerLabel);
         ++made) {
        ASSERT_EQ(CreateUniquePuzzle(state, random, hooks), 0);
        state.JobBusy = FlagOff;
        const int label = labelOf(searchLinks(state), side);
        if (label < 0 || count[label] == kPerLabel) continue;
        const GradeLevel grade = GradePuzzle(state).level;
        ASSERT_NE(grade, GradeLevel::None) << FormatPuzzleLine(state);
        ++count[label];
        gradeSum[label] += static_cast<int>(grade);
    }
    std::ostringstream means;
    for (int label = 0; label < 3; ++label) {
        ASSERT_EQ(count[label], kPerLabel) << "label " << label;
        means << (label ? " < " : "") << static_cast<double>(gradeSum[label]) / kPerLabel;
    }
    EXPECT_LT(gradeSum[0], gradeSum[1]) << means.str();
    EXPECT_LT(gradeSum[1], gradeSum[2]) << means.str();
    RecordProperty("means", means.str());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GradeCalibrationTest,
                         ::testing::Values(7, 9, 11, 13, 15, 17, 19, 22, 25), [](const auto& size) {
                             const std::string side = std::to_string(size.param);
                             return "Side" + side + "x" + side;
                         });

}  // namespace
}  // namespace ketta
