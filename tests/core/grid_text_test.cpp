/*
 * Checks how a number grid is read from text, either as plain rows or as one compact line that
 * starts with #, and how it is written back out or taken from pasted text. Tables of named cases
 * feed the parameterized suites. The parser tests pass lines in memory, while the ReadGridText
 * tests go through real files and start from a fixture that already holds a puzzle, so they show
 * both what a good read replaces and what a refused one leaves alone. Rows, columns and line
 * numbers count from 1, and -1 in a grid is an empty cell.
 */
#include "puzzle/grid_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "common/bytes_read.h"
#include "common/row_print.h"
#include "common/temp_dir.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::TempDir;
using testing::writeFile;

// Row and column count from 1, so {1, 3, 2} puts a 2 in the third cell of the top row.
struct Node {
    int row, col, value;
};

struct ParseCase {
    std::string name;
    std::vector<std::string> lines;
    int rows, cols;
    std::vector<Node> nodes;  // every other cell must be empty (-1)
};

// Both parameterized tests below run on each row of the Forms table, so a new row must parse
// without a fault and also survive the trip through plain lines.
class GridTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GridTextParseTest, ReadsSizeAndNodes) {
    const ParseCase& row = GetParam();
    ParsedPuzzle parsed;
    std::string reason;
    ASSERT_EQ(ParseGridText(row.lines, 1, parsed, reason), GridTextFault::None) << reason;
    EXPECT_EQ(parsed.rows, row.rows);
    EXPECT_EQ(parsed.cols, row.cols);
    EXPECT_TRUE(parsed.links.empty());
    // Starts with every cell empty and then sets the listed nodes. The loops run to MaxRows and
    // MaxCols, not to the size of the case, so a number left outside the parsed grid fails too.
    IntGrid expected(-1);
    for (const Node& node : row.nodes) expected(node.row, node.col) = node.value;
    for (int r = 1; r <= MaxRows; ++r)
        for (int c = 1; c <= MaxCols; ++c)
            EXPECT_EQ(parsed.numbers(r, c), expected(r, c)) << "(" << r << "," << c << ")";
}

// The plain lines Import copies a grid into read back as the same grid,
// whichever form it came in.
TEST_P(GridTextParseTest, PlainLinesReadBackAsTheSameGrid) {
    ParsedPuzzle first;
    std::string reason;
    ASSERT_EQ(ParseGridText(GetParam().lines, 1, first, reason), GridTextFault::None) << reason;
    const std::vector<std::string> plain = PlainGridLines(first.numbers, first.rows, first.cols);
    ParsedPuzzle again;
    ASSERT_EQ(ParseGridText(plain, 1, again, reason), GridTextFault::None) << reason;
    // The size is compared as a pair. The cells below go through max(..., 0), which makes 0 and -1
    // equal, because either one means an empty cell here and only the nodes have to match.
    EXPECT_EQ(std::tie(again.rows, again.cols), std::tie(first.rows, first.cols));
    for (int r = 1; r <= MaxRows; ++r)
        for (int c = 1; c <= MaxCols; ++c)
            EXPECT_EQ(std::max(again.numbers(r, c), 0), std::max(first.numbers(r, c), 0))
                << "(" << r << "," << c << ")";
}

std::vector<std::string> linesOf(int count, const std::string& line) {
    return std::vector<std::string>(count, line);
}

