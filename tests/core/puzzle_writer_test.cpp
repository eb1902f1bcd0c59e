/*
 * Checks the text line written for a puzzle and the files that hold such lines. Several tests
 * start from one parsed 7 x 7 example, set its link entries by hand and compare the whole line;
 * the file tests write into a temporary folder and look at the text or the puzzle that comes back.
 * A line has to be parsed before it can be applied to a state, and the state then supplies size,
 * numbers and links to the writer. The last test runs from shipped text to state and back.
 */
#include "puzzle/puzzle_writer.h"

#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"

namespace ketta {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Cells are numbered row by row from 1, so the 3 is cell 1, the 2 is cell 3 and the 1 in row 3 is
// cell 2 * 7 + 1 = 15. The tests use these numbers as link ends. The line holds no link marks, so
// the link list stays empty until a test fills it.
PuzzleState examplePuzzle() {
    PuzzleState state;
    ParsedPuzzle parsed;
    std::string reason;
    EXPECT_TRUE(ParsePuzzleLine(" 7, 7;D;3.2....,.......,1......,.......,.......,.......,.......,",
                                parsed, reason));
    ApplyParsedPuzzle(state, parsed);
    return state;
}

TEST(PuzzleWriterTest, WritesTheFormatExample) {
    PuzzleState state = examplePuzzle();
    // The double link passes cell 2 and is drawn there as =; the single link passes cell 8, the
    // first of row 2, and is drawn as |.
    state.SolLinks = {{1, 3, KindDouble}, {1, 15, KindSingle}};
    EXPECT_EQ(FormatPuzzleLine(state),
              " 7, 7, 2;D;3=2....,|......,1......,.......,.......,.......,.......,");
}

TEST(PuzzleWriterTest, NoSolutionWritesNumbersOnly) {
    PuzzleState state = examplePuzzle();
    EXPECT_EQ(FormatPuzzleLine(state),
              " 7, 7, 0;D;3.2....,.......,1......,.......,.......,.......,.......,");
}

TEST(PuzzleWriterTest, KindTwoIsSkippedButCounted) {
    PuzzleState state = examplePuzzle();
    // The KindNone entry for cells 1 and 3 comes first, yet it must not claim cell 2, or the
    // single link after it would lose its mark.
    state.SolLinks = {{1, 3, KindNone}, {3, 1, KindSingle}, {15, 1, KindNone}};
    // Right-to-left entry gives the same row text; the count is every entry.
    EXPECT_EQ(FormatPuzzleLine(state),
              " 7, 7, 3;D;3-2....,.......,1......,.......,.......,.......,.......,");
}

TEST(PuzzleWriterTest, FirstMarkWins) {
    PuzzleState state;
    ParsedPuzzle parsed;
    std::string reason;
    ASSERT_TRUE(ParsePuzzleLine(" 3, 3;D;.1.,2.2,.1.,", parsed, reason));
    ApplyParsedPuzzle(state, parsed);
    // A crossing (never valid, but the writer must not care): the row link
    // written first keeps the middle cell.
    state.SolLinks = {{4, 6, KindDouble}, {2, 8, KindSingle}};
    EXPECT_EQ(FormatPuzzleLine(state), " 3, 3, 2;D;.1.,2=2,.1.,");
    // The same links in the other order leave | in cell 5, so list order decides and not direction
    // or kind.
    state.SolLinks = {{2, 8, KindSingle}, {4, 6, KindDouble}};
    EXPECT_EQ(FormatPuzzleLine(state), " 3, 3, 2;D;.1.,2|2,.1.,");
}

TEST(PuzzleWriterTest, NumbersAboveNineAreWrittenWhole) {
    PuzzleState state = examplePuzzle();
    // 12 takes two characters, so this row becomes 8 characters long and text position no longer
    // equals column.
    state.NumGrid(1, 1) = 12;
    EXPECT_EQ(FormatPuzzleLine(state),
              " 7, 7, 0;D;12.2....,.......,1......,.......,.......,.......,.......,");
    // The longest row there can be: 25 numbers of ten digits.
    std::string line = " 25, 25;D;";
    for (int r = 0; r < 25; ++r) line += std::string(25, '.') + ",";
    ParsedPuzzle parsed;
    std::string reason;
    ASSERT_TRUE(ParsePuzzleLine(line, parsed, reason));
    // The 7 x 7 state is used again and takes its new size from the parsed puzzle. The loop below
    // then overwrites all 625 numbers, and a row comes to 25 * 10 digits plus a comma, 251
    // characters.
    ApplyParsedPuzzle(state, parsed);
    std::string expected = " 25, 25, 0;D;";
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 25; ++c) {
            state.NumGrid(r, c) = 2147483647;
            expected += "2147483647";
        }
        expected += ",";
    }
    EXPECT_EQ(FormatPuzzleLine(state), expected);
}

