#include "solver/check/player_check.h"

#include <gtest/gtest.h>

#include "common/row_print.h"
#include "puzzle/puzzle_reader.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// A 3 x 3 ring: 2 . 2 / . . . / 2 . 2, and a plus-shaped grid for crossings.
PuzzleState puzzle(const std::string& line) {
    PuzzleState state;
    ParsedPuzzle parsed;
    std::string reason;
    EXPECT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
    ApplyParsedPuzzle(state, parsed);
    return state;
}

struct Position {
    const char* name;
    const char* line;
    std::vector<std::array<int, 3>> links;  // a, b, count
    int expected;
};

class FirstOffendingNodeTest : public ::testing::TestWithParam<Position> {};

TEST_P(FirstOffendingNodeTest, PointsAtTheRightNode) {
    PuzzleState state = puzzle(GetParam().line);
    for (const auto& link : GetParam().links) state.UserLinks.set(link[0], link[1], link[2]);
    EXPECT_EQ(FirstOffendingNode(state), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstOffendingNodeTest,
    ::testing::Values(
        Position{"Solved", " 3, 3;D;2.2,...,2.2,", {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}, {7, 9, 1}}, 0},
        Position{"ShortByOne", " 3, 3;D;2.2,...,2.2,", {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}}, 7},
        Position{"Nothing", " 3, 3;D;2.2,...,2.2,", {}, 1},
        // Two double links: every count right but two groups.
        Position{"Split", " 3, 3;D;2.2,...,2.2,", {{1, 3, 2}, {7, 9, 2}}, 7},
        // 1 . 1 over a column link 1 / . / 1: counts right, the links cross.
        Position{"Crossing", " 3, 3;D;.1.,1.1,.1.,", {{4, 6, 1}, {2, 8, 1}}, 2},
        // 1 2 1 in a row joined end to end across the middle node.
        Position{"OverNode", " 1, 5;D;1.2.1,", {{1, 5, 1}}, 1}),
    testing::RowName());

TEST(FirstOffendingNodeTest, OverNodeMarksThePassedNodeToo) {
    // 2 . 1 . 1 . 2: links 1-7 pass over both 1s; counts of the 1s are wrong
    // anyway, the first node (an end of the bad link) is reported.
    PuzzleState state = puzzle(" 1, 7;D;2.1.1.2,");
    state.UserLinks.set(1, 7, 2);
    EXPECT_EQ(FirstOffendingNode(state), 1);
}

}  // namespace
}  // namespace ketta
