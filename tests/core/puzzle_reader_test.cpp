/*
 * Checks puzzle reading in two layers: a text line parsed into a struct and applied to a state,
 * and a numbered line taken from a file. The first tests go through loaded() or compare a parse
 * into a fresh struct with one into a struct kept from earlier lines. The later ones write small
 * files and check what ReadPuzzle reports, leaves alone on failure and clears on success. Links
 * are compared by a seven-digit text: two cell numbers of three digits each, then the kind, 1 for
 * single and 0 for double.
 */
#include "puzzle/puzzle_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "common/temp_dir.h"
#include "puzzle/puzzle_writer.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::TempDir;
using testing::writeFile;

// The 3 at cell 1 has a double link to the 2 at cell 3 and a single link down to the 1 in row 3,
// which is cell 2 * 7 + 1 = 15. The file tests use this line as their good one.
const char* kExample = " 7, 7, 2;D;3=2....,|......,1......,.......,.......,.......,.......,";

// EXPECT is used because a fatal ASSERT returns without a value and so fits only void functions.
// After a failed parse the test is marked as failed, but the struct is still applied, so pass only
// lines that are meant to read well.
PuzzleState loaded(const std::string& line) {
    PuzzleState state;
    ParsedPuzzle parsed;
    std::string reason;
    EXPECT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
    ApplyParsedPuzzle(state, parsed);
    return state;
}

TEST(PuzzleReaderTest, ReadsTheFormatExample) {
    PuzzleState state = loaded(kExample);
    EXPECT_EQ(state.PuzRows, 7);
    EXPECT_EQ(state.PuzCols, 7);
    EXPECT_EQ(state.CellCount, 49);
    EXPECT_EQ(state.NumGrid(1, 1), 3);
    EXPECT_EQ(state.NumGrid(1, 3), 2);
    EXPECT_EQ(state.NumGrid(3, 1), 1);
    // A cell under a link sign holds -1 like an empty one; the '=' here shows up only in SolLinks.
    EXPECT_EQ(state.NumGrid(1, 2), -1);
    EXPECT_EQ(state.OrigGrid(1, 3), 2);
    // Stops the test on a wrong count, since the indexing below would otherwise run past the end
    // of the list.
    ASSERT_EQ(state.SolLinkCount(), 2);
    EXPECT_EQ(state.SolLinks[0].text(), "0010030");
    EXPECT_EQ(state.SolLinks[1].text(), "0010151");
}

// With 7 columns, row 2 starts at cell 8 and the last cell is 9 * 7 = 63. Column 8 of row 1 is
// outside the puzzle and must give 0, not the 8 that belongs to row 2.
TEST(PuzzleReaderTest, NumbersCellsRowByRowForNarrowPuzzles) {
    PuzzleState state =
        loaded(" 9, 7;D;1......,2......,.......,.......,.......,.......,.......,.......,.......,");
    EXPECT_EQ(state.CellNum(2, 1), 8);
    EXPECT_EQ(state.RowOf[8], 2);
    EXPECT_EQ(state.ColOf[8], 1);
    EXPECT_EQ(state.CellNum(9, 7), 63);
    EXPECT_EQ(state.CellNum(1, 8), 0);
    EXPECT_EQ(state.SolLinkCount(), 0);
}

// The two nodes are cells 22 * 25 + 25 = 575 and 625, so both ends need all three digits of the
// text form.
TEST(PuzzleReaderTest, LargestPuzzleUsesCell625) {
    std::string line = " 25, 25, 1;D;";
    for (int r = 1; r <= 25; ++r) {
        std::string row(25, '.');
        // Index 24 is column 25, as the string counts from 0.
        if (r == 23) row[24] = '2';
        if (r == 24) row[24] = '|';
        if (r == 25) row[24] = '2';
        line += row + ",";
    }
    PuzzleState state = loaded(line);
    EXPECT_EQ(state.CellNum(25, 25), 625);
    ASSERT_EQ(state.SolLinkCount(), 1);
    EXPECT_EQ(state.SolLinks[0].text(), "5756251");
    // The line must come back character for character, with the header, the link sign and the
    // closing comma.
    EXPECT_EQ(FormatPuzzleLine(state), line);
}

TEST(PuzzleReaderTest, BodyDetails) {
    // A 9 is a node; the third header number is ignored; a run reaching the edge
    // gives no link; a short row leaves empty cells; "0" and blanks are empty.
    PuzzleState state = loaded(" 3, 5, 7;E;9-2--,0 ..,1|...,");
    EXPECT_EQ(state.NumGrid(1, 1), 9);
    EXPECT_EQ(state.NumGrid(2, 1), -1);
    EXPECT_EQ(state.NumGrid(2, 5), -1);
    ASSERT_EQ(state.SolLinkCount(), 1);
    // Only the first dash makes a link, from cell 1 to cell 3. The bar in row 3 has no node above
    // it at (2, 2), so it starts none.
    EXPECT_EQ(state.SolLinks[0].text(), "0010031");
}

