// The stored solution check reports the first fault in its order (geometry
// link by link, then totals per pair, crossings, counts row by row, joining)
// and says it in words.
#include "solver/check/solution_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// Cells are numbered from 1 along the rows, so in these 3 x 3 grids a cell is (row - 1) * 3 +
// column: cell 7 is row 3, column 1.
const char* const kRing = " 3, 3;D;2.2,...,2.2,";  // nodes at cells 1, 3, 7, 9
const char* const kPlus = " 3, 3;D;.1.,1.1,.1.,";  // nodes at cells 2, 4, 6, 8

// One row of the table: each link is two cell numbers and a count, and words must equal the whole
// description, not just a part of it.
struct FaultCase {
    const char* name;
    const char* line;
    std::vector<CheckLink> links;
    SolutionFault fault;
    const char* words;
};

class SolutionCheckTest : public ::testing::TestWithParam<FaultCase> {};

// The links go to the check as a separate list, so a row can hold links that no puzzle line could
// spell, such as a triple or a diagonal.
TEST_P(SolutionCheckTest, ReportsTheFirstFault) {
    const FaultCase& tc = GetParam();
    const PuzzleState state = testing::puzzleFromLine(tc.line);
    const SolutionCheck check = CheckSolution(state, state.OrigGrid, tc.links);
    EXPECT_EQ(check.fault, tc.fault);
    EXPECT_EQ(DescribeFault(state, check), tc.words);
}

// Several rows hold more than one fault, which pins the order of the checks. Crossing gives each
// node its one link but leaves two groups, so the crossing must be found before the joining. In
// ShortByOne cells 7 and 9 both have 1 end of 2, and cell 7 is named because its column comes
// first. TwoGroups meets every count with two doubles, so only the joining can fail.
INSTANTIATE_TEST_SUITE_P(
    Table, SolutionCheckTest,
    ::testing::Values(
        FaultCase{"Valid",
                  kRing,
                  {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}, {7, 9, 1}},
                  SolutionFault::None,
                  "valid"},
        FaultCase{"ThreeLinks",
                  kRing,
                  {{1, 3, 3}},
                  SolutionFault::BadLinkCount,
                  "more than two links between row 1, column 1 and row 1, column 3"},
        // Two entries for one pair, named in either order, add up.
        FaultCase{"TotalOverTwo",
                  kRing,
                  {{1, 3, 2}, {3, 1, 1}},
                  SolutionFault::BadLinkCount,
                  "more than two links between row 1, column 1 and row 1, column 3"},
        FaultCase{"EndOnEmptyCell",
                  kRing,
                  {{1, 2, 1}},
                  SolutionFault::EndNotNode,
                  "a link ends at row 1, column 2, which is not a node"},
        FaultCase{"Diagonal",
                  kRing,
                  {{1, 9, 1}},
                  SolutionFault::NotInLine,
                  "the link between row 1, column 1 and row 3, column 3 is not along a row or "
                  "column"},
        FaultCase{"OverNode",
                  " 1, 5;D;1.2.1,",
                  {{1, 5, 1}},
                  SolutionFault::OverNode,
                  "the link from row 1, column 1 passes over the node at row 1, column 3"},
        FaultCase{"Crossing",
                  kPlus,
                  {{4, 6, 1}, {2, 8, 1}},
                  SolutionFault::Crossing,
                  "links cross at row 2, column 2"},
        FaultCase{"ShortByOne",
                  kRing,
                  {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}},
                  SolutionFault::WrongCount,
                  "node at row 3, column 1 has 1 link ends, needs 2"},
        FaultCase{"TwoGroups",
                  kRing,
                  {{1, 3, 2}, {7, 9, 2}},
                  SolutionFault::NotConnected,
                  "not connected: node at row 3, column 1 is not joined to node at row 1, "
                  "column 1"}),
    testing::RowName());

}  // namespace
}  // namespace ketta