// A compact line is # with two characters for the rows, two for the columns, then one character
// per cell, row by row. "#0204.0a71x.." is 2 by 4 with the rows ".0a7" and "1x..", which gives 7
// at (1,4) and 1 at (2,1). In "# 2 2 1 2" the sizes are padded with blanks. A plain grid takes its
// width from the first line: "1 2 " makes 4 columns, so the 5 in "3.....5" falls outside and is
// dropped, while the short "4" leaves the rest of its row empty.
INSTANTIATE_TEST_SUITE_P(
    Forms, GridTextParseTest,
    ::testing::Values(
        ParseCase{"CompactCorners",
                  {"#03031 2   3 4"},
                  3,
                  3,
                  {{1, 1, 1}, {1, 3, 2}, {3, 1, 3}, {3, 3, 4}}},
        // Only line 1 is the grid; the rest of the file is not looked at.
        ParseCase{"CompactIgnoresLaterLines", {"#0102 5", "99999"}, 1, 2, {{1, 2, 5}}},
        ParseCase{
            "CompactDotsZerosLettersAreEmpty", {"#0204.0a71x.."}, 2, 4, {{1, 4, 7}, {2, 1, 1}}},
        ParseCase{"CompactShortLineLeavesTheRestEmpty", {"#03032"}, 3, 3, {{1, 1, 2}}},
        ParseCase{"CompactLenientSize", {"# 2 2 1 2"}, 2, 2, {{1, 2, 1}, {2, 2, 2}}},
        ParseCase{"PlainExportForm",
                  {"3.2....", ".......", "1......"},
                  3,
                  7,
                  {{1, 1, 3}, {1, 3, 2}, {3, 1, 1}}},
        ParseCase{"PlainBlankLinesSkippedAnywhere",
                  {"1..2", "", "    ", "..3.", "", "4..."},
                  3,
                  4,
                  {{1, 1, 1}, {1, 4, 2}, {2, 3, 3}, {3, 1, 4}}},
        ParseCase{"PlainColumnsFromFirstLineBlanksIncluded",
                  {"1 2 ", "3.....5", "4"},
                  3,
                  4,
                  {{1, 1, 1}, {1, 3, 2}, {2, 1, 3}, {3, 1, 4}}},
        ParseCase{"PlainNineIsANode", {"9.", ".8"}, 2, 2, {{1, 1, 9}, {2, 2, 8}}},
        ParseCase{"PlainLargest", linesOf(25, std::string(24, '.') + "2"), 25, 25,
                  [] {
                      // One node per row in column 25, matching 24 dots followed by a 2, so the
                      // last column is tested on every row of the largest grid.
                      std::vector<Node> nodes;
                      for (int r = 1; r <= 25; ++r) nodes.push_back({r, 25, 2});
                      return nodes;
                  }()}),
    testing::RowName());

struct RefusalCase {
    std::string name;
    std::vector<std::string> lines;
    GridTextFault fault;
};

class GridTextRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(GridTextRefusalTest, RefusesWithoutFillingTheOutput) {
    const RefusalCase& row = GetParam();
    ParsedPuzzle parsed;
    // 99 is a marker no parse could produce, since a grid has at most 25 rows. If it is still
    // there afterwards, the refused parse did not write the row count.
    parsed.rows = 99;
    std::string reason;
    EXPECT_EQ(ParseGridText(row.lines, 1, parsed, reason), row.fault);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(parsed.rows, 99);
}

// NotFound means the requested line does not exist; text that exists but is no grid is Unreadable.
// Blank lines are skipped elsewhere, but an empty first line is refused, since it would give a
// width of 0. Lines of blanks alone have a width but leave no row. The size limits are tried one
// past the edge, at 26 rows and 26 columns.
INSTANTIATE_TEST_SUITE_P(
    Faults, GridTextRefusalTest,
    ::testing::Values(
        RefusalCase{"EmptyFile", {}, GridTextFault::NotFound},
        RefusalCase{"ThirtyThreeLines", linesOf(33, "1.."), GridTextFault::Unreadable},
        RefusalCase{"TwentySixRows", linesOf(26, "1.."), GridTextFault::Unreadable},
        RefusalCase{"TwentySixColumns", {std::string(26, '1')}, GridTextFault::Unreadable},
        RefusalCase{"EmptyFirstLine", {"", "1.2"}, GridTextFault::Unreadable},
        RefusalCase{"OnlyBlankLines", {"   ", "  "}, GridTextFault::Unreadable},
        RefusalCase{"CompactTwentySixRows", {"#2601"}, GridTextFault::Unreadable},
        RefusalCase{"CompactNoSize", {"#"}, GridTextFault::Unreadable},
        RefusalCase{"CompactZeroColumns", {"#0700"}, GridTextFault::Unreadable}),
    testing::RowName());

