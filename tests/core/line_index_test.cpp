/*
 * Checks that ReadLines, BuildLineIndex, CountPuzzles and ReadIndexedLine split a file into the
 * same lines, whatever line ends it uses. Each test writes a file of its own in a TempDir, or uses
 * the folder itself, and reads by path alone. ReadIndexedLine and IndexedLineCount therefore have
 * to notice for themselves that a file changed since the last call, and two tests change one
 * between reads to check that. Lines are numbered from 1, and LineRead tells a line found from one
 * beyond the end, too long or unreadable.
 */
#include "puzzle/line_index.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "common/row_print.h"
#include "common/temp_dir.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::TempDir;
using testing::writeFile;

struct LineEndRow {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class LineEndTest : public ::testing::TestWithParam<LineEndRow> {};

// Every way of reading lines sees the same lines.
TEST_P(LineEndTest, EveryReaderSeesTheSameLines) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    writeFile(path, GetParam().text);
    const std::vector<std::string>& expected = GetParam().lines;

    // The vector starts with an entry so that the comparison fails if ReadLines adds to what it is
    // given and does not replace it.
    std::vector<std::string> lines{"left over"};
    ASSERT_TRUE(ReadLines(path, lines));
    EXPECT_EQ(lines, expected);

    LineIndex index;
    ASSERT_TRUE(BuildLineIndex(path, index));
    EXPECT_EQ(index.count(), static_cast<int>(expected.size()));
    EXPECT_EQ(CountPuzzles(path), static_cast<int>(expected.size()));
    for (int n = 1; n <= static_cast<int>(expected.size()); ++n) {
        std::string line;
        // Reset in each round, so every call has to fill it in, and with the lines of the whole
        // file, not with n.
        int count = 0;
        ASSERT_EQ(ReadIndexedLine(path, n, MaxPuzzleLineLength, line, &count), LineRead::Found);
        EXPECT_EQ(line, expected[static_cast<std::size_t>(n - 1)]) << "line " << n;
        EXPECT_EQ(count, static_cast<int>(expected.size()));
    }
    std::string line;
    EXPECT_EQ(ReadIndexedLine(path, static_cast<int>(expected.size()) + 1, 100, line),
              LineRead::Beyond);
    EXPECT_EQ(ReadIndexedLine(path, 0, 100, line), LineRead::Beyond);
}