// Where plain char is signed these bytes are negative, so using one as a table index without
// converting it to unsigned would reach before the table.
TEST(PuzzleReaderTest, BytesAboveAsciiAreEmptyCells) {
    PuzzleState state = loaded(" 1, 3;D;1\xe9\xff,");
    EXPECT_EQ(state.NumGrid(1, 1), 1);
    EXPECT_EQ(state.NumGrid(1, 2), -1);
    EXPECT_EQ(state.NumGrid(1, 3), -1);
}

TEST(PuzzleReaderTest, RowPastTheColumnsKeepsItsNodesButNoLinks) {
    // The run from the first node reaches the puzzle's edge at column 2; the
    // cells past it are read as numbers all the same.
    PuzzleState state = loaded(" 2, 2;D;1-12,1.,");
    EXPECT_EQ(state.NumGrid(1, 3), 1);
    EXPECT_EQ(state.NumGrid(1, 4), 2);
    // Row 1 has four characters, so column 5 is the first one past the text.
    EXPECT_EQ(state.NumGrid(1, 5), -1);
    EXPECT_EQ(state.NumGrid(2, 1), 1);
    EXPECT_EQ(state.SolLinkCount(), 0);
}

// The batch tool parses every line into one struct: nothing an earlier line
// left (a larger puzzle, a row past the columns, a line that failed) may show
// in a later one.
TEST(PuzzleReaderTest, StructKeptFromLineToLineReadsAsAFreshOne) {
    // The order matters: the 5 x 5 line leaves numbers that the 2 x 2 line must not show, and the
    // failing line hands its leftovers to the 1 x 1 line after it.
    const std::vector<std::string> lines = {
        " 5, 5;D;1-2.3,.....,2=2.1,.....,3...4,",
        " 2, 2;D;1-12,1.,",
        " 3, 3;D;...,...",  // fails: too few rows
        " 1, 1;D;.,",
        " 4, 3;D;2.1,...,...,1.2,",
        " 2, 25;D;1.......................1,........................2,",
        " 1, 2;D;11,",
    };
    ParsedPuzzle kept;
    for (const std::string& line : lines) {
        ParsedPuzzle fresh;
        std::string freshReason, keptReason;
        const bool freshOk = ParsePuzzleLine(line, fresh, freshReason);
        ASSERT_EQ(ParsePuzzleLine(line, kept, keptReason), freshOk) << line;
        // A failed line has no content to compare, but kept goes on to the next line in the state
        // the failure left it.
        if (!freshOk) continue;
        EXPECT_EQ(kept.rows, fresh.rows) << line;
        EXPECT_EQ(kept.cols, fresh.cols) << line;
        EXPECT_TRUE(kept.numbers == fresh.numbers) << line;
        EXPECT_EQ(kept.links, fresh.links) << line;
    }
}

// The solve command reads the numbers alone, into the one struct it keeps:
// the same numbers, size and faults as a full read, and no links, even where
// an earlier full read left some.
TEST(PuzzleReaderTest, NumbersAloneReadAsAFullReadWithoutLinks) {
    const std::vector<std::string> lines = {
        kExample,
        " 5, 5;D;1-2.3,.....,2=2.1,.....,3...4,",
        " 3, 3;D;...,...",
        " 1, 3;D;..........................,",
        " 3, 5;D;1-2=3,|.I.|,1-2=3,",
        " 2, 2;D;1-12,1.,",
        " 1, 4;D;1-=2,",
        " 2, 25;D;1.......................1,........................2,",
    };
    ParsedPuzzle kept;
    for (const std::string& line : lines) {
        ParsedPuzzle full;
        std::string fullReason, keptReason;
        const bool fullOk = ParsePuzzleLine(line, full, fullReason);
        // The result is not looked at here. The call fills kept with this line's links, such as
        // the seven of the 3 x 5 line, so that the numbers-only read has something to empty.
        ParsePuzzleLine(line, kept, keptReason);
        // Without this, a reason left by the full read could pass for one given by the
        // numbers-only read.
        keptReason.clear();
        ASSERT_EQ(ParsePuzzleNumbers(line, kept, keptReason), fullOk) << line;
        EXPECT_EQ(keptReason, fullReason) << line;
        if (!fullOk) continue;
        EXPECT_EQ(kept.rows, full.rows) << line;
        EXPECT_EQ(kept.cols, full.cols) << line;
        EXPECT_TRUE(kept.numbers == full.numbers) << line;
        EXPECT_TRUE(kept.links.empty()) << line;
    }
}