TEST(GridTextParseTest, LineNumberPicksTheCompactLineAndCountsFromOne) {
    ParsedPuzzle parsed;
    std::string reason;
    ASSERT_EQ(ParseGridText({"1..", "#01013"}, 2, parsed, reason), GridTextFault::None);
    EXPECT_EQ(parsed.numbers(1, 1), 3);
    // With a single line, 0 lies before the first and 2 after the last, and both give NotFound.
    EXPECT_EQ(ParseGridText({"1.."}, 0, parsed, reason), GridTextFault::NotFound);
    EXPECT_EQ(ParseGridText({"1.."}, 2, parsed, reason), GridTextFault::NotFound);
}

// A puzzle with a solution, links played and a job flag up, as the board has
// it before an import.
class ReadGridTextTest : public ::testing::Test {
  protected:
    // EXPECT is used because a gtest ASSERT returns from the function, which a constructor does
    // not allow. The 7 by 7 puzzle brings a stored solution link 3=2, and the player's double link
    // joins cells 1 and 3 in the top row, so a later read has something to clear or to keep.
    ReadGridTextTest() {
        writeFile(dir.file("set.txt"),
                  " 7, 7, 1;D;3=2....,.......,1......,.......,.......,.......,.......,\r\n");
        EXPECT_EQ(ReadPuzzle(state, dir.file("set.txt"), 1).result, 0);
        state.UserLinks.set(1, 3, 2);
        state.JobBusy = FlagOn;
    }
    // Every call uses the same file name, so a test can work with one grid file at a time.
    std::string grid(const std::string& text) {
        writeFile(dir.file("grid.txt"), text);
        return dir.file("grid.txt");
    }

    TempDir dir;
    PuzzleState state;
};

TEST_F(ReadGridTextTest, ReadGridTakesNumbersOnlyAndNamesTheGridFile) {
    // The file has four lines but three rows: the empty second line is skipped, while "...." is a
    // real row without nodes. So "3..2" is row 3, and cell (3,4) has number 2 * 4 + 4 = 12.
    const std::string path = grid("2..1\r\n\r\n....\r\n3..2\r\n");
    const ReadOutcome outcome = ReadGridText(state, path, 1);
    ASSERT_EQ(outcome.result, 0) << outcome.reason;
    EXPECT_EQ(state.PuzRows, 3);
    EXPECT_EQ(state.PuzCols, 4);
    EXPECT_EQ(state.CellCount, 12);
    EXPECT_EQ(state.CellNum(3, 4), 12);
    EXPECT_EQ(state.NumGrid(3, 1), 3);
    EXPECT_EQ(state.NumGrid(1, 2), -1);
    // The numbers go to NumGrid alone. OrigGrid, the solution links, the player's links and the
    // job flag are all reset, so nothing of the fixture's puzzle is carried over.
    EXPECT_EQ(state.OrigGrid(1, 1), -1);
    EXPECT_TRUE(state.SolLinks.empty());
    EXPECT_EQ(state.UserLinks(1, 3), 0);
    EXPECT_EQ(state.JobBusy, FlagOff);
    EXPECT_EQ(state.PuzFile, path);
    EXPECT_EQ(state.PuzNum, 1);
    EXPECT_EQ(state.PuzCount, 4);  // lines of the file, the blank one too
}