TEST(PuzzleWriterTest, ReplaceAndAppend) {
    TempDir dir;
    const std::string path = dir.file("out.txt");
    writeFile(path, "old line 1\r\nold line 2\r\n");
    PuzzleState state = examplePuzzle();
    state.SolLinks = {{1, 3, KindDouble}, {1, 15, KindSingle}};
    // Mode 0 drops both old lines, while mode 1 keeps the text and adds a line. The line end is
    // written by WritePuzzle and is not part of the formatted line.
    ASSERT_TRUE(WritePuzzle(state, path, 0));
    const std::string line = " 7, 7, 2;D;3=2....,|......,1......,.......,.......,.......,.......,";
    EXPECT_EQ(readFile(path), line + "\r\n");
    ASSERT_TRUE(WritePuzzle(state, path, 1));
    EXPECT_EQ(readFile(path), line + "\r\n" + line + "\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file is left behind";
}

TEST(PuzzleWriterTest, AppendToTwelveLinesReadsBack) {
    TempDir dir;
    const std::string path = dir.file("twelve.txt");
    std::string content;
    for (int i = 0; i < 12; ++i) content += " 1, 1;D;1,\r\n";
    writeFile(path, content);
    PuzzleState state = examplePuzzle();
    state.SolLinks = {{1, 3, KindDouble}, {1, 15, KindSingle}};
    // Mode 2 appends as well: twelve one-cell puzzles and this one make 13, and ReadPuzzle counts
    // from 1. The link entries must come back in the same order with the same ends, since whole
    // vectors are compared.
    ASSERT_TRUE(WritePuzzle(state, path, 2));
    PuzzleState back;
    ASSERT_EQ(ReadPuzzle(back, path, 13).result, 0);
    EXPECT_EQ(back.PuzCount, 13);
    EXPECT_EQ(back.SolLinks, state.SolLinks);
    EXPECT_TRUE(back.NumGrid == state.NumGrid);
}

TEST(PuzzleWriterTest, UnwritablePathFailsAndKeepsOldFile) {
    PuzzleState state = examplePuzzle();
    // A missing parent folder is a failure in both modes; the writer does not create it.
    EXPECT_FALSE(WritePuzzle(state, "/nonexistent/dir/out.txt", 0));
    EXPECT_FALSE(WritePuzzle(state, "/nonexistent/dir/out.txt", 1));
    TempDir dir;
    EXPECT_FALSE(WritePuzzle(state, dir.path().string(), 0)) << "a folder is not a file";
    EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
}

TEST(PuzzleWriterTest, EveryShippedLineRoundTrips) {
    for (const char* name : {"coelho-16x16-100.txt", "coelho-24x24-200.txt"}) {
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadLines(std::string(KETTA_TESTDATA) + "/" + name, lines));
        for (const std::string& line : lines) {
            ParsedPuzzle parsed;
            std::string reason;
            ASSERT_TRUE(ParsePuzzleLine(line, parsed, reason)) << line;
            // A new state for each line keeps numbers and links of the line before out of the
            // comparison.
            PuzzleState state;
            ApplyParsedPuzzle(state, parsed);
            EXPECT_EQ(FormatPuzzleLine(state), line);
        }
    }
}

}  // namespace
}  // namespace ketta