// CR LF is one line end, and so is a CR or an LF alone. In "ab\r\r\ncd" the first CR ends "ab" and
// the CR LF after it ends an empty line. LF CR is two ends, so it leaves an empty line too. An end
// at the very end of the file starts no further line: "ab\n\n" has two lines, not three.
INSTANTIATE_TEST_SUITE_P(Table, LineEndTest,
                         ::testing::Values(LineEndRow{"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}},
                                           LineEndRow{"Lf", "ab\ncd\n", {"ab", "cd"}},
                                           LineEndRow{"LoneCr", "ab\rcd\r", {"ab", "cd"}},
                                           LineEndRow{"LastLineUnended", "ab\r\ncd", {"ab", "cd"}},
                                           LineEndRow{"CrThenCrLf", "ab\r\r\ncd", {"ab", "", "cd"}},
                                           LineEndRow{"LfCr", "ab\n\rcd", {"ab", "", "cd"}},
                                           LineEndRow{"Empty", "", {}},
                                           LineEndRow{"OneLineEnd", "\r\n", {""}},
                                           LineEndRow{"BlankLast", "ab\n\n", {"ab", ""}}),
                         testing::RowName());

TEST(LineIndexTest, CrLfSplitAcrossReadBlocksIsOneLineEnd) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    // The scanner reads 64 KiB blocks: the CR ends one, the LF starts the next.
    const std::string first(65535, 'a');
    // The 65535 letters put the CR at offset 65535, the last byte of the first 65536-byte block,
    // and the LF at offset 65536. Taken as two ends they would give an empty line between, three
    // lines in place of two.
    writeFile(path, first + "\r\nxy\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(path, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{first, "xy"}));
    EXPECT_EQ(CountPuzzles(path), 2);
    std::string line;
    EXPECT_EQ(ReadIndexedLine(path, 2, 100, line), LineRead::Found);
    EXPECT_EQ(line, "xy");
}

TEST(LineIndexTest, OverlongLineIsRefusedKeepingOnlyTheLimit) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    // The first line is 3 MiB of digits; a good puzzle follows it to show that lines after an
    // overlong one are still counted and found.
    writeFile(path, std::string(3 << 20, '3') +
                        "\r\n 7, 7;D;1......,1......,.......,.......,"
                        ".......,.......,.......,\r\n");
    std::string line;
    int count = 0;
    EXPECT_EQ(ReadIndexedLine(path, 1, MaxPuzzleLineLength, line, &count), LineRead::TooLong);
    // The caller gets only the start of the line, cut at the limit, so a huge line does not cost
    // its full size in the result.
    EXPECT_EQ(line.size(), MaxPuzzleLineLength);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ReadIndexedLine(path, 2, MaxPuzzleLineLength, line), LineRead::Found);

    PuzzleState state;
    // A mark the file cannot produce, as its puzzle has 7 rows: still 9 after the refused read, it
    // shows that the state kept its size.
    state.PuzRows = 9;
    const ReadOutcome first = ReadPuzzle(state, path, 1);
    EXPECT_EQ(first.result, 1);
    EXPECT_EQ(first.reason, "the line is longer than any puzzle line can be");
    EXPECT_EQ(state.PuzRows, 9);
    EXPECT_EQ(ReadPuzzle(state, path, 2).result, 0);
    EXPECT_EQ(state.PuzCount, 2);
}

TEST(LineIndexTest, FolderAndMissingFileCannotBeRead) {
    TempDir dir;
    std::string line;
    EXPECT_EQ(ReadIndexedLine(dir.path().string(), 1, 100, line), LineRead::Unreadable);
    EXPECT_EQ(ReadIndexedLine(dir.file("missing"), 1, 100, line), LineRead::Unreadable);
    // The count is -1, not 0, so that a path that cannot be read does not pass for a file without
    // lines.
    EXPECT_EQ(IndexedLineCount(dir.path().string()), -1);
    std::vector<std::string> lines;
    EXPECT_FALSE(ReadLines(dir.path().string(), lines));
}

// A rewrite in place may keep the size and, within the clock's resolution,
// the times: the kept index must not hand out the old line places.
TEST(LineIndexTest, SameSizeRewriteInPlaceIsReadAfresh) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    writeFile(path, "ab\r\ncd\r\nef\r\n");
    std::string line;
    // This read comes first so that there is an index of the old content to go stale.
    ASSERT_EQ(ReadIndexedLine(path, 2, 100, line), LineRead::Found);
    ASSERT_EQ(line, "cd");
    const auto time = std::filesystem::last_write_time(path);
    {
        // Mode r+b writes over the bytes of the same file without emptying or replacing it.
        std::FILE* file = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        std::fputs("abcd\r\ne\r\nf\r\n", file);
        std::fclose(file);
    }
    // Set only after the file is closed, since flushing the written bytes would change the time
    // again.
    std::filesystem::last_write_time(path, time);
    ASSERT_EQ(ReadIndexedLine(path, 2, 100, line), LineRead::Found);
    EXPECT_EQ(line, "e");
}

TEST(LineIndexTest, AppendIsSeenOnTheNextRead) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    writeFile(path, "ab\r\n");
    EXPECT_EQ(IndexedLineCount(path), 1);
    ASSERT_TRUE(AppendLine(path, "cd"));
    EXPECT_EQ(IndexedLineCount(path), 2);
    std::string line;
    EXPECT_EQ(ReadIndexedLine(path, 2, 100, line), LineRead::Found);
    EXPECT_EQ(line, "cd");
}

}  // namespace
}  // namespace ketta