struct LinkScanCase {
    const char* name;
    const char* line;
    const char* links;  // the entries' text forms in order, each followed by a blank
};

class LinkScanTest : public ::testing::TestWithParam<LinkScanCase> {};

// Joining the entries into one string makes a lost, extra or misplaced entry fail alike.
TEST_P(LinkScanTest, FindsTheEntriesInOrder) {
    PuzzleState state = loaded(GetParam().line);
    std::string links;
    for (const LinkEntry& entry : state.SolLinks) links += entry.text() + " ";
    EXPECT_EQ(links, GetParam().links);
}

// The signs '-' and '|' give single links, '=' and 'I' double ones. A run ends at the first cell
// that does not continue it, whatever is there: "1--." links cell 1 to the empty cell 4, and
// "1-=2" links cell 1 to cell 3, where the '=' stands. A run that meets the puzzle's edge gives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, LinkScanTest,
    ::testing::Values(
        // Row singles, row doubles, column singles, column doubles.
        LinkScanCase{"KindsAndDirectionsInScanOrder", " 3, 5;D;1-2=3,|.I.|,1-2=3,",
                     "0010031 0110131 0030050 0130150 0010111 0050151 0030130 "},
        LinkScanCase{"RunEndingAtAnEmptyCell", " 1, 4;D;1--.,", "0010041 "},
        LinkScanCase{"RunEndingAtAnotherSign", " 1, 4;D;1-=2,", "0010031 "},
        LinkScanCase{"LongDoubleRun", " 1, 5;D;2===1,", "0010050 "},
        LinkScanCase{"RunsReachingTheEdges", " 2, 3;D;1--,|..,", ""},
        LinkScanCase{"NodesSideBySide", " 2, 2;D;12,3.,", ""},
        LinkScanCase{"ColumnRunEndingAtAnEmptyCell", " 4, 1;D;1,I,I,.,", "0010040 "},
        LinkScanCase{"RowsPastTheHeightIgnored", " 1, 1;D;1,|,1,", ""},
        LinkScanCase{"FieldAfterTheBodyIgnored", " 1, 3;D;1-2;9=9,", "0010031 "},
        LinkScanCase{"LastColumnOfTheWidest",
                     " 3, 25;D;........................1,"
                     "........................|,"
                     "........................1,",
                     "0250751 "}),
    testing::RowName());

struct MalformedCase {
    const char* name;
    const char* line;
};

class MalformedLineTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLineTest, FailsAndLeavesTheStateAlone) {
    TempDir dir;
    const std::string path = dir.file("p.txt");
    writeFile(path, std::string(kExample) + "\r\n" + GetParam().line + "\r\n");
    PuzzleState state;
    ASSERT_EQ(ReadPuzzle(state, path, 1).result, 0);
    state.UserLinks.set(1, 3, 2);
    state.MarkGrid(1, 2) = 'h';
    state.JobBusy = FlagOn;
    // A full copy, taken after the play data is set, to compare with once the read has failed.
    const PuzzleState before = state;

    ReadOutcome outcome = ReadPuzzle(state, path, 2);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_FALSE(outcome.notFound);
    // A malformed line is explained in reason; message stays empty, unlike for a puzzle number
    // that is not found.
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_TRUE(state.NumGrid == before.NumGrid);
    EXPECT_TRUE(state.MarkGrid == before.MarkGrid);
    EXPECT_EQ(state.SolLinks, before.SolLinks);
    // The link was set as (1, 3) and is read as (3, 1), so this also needs the table to answer for
    // both orders.
    EXPECT_EQ(state.UserLinks(3, 1), 2);
    EXPECT_EQ(state.PuzNum, 1);
    EXPECT_EQ(state.JobBusy, FlagOn);
}

// 26 is the first size refused, as 25 still reads. The row in RowTooLong fails for its length,
// although a row slightly past the columns is accepted elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedLineTest,
    ::testing::Values(MalformedCase{"Blank", ""}, MalformedCase{"TwoFields", " 7, 7;D"},
                      MalformedCase{"OneHeaderNumber", " 7;D;.......,"},
                      MalformedCase{"TooFewRows", " 3, 3;D;...,..."},
                      MalformedCase{"RowTooLong", " 1, 3;D;..........................,"},
                      MalformedCase{"ZeroSize", " 0, 3;D;...,"},
                      MalformedCase{"TooBig", " 26, 3;D;...,"},
                      MalformedCase{"NotANumber", " x, 3;D;...,"},
                      MalformedCase{"Negative", "-2, 3;D;...,...,"}),
    testing::RowName());

