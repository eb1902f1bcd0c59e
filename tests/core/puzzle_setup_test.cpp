// Setting a puzzle up from a line: the cell numbering and the working lists
// a new puzzle must find empty, whatever size and work came before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/row_print.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// A line of rows x cols cells, all empty.
std::string emptyLine(int rows, int cols) {
    std::string line = " " + std::to_string(rows) + ", " + std::to_string(cols) + ";D;";
    for (int r = 0; r < rows; ++r) line += std::string(static_cast<size_t>(cols), '.') + ",";
    return line;
}

void read(PuzzleState& state, const std::string& line) {
    ParsedPuzzle parsed;
    std::string reason;
    ASSERT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
    ApplyParsedPuzzle(state, parsed);
}

struct Size {
    int rows;
    int cols;
};

struct NumberingCase {
    const char* name;
    Size first;
    Size second;
};

class NumberingTest : public ::testing::TestWithParam<NumberingCase> {};

// Every cell of the board and every cell number, against the rule itself.
TEST_P(NumberingTest, IsTheSecondSizesAlone) {
    const NumberingCase& c = GetParam();
    PuzzleState state;
    read(state, emptyLine(c.first.rows, c.first.cols));
    read(state, emptyLine(c.second.rows, c.second.cols));
    const int rows = c.second.rows, cols = c.second.cols;
    EXPECT_EQ(state.CellCount, rows * cols);
    EXPECT_EQ(state.PuzMaxDim, std::max(rows, cols));
    for (int r = GridLow; r <= GridHigh; ++r) {
        for (int col = GridLow; col <= GridHigh; ++col) {
            const bool inside = r >= 1 && r <= rows && col >= 1 && col <= cols;
            ASSERT_EQ(state.CellNum(r, col), inside ? (r - 1) * cols + col : 0) << r << "," << col;
        }
    }
    for (int k = 0; k <= MaxCells; ++k) {
        const bool used = k >= 1 && k <= rows * cols;
        ASSERT_EQ(state.RowOf[k], used ? (k - 1) / cols + 1 : 0) << k;
        ASSERT_EQ(state.ColOf[k], used ? (k - 1) % cols + 1 : 0) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NumberingTest,
                         ::testing::Values(NumberingCase{"SameSize", {7, 7}, {7, 7}},
                                           NumberingCase{"Narrower", {9, 7}, {9, 5}},
                                           NumberingCase{"Turned", {7, 9}, {9, 7}},
                                           NumberingCase{"SameCountOtherShape", {4, 6}, {6, 4}},
                                           NumberingCase{"Smaller", {25, 25}, {3, 3}},
                                           NumberingCase{"Larger", {3, 3}, {25, 25}},
                                           NumberingCase{"OneRowAfterOneColumn", {25, 1}, {1, 25}}),
                         testing::RowName());

struct ListsCase {
    const char* name;
    bool emptyGridBetween;  // a smaller empty grid is prepared between the two reads
};

class WorkingListsTest : public ::testing::TestWithParam<ListsCase> {};

// A 25 x 25 solve leaves candidates and linked neighbours all over the board;
// a 7 x 7 puzzle read afterwards must find none anywhere, also when a smaller
// grid came between (it does not empty the candidates).
TEST_P(WorkingListsTest, AreEmptyAfterALargerPuzzle) {
    PuzzleState state;
    read(state, emptyLine(25, 25));
    for (int k = 1; k <= MaxCells; ++k) state.LinkedNbrs[k].add(k % MaxCells + 1);
    for (int r = 0; r <= MaxRows; ++r)
        for (int c = 0; c <= MaxCols; ++c) state.CandGrid(r, c).push(1);
    if (GetParam().emptyGridBetween) {
        state.PuzRows = state.PuzCols = 5;
        PrepareEmptyGrid(state);
    }
    read(state, emptyLine(7, 7));
    for (int k = 0; k <= MaxCells; ++k) ASSERT_EQ(state.LinkedNbrs[k].count, 0) << k;
    for (int r = 0; r <= MaxRows; ++r)
        for (int c = 0; c <= MaxCols; ++c)
            ASSERT_EQ(state.CandGrid(r, c).count, 0) << r << "," << c;

    // The next larger puzzle finds them empty too.
    state.LinkedNbrs[49].add(48);
    state.CandGrid(7, 7).push(48);
    read(state, emptyLine(20, 20));
    EXPECT_EQ(state.LinkedNbrs[49].count, 0);
    EXPECT_EQ(state.CandGrid(7, 7).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkingListsTest,
                         ::testing::Values(ListsCase{"DirectlyAfter", false},
                                           ListsCase{"AfterASmallerEmptyGrid", true}),
                         testing::RowName());

}  // namespace
}  // namespace ketta