struct FailureCase {
    std::string name;
    std::string content;  // "missing": no file at all
    std::string message;  // "@" stands for the path
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ReadGridTextFailureTest : public ReadGridTextTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReadGridTextFailureTest, LeavesThePuzzleAsItWas) {
    const FailureCase& row = GetParam();
    const std::string path = row.content == "missing" ? dir.file("none.txt") : grid(row.content);
    // A full copy taken before the read, for comparing the fields afterwards.
    const PuzzleState before = state;
    const ReadOutcome outcome = ReadGridText(state, path, 1);
    EXPECT_EQ(outcome.result, 1);
    std::string message = row.message;
    // The mark is replaced only as the last character. back() needs a message that is not empty,
    // so each row must give one.
    if (message.back() == '@') message = message.substr(0, message.size() - 1) + path;
    EXPECT_EQ(outcome.message, message);
    // The expected flag hangs on the row's name: renaming "Empty", or adding another not-found
    // row, means changing this line as well.
    EXPECT_EQ(outcome.notFound, row.name == "Empty");
    EXPECT_EQ(state.PuzRows, before.PuzRows);
    EXPECT_EQ(state.PuzCols, before.PuzCols);
    EXPECT_TRUE(state.NumGrid == before.NumGrid);
    EXPECT_TRUE(state.OrigGrid == before.OrigGrid);
    EXPECT_TRUE(state.SolLinks == before.SolLinks);
    EXPECT_EQ(state.UserLinks(1, 3), 2);
    EXPECT_EQ(state.JobBusy, FlagOn);
    EXPECT_EQ(state.PuzFile, before.PuzFile);
    EXPECT_EQ(state.PuzCount, before.PuzCount);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadGridTextFailureTest,
    ::testing::Values(FailureCase{"Empty", "", "Grid 1 not found"},
                      FailureCase{"Missing", "missing", "Error reading grid from:\r\n@"},
                      FailureCase{"TooManyRows",
                                  [] {
                                      std::string text;
                                      for (int i = 0; i < 26; ++i) text += "1.\r\n";
                                      return text;
                                  }(),
                                  "Error reading grid from:\r\n@"},
                      FailureCase{"CompactTooWide", "#0730", "Error reading grid from:\r\n@"}),
    testing::RowName());

// Files far bigger than any grid: the reader gives up once it has seen more
// than a grid can hold, and reads little of the rest.
struct HugeCase {
    std::string name;
    std::string head;  // followed by 8 MB the reader must not need
    std::string tail;  // repeated to make up those 8 MB
};

// Built on the same fixture, so the refused read can also be checked against the puzzle loaded
// before it.
class ReadGridTextHugeTest : public ReadGridTextTest,
                             public ::testing::WithParamInterface<HugeCase> {};

TEST_P(ReadGridTextHugeTest, IsRefusedAfterReadingLittle) {
    const HugeCase& row = GetParam();
    std::string text = row.head;
    while (text.size() < (8u << 20)) text += row.tail;
    const std::string path = grid(text);
    // Taken after the big file is written, so that only the read itself lies between the two
    // counts.
    const std::uint64_t before = testing::BytesReadSoFar();
    // Without a working counter the difference would be 0 and the limit below would pass without
    // proving anything, so the test is skipped.
    if (before == 0) GTEST_SKIP() << "the kernel does not count the bytes read";
    const ReadOutcome outcome = ReadGridText(state, path, 1);
    const std::uint64_t read = testing::BytesReadSoFar() - before;
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.message, "Error reading grid from:\r\n" + path);
    // The limit is 1 MiB of a file of at least 8 MiB, which leaves room for buffered reading but
    // not for loading the whole file first.
    EXPECT_LT(read, 1u << 20);
    EXPECT_EQ(state.PuzFile, dir.file("set.txt"));
}