// Puzzles count from 1, so with 12 lines both 13 and 0 are out of range. The state must keep
// puzzle 12 after either attempt.
TEST(PuzzleReaderTest, NotFoundGivesTheMessage) {
    TempDir dir;
    const std::string path = dir.file("p.txt");
    std::string content;
    for (int i = 0; i < 12; ++i) content += std::string(kExample) + "\r\n";
    writeFile(path, content);
    PuzzleState state;
    EXPECT_EQ(ReadPuzzle(state, path, 12).result, 0);
    EXPECT_EQ(state.PuzCount, 12);
    for (int n : {13, 0}) {
        ReadOutcome outcome = ReadPuzzle(state, path, n);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_TRUE(outcome.notFound);
        EXPECT_EQ(outcome.message, "puzzle " + std::to_string(n) + " not found");
        EXPECT_EQ(state.PuzNum, 12);
    }
}

// A file that cannot be opened is told apart from a bad number by notFound staying false and by
// the empty message.
TEST(PuzzleReaderTest, MissingFileFailsSilently) {
    PuzzleState state;
    ReadOutcome outcome = ReadPuzzle(state, "/nonexistent/dir/p.txt", 1);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_FALSE(outcome.notFound);
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(CountPuzzles("/nonexistent/dir/p.txt"), 0);
}

// A puzzle's number is its line number: the blank line is puzzle 2 and fails, yet it still counts,
// so the 1 x 1 puzzle is number 3 of 3.
TEST(PuzzleReaderTest, BlankLineInTheMiddleKeepsLaterNumbers) {
    TempDir dir;
    const std::string path = dir.file("p.txt");
    writeFile(path, std::string(kExample) + "\n\n" + " 1, 1;D;5,\n");
    PuzzleState state;
    EXPECT_EQ(ReadPuzzle(state, path, 2).result, 1);
    EXPECT_EQ(ReadPuzzle(state, path, 3).result, 0);
    EXPECT_EQ(state.NumGrid(1, 1), 5);
    EXPECT_EQ(state.PuzCount, 3);
    EXPECT_EQ(state.PuzFile, path);
}

// Both puzzles are 7 x 7, so the clearing cannot depend on a change of size. The second has no
// links, so the two from the first must go as well.
TEST(PuzzleReaderTest, ReadingClearsPlayAndWorkingData) {
    TempDir dir;
    const std::string path = dir.file("p.txt");
    writeFile(path, std::string(kExample) +
                        "\r\n 7, 7;D;1.1....,.......,.......,.......,.......,.......,.......,\r\n");
    PuzzleState state;
    ASSERT_EQ(ReadPuzzle(state, path, 1).result, 0);
    state.UserLinks.set(1, 3, 1);
    state.LinkedNbrs[1].add(3);
    state.MarkGrid(1, 2) = 'h';
    state.CandGrid(1, 1).push(3);
    state.CancelRequested = FlagOn;
    ASSERT_EQ(ReadPuzzle(state, path, 2).result, 0);
    EXPECT_EQ(state.SolLinkCount(), 0);
    EXPECT_EQ(state.UserLinks(1, 3), 0);
    EXPECT_EQ(state.LinkedNbrs[1].count, 0);
    EXPECT_EQ(state.MarkGrid(1, 2), 0);
    EXPECT_EQ(state.CandGrid(1, 1).count, 0);
    EXPECT_EQ(state.CancelRequested, FlagOff);
    EXPECT_EQ(state.PuzNum, 2);
}

struct CountCase {
    const char* name;
    const char* content;
    int count;
};

class CountPuzzlesTest : public ::testing::TestWithParam<CountCase> {};

// Lines are counted without being parsed, so "a" counts as one.
TEST_P(CountPuzzlesTest, CountsLines) {
    TempDir dir;
    writeFile(dir.file("c.txt"), GetParam().content);
    EXPECT_EQ(CountPuzzles(dir.file("c.txt")), GetParam().count);
}

// A line end closes a line and does not open another: "a\r\n" is one line, while "a\r\nb" is two
// because the unended rest counts.
INSTANTIATE_TEST_SUITE_P(Table, CountPuzzlesTest,
                         ::testing::Values(CountCase{"EmptyFile", "", 0},
                                           CountCase{"OneLine", "a\r\n", 1},
                                           CountCase{"LastLineUnended", "a\r\nb", 2},
                                           CountCase{"PlainLineEnds", "a\nb\n", 2},
                                           CountCase{"TwoBlankLines", "\r\n\r\n", 2}),
                         testing::RowName());

}  // namespace
}  // namespace ketta
