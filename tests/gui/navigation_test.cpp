/*
 * Checks two helpers: which puzzle an arrow click leads to, and what a solution file is called.
 * The arrow table holds fixed answers, while the random arrow is tested by range, since its result
 * varies with the generator passed in.
 */
#include "app/navigation.h"

#include <gtest/gtest.h>

namespace ketta {
namespace {

struct ArrowCase {
    ArrowButton arrow;
    MouseButton button;
    int puzNum;
    int puzCount;
    int target;
};

class ArrowTargetTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowTargetTest, MovesAsTheButtonSays) {
    const ArrowCase& c = GetParam();
    Random random(7);
    EXPECT_EQ(ArrowTarget(c.arrow, c.button, c.puzNum, c.puzCount, random), c.target);
}

// "NextLeftFrom5Of5": the arrow, the mouse button, the puzzle shown and how
// many the file holds.
std::string caseName(const ArrowCase& c) {
    // Indexed by the enum values: the arrows run 0 to 2, and the mouse buttons are 1, 2 and 4, so
    // places 0 and 3 are blank.
    const char* const arrows[] = {"Previous", "Random", "Next"};
    const char* const buttons[] = {"", "Left", "Right", "", "Middle"};
    return std::string(arrows[static_cast<int>(c.arrow)]) + buttons[static_cast<int>(c.button)] +
           "From" + std::to_string(c.puzNum) + "Of" + std::to_string(c.puzCount);
}

void PrintTo(const ArrowCase& c, std::ostream* out) {
    *out << caseName(c) << ", to " << c.target;
}

using A = ArrowButton;
using M = MouseButton;
// A target of 0 means stay. The left button steps and wraps (5 to 1, 1 to 5), and the right one
// jumps to the last or first puzzle. The middle button, a one-puzzle file and no puzzle shown give
// 0.
INSTANTIATE_TEST_SUITE_P(Table, ArrowTargetTest,
                         ::testing::Values(ArrowCase{A::Next, M::Left, 5, 5, 1},
                                           ArrowCase{A::Next, M::Left, 2, 5, 3},
                                           ArrowCase{A::Previous, M::Left, 1, 5, 5},
                                           ArrowCase{A::Previous, M::Left, 4, 5, 3},
                                           ArrowCase{A::Next, M::Right, 2, 5, 5},
                                           ArrowCase{A::Previous, M::Right, 4, 5, 1},
                                           ArrowCase{A::Previous, M::Middle, 4, 5, 0},
                                           ArrowCase{A::Next, M::Left, 1, 1, 0},
                                           ArrowCase{A::Random, M::Left, 1, 1, 0},
                                           ArrowCase{A::Next, M::Left, 0, 5, 0}),
                         [](const auto& row) { return caseName(row.param); });

TEST(ArrowTargetTest, RandomStaysInRange) {
    Random random(42);
    bool sawFirst = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        // Left and right clicks take turns. With a fixed seed the 2000 picks repeat from run to
        // run, so seeing both 1 and 5 is no matter of luck.
        const int pick = ArrowTarget(A::Random, i % 2 ? M::Left : M::Right, 3, 5, random);
        ASSERT_GE(pick, 1);
        ASSERT_LE(pick, 5);
        sawFirst |= pick == 1;
        sawLast |= pick == 5;
    }
    EXPECT_TRUE(sawFirst && sawLast);
}

TEST(SolutionFileNameTest, InsertsBeforeTheLastDotOfTheName) {
    EXPECT_EQ(SolutionFileName("/home/u/week.ktv"), "/home/u/week-solution.ktv");
    EXPECT_EQ(SolutionFileName("/home/u/puzzles.txt"), "/home/u/puzzles-solution.txt");
    // The dot in the folder u.v must not count as the start of an extension.
    EXPECT_EQ(SolutionFileName("/home/u.v/plain"), "/home/u.v/plain-solution");
    EXPECT_EQ(SolutionFileName("a.b.c"), "a.b-solution.c");
    EXPECT_EQ(SolutionFileName("noext"), "noext-solution");
}

}  // namespace
}  // namespace ketta