// Each row runs past a different limit: too many rows, the same with blank lines in between, one
// line without an end, such a line after two good rows, and a compact line that goes on far beyond
// its 7 * 7 = 49 cells.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadGridTextHugeTest,
    ::testing::Values(HugeCase{"MoreRowsThanAGrid", "", "1.....2\r\n"},
                      HugeCase{"BlankLinesBetweenTooManyRows", "", "1.....2\r\n\r\n  \r\n"},
                      HugeCase{"OneEndlessLine", "", "......."},
                      HugeCase{"EndlessLineAfterRows", "1.....2\r\n1.....2\r\n", "......."},
                      HugeCase{"EndlessCompactLine", "#0707", "1 2 3 4"}),
    testing::RowName());

// Only the compact line is the grid: the lines after it are counted, not
// judged, however many there are.
TEST_F(ReadGridTextTest, CompactLineTakesNoNoticeOfTheLinesAfterIt) {
    std::string text = "#03031 2   3 4\r\n";
    // Forty rows and a line of 5000 characters would each be refused in a plain grid. Here they
    // only add to the count: 1 + 40 + 1 = 42.
    for (int i = 0; i < 40; ++i) text += "1.....2\r\n";
    text += std::string(5000, '.') + "\r\n";
    const ReadOutcome outcome = ReadGridText(state, grid(text), 1);
    ASSERT_EQ(outcome.result, 0) << outcome.reason;
    EXPECT_EQ(state.PuzRows, 3);
    EXPECT_EQ(state.NumGrid(3, 3), 4);
    EXPECT_EQ(state.PuzCount, 42);
}

// Blank lines do not count towards the rows a grid may have, however many
// there are, and are still lines of the file.
TEST_F(ReadGridTextTest, BlankLinesBetweenTwentyFiveRowsAreSkippedAndCounted) {
    std::string text = "1......\r\n";
    // Each of the 24 rounds adds an empty line, a line of blanks and a row, so the file has 73
    // lines but exactly 25 rows. The text after the seventh character is cut off, because the
    // first line set the width to 7.
    for (int i = 1; i < MaxRows; ++i) text += "\r\n   \r\n......2 and more\r\n";
    const ReadOutcome outcome = ReadGridText(state, grid(text), 1);
    ASSERT_EQ(outcome.result, 0) << outcome.reason;
    EXPECT_EQ(state.PuzRows, 25);
    EXPECT_EQ(state.PuzCols, 7);
    EXPECT_EQ(state.NumGrid(25, 7), 2);
    EXPECT_EQ(state.PuzCount, 1 + 24 * 3);
}

TEST(CompactGridLineTest, WritesSizeThenOneCharacterPerCellAndReadsBack) {
    IntGrid numbers(-1);
    numbers(1, 1) = 3;
    numbers(7, 8) = 8;
    numbers(2, 2) = 9;  // not a valid node: written as a blank
    numbers(3, 3) = 0;
    const std::string line = CompactGridLine(numbers, 7, 8);
    // Five characters for # and the size, then 7 * 8 = 56 cells. Cell (r, c) sits at index 5 + (r
    // - 1) * 8 + (c - 1), so the 3 is at index 5 and the 8 at index 60, the last.
    EXPECT_EQ(line.size(), 5u + 56u);
    EXPECT_EQ(line.substr(0, 6), "#07083");
    EXPECT_EQ(line.back(), '8');
    // Only blanks lie between the first and last cell, which shows that the 9 at index 14 and the
    // 0 at index 23 were both written as blanks.
    EXPECT_EQ(line.find_first_not_of(" ", 6), line.size() - 1);

    ParsedPuzzle parsed;
    std::string reason;
    ASSERT_EQ(ParseGridText({line}, 1, parsed, reason), GridTextFault::None);
    EXPECT_EQ(parsed.rows, 7);
    EXPECT_EQ(parsed.cols, 8);
    // Those two cells come back empty, so the expected grid has to lose them before the
    // comparison.
    numbers(2, 2) = -1;
    numbers(3, 3) = -1;
    EXPECT_TRUE(parsed.numbers == numbers);
}

struct PasteCase {
    std::string name;
    std::string text;
    int rows;  // 0: refused
};

// The condition groups as (i < count || finalEnd), so every line but the last always gets the line
// end and the last one only on request. Two lines with "\n" and no final end give
// "1.....2\n1.....2".
std::string pasteLines(int count, const std::string& end, bool finalEnd) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "1.....2" + (i < count || finalEnd ? end : "");
    return text;
}

class PastedGridRowsTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedGridRowsTest, CountsRowsAsThePlatformEndsLines) {
    const PasteCase& row = GetParam();
    // The marker shows whether a refused paste wrote to the output; an accepted one must replace
    // it, or the size would be one too high.
    std::vector<std::string> rows{"untouched"};
    EXPECT_EQ(PastedGridRows(row.text, rows), row.rows > 0);
    if (row.rows == 0) {
        EXPECT_EQ(rows, std::vector<std::string>{"untouched"});
        return;
    }
    ASSERT_EQ(static_cast<int>(rows.size()), row.rows);
    // An exact match also proves that no "\r" stays on the end of a row.
    for (const std::string& piece : rows) EXPECT_EQ(piece, "1.....2");
}

// A line end after the last row adds no row: 25 rows with one are accepted, and 26 are refused
// with or without it. Text with no row at all is refused, and so is a first line of 26 characters.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, PastedGridRowsTest,
    ::testing::Values(PasteCase{"SevenLf", pasteLines(7, "\n", false), 7},
                      PasteCase{"SevenLfFinalEnd", pasteLines(7, "\n", true), 7},
                      PasteCase{"SevenCrLf", pasteLines(7, "\r\n", false), 7},
                      PasteCase{"SevenCrLfFinalEnd", pasteLines(7, "\r\n", true), 7},
                      PasteCase{"TwentyFiveCrLfFinalEnd", pasteLines(25, "\r\n", true), 25},
                      PasteCase{"TwentySixLf", pasteLines(26, "\n", false), 0},
                      PasteCase{"TwentySixCrLfFinalEnd", pasteLines(26, "\r\n", true), 0},
                      PasteCase{"Empty", "", 0}, PasteCase{"Blanks", "    ", 0},
                      PasteCase{"OnlyALineEnd", "\r\n", 0},
                      PasteCase{"FirstLineTooLong", std::string(26, '.') + "\n1.", 0}),
    testing::RowName());

// What Export writes: one line per row, the node's digit or ".".
TEST(GridTextExportTest, ExportedNumbersImportTheSame) {
    TempDir dir;
    const std::string line =
        " 8, 9;D;2...3...1,.........,.4..6...3,.........,1........,.........,..2....2.,3.......4,";
    writeFile(dir.file("set.txt"), line + "\r\n");
    PuzzleState original;
    ASSERT_EQ(ReadPuzzle(original, dir.file("set.txt"), 1).result, 0);
    std::vector<std::string> exported;
    for (int r = 1; r <= original.PuzRows; ++r) {
        std::string text;
        for (int c = 1; c <= original.PuzCols; ++c) {
            const int value = original.NumGrid(r, c);
            // Only 1 to 8 become digits; any other value, -1 included, becomes a dot, so the
            // exported line keeps one character per cell and its width.
            text += value >= 1 && value <= 8 ? static_cast<char>('0' + value) : '.';
        }
        exported.push_back(text);
    }
    writeFile(dir.file("export.txt"), [&] {
        std::string text;
        for (const std::string& row : exported) text += row + "\r\n";
        return text;
    }());
    PuzzleState imported;
    ASSERT_EQ(ReadGridText(imported, dir.file("export.txt"), 1).result, 0);
    EXPECT_EQ(std::tie(imported.PuzRows, imported.PuzCols),
              std::tie(original.PuzRows, original.PuzCols));
    // Compares the whole grids, so the cells beyond 8 rows and 9 columns have to agree as well.
    EXPECT_TRUE(imported.NumGrid == original.NumGrid);
}

}  // namespace
}  // namespace ketta
