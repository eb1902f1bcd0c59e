// The progress file: entries keyed by the puzzle's numbers whatever its
// stored solution, a file that is not wholly a progress file refused and set
// aside, and two writers on one file keeping each other's entries.
#include "puzzle/progress_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/temp_dir.h"
#include "core/row_name.h"
#include "puzzle/puzzle_reader.h"

namespace ketta {
namespace {

using testing::readFile;
using testing::RowName;
using testing::TempDir;
using testing::writeFile;

// The key holds the size and the number rows, such as "3,3:2.1/.../1.." for three rows of three
// cells.
std::string keyOfLine(const std::string& line) {
    ParsedPuzzle parsed;
    std::string reason;
    EXPECT_TRUE(ParsePuzzleNumbers(line, parsed, reason)) << reason;
    return PuzzleKey(parsed.rows, parsed.cols, parsed.numbers);
}

// The two times differ, 75 and 70, so that a mix-up of the fields would show when an entry is read
// back. An unsolved entry has -1 for its solve time.
ProgressEntry entry(const std::string& key, std::vector<PlayedLink> links, bool solved = false) {
    ProgressEntry e;
    e.key = key;
    e.links = std::move(links);
    e.solved = solved;
    e.seconds = 75;
    e.solveSeconds = solved ? 70 : -1;
    return e;
}

// Cells are numbered from 1, row by row, so the numbers of this 2 x 3 grid are at cells 1, 3 and
// 4, the ends of the links used with it. In the 3 x 2 grid below they are at cells 1 and 5.
const std::string kKeyA = "2,3:2.1/1..";
const std::string kKeyB = "3,2:2./../1.";

TEST(PuzzleKey, TheNumbersMakeTheKeyNotTheStoredSolution) {
    const std::string plain = keyOfLine(" 3, 3;D;2.1,...,1..,");
    EXPECT_EQ(plain, "3,3:2.1/.../1..");
    // The same numbers with links drawn between them: the link characters must count as empty
    // cells in the key.
    EXPECT_EQ(keyOfLine(" 3, 3, 2;D;2-1,|..,1..,"), plain);
    // Here the 1 sits in another column of the last row, and in the next line only the size
    // differs; either makes another key.
    EXPECT_NE(keyOfLine(" 3, 3;D;2.1,...,..1,"), plain);
    EXPECT_NE(keyOfLine(" 3, 4;D;2.1,...,1..,"), plain);
}

TEST(ProgressFile, WrittenEntriesReadBackAsTheyWere) {
    TempDir dir;
    const std::string path = dir.file("week-progress.ktv");
    ProgressBook book;
    book.put(entry(kKeyA, {{1, 3, 1}, {1, 4, 2}}));
    book.put(entry(kKeyB, {}, true));
    std::string reason;
    ASSERT_TRUE(WriteProgressFile(path, book, reason)) << reason;
    // A successful write clears the book's mark of unsaved changes.
    EXPECT_FALSE(book.changed());

    ProgressBook back;
    ASSERT_EQ(ReadProgressFile(path, back, reason), ProgressRead::Read) << reason;
    ASSERT_EQ(back.size(), 2u);
    const ProgressEntry* a = back.find(kKeyA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->links, (std::vector<PlayedLink>{{1, 3, 1}, {1, 4, 2}}));
    EXPECT_EQ(a->state(), PlayState::InProgress);
    EXPECT_EQ(a->seconds, 75);
    const ProgressEntry* b = back.find(kKeyB);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->state(), PlayState::Solved);
    EXPECT_EQ(b->solveSeconds, 70);
}

TEST(ProgressFile, NameFollowsTheCollection) {
    EXPECT_EQ(ProgressFileName("/p/week.ktv"), "/p/week-progress.ktv");
    // The dot belongs to the folder, not to an extension, so the suffix goes at the very end.
    EXPECT_EQ(ProgressFileName("/p.d/week"), "/p.d/week-progress");
}

// Every cut of a good file short of its end line is found out.
TEST(ProgressFile, EveryCutShortOfTheEndIsDamaged) {
    TempDir dir;
    const std::string path = dir.file("p.ktv");
    ProgressBook book;
    book.put(entry(kKeyA, {{1, 3, 1}, {1, 4, 2}}));
    book.put(entry(kKeyB, {{1, 5, 1}}, true));
    std::string reason;
    ASSERT_TRUE(WriteProgressFile(path, book, reason));
    const std::string whole = readFile(path);
    // The offset just past the "2" of the end line. A cut there loses only the last line end and
    // still reads as whole; one byte less leaves "end " and is damaged.
    const std::size_t endText = whole.rfind("end 2") + 5;
    // Cut 0 is an empty file, which counts as damaged, not as a file without entries.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        writeFile(path, whole.substr(0, cut));
        ProgressBook read;
        const ProgressRead result = ReadProgressFile(path, read, reason);
        if (cut < endText) {
            EXPECT_EQ(result, ProgressRead::Damaged) << "cut at " << cut;
            // Entries read before the damage was found must not stay in the book.
            EXPECT_EQ(read.size(), 0u);
        } else {
            EXPECT_EQ(result, ProgressRead::Read) << "cut at " << cut;
        }
    }
}

struct DamageCase {
    const char* name;
    std::string content;
};

class DamagedProgressFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedProgressFile, IsRefusedAndSetAside) {
    TempDir dir;
    const std::string path = dir.file("p.ktv");
    writeFile(path, GetParam().content);
    ProgressBook book;
    std::string reason;
    EXPECT_EQ(ReadProgressFile(path, book, reason), ProgressRead::Damaged);
    EXPECT_FALSE(reason.empty());
    const std::string aside = SetProgressFileAside(path);
    EXPECT_EQ(aside, path + ".damaged");
    // Setting aside moves the bytes unchanged, so nothing the user had is lost.
    EXPECT_EQ(readFile(aside), GetParam().content);
    // A write after it begins a good file.
    book.put(entry(kKeyA, {{1, 3, 1}}));
    ASSERT_TRUE(WriteProgressFile(path, book, reason)) << reason;
    EXPECT_EQ(ReadProgressFile(path, book, reason), ProgressRead::Read);
}

const std::string kHead = "kettavolo progress 1\r\n";

// Each row breaks one rule. "2,3:2.1/1." promises three columns but its second row has two, 1-3-3
// is a link with count 3, and "end 2" follows a single entry. "HugeLine" has a fitting end count,
// so the long line itself has to be refused. "Binary" gives its length of 10 because a zero byte
// would otherwise end the string early, and its first byte stands apart so that the E is not read
// as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedProgressFile,
    ::testing::Values(
        DamageCase{"Binary", std::string("\x7f"
                                         "ELF\0\1\2\3\xff\xfe",
                                         10)},
        DamageCase{"HugeLine", kHead + std::string(100000, 'x') + "\r\nend 0\r\n"},
        DamageCase{"KeyRowTooShort", kHead + "2,3:2.1/1.\t-\t1\t-1\t0\t\r\nend 1\r\n"},
        DamageCase{"LinkCountThree", kHead + "2,3:2.1/1..\t-\t1\t-1\t0\t1-3-3\r\nend 1\r\n"},
        DamageCase{"EndCountWrong", kHead + "2,3:2.1/1..\t-\t1\t-1\t0\t1-3-1\r\nend 2\r\n"},
        DamageCase{"LinesAfterEnd", kHead + "end 0\r\nend 0\r\n"},
        DamageCase{"NoHeader", "2,3:2.1/1..\t-\t1\t-1\t0\t1-3-1\r\nend 1\r\n"}),
    RowName());

TEST(ProgressFile, AFolderInItsPlaceIsDamagedAndMovedAside) {
    TempDir dir;
    const std::string path = dir.file("p.ktv");
    std::filesystem::create_directory(path);
    ProgressBook book;
    std::string reason;
    EXPECT_EQ(ReadProgressFile(path, book, reason), ProgressRead::Damaged);
    book.put(entry(kKeyA, {{1, 3, 1}}));
    // Nobody calls SetProgressFileAside here: the write itself has to move the folder out of the
    // way before it can put the file there.
    ASSERT_TRUE(WriteProgressFile(path, book, reason)) << reason;
    EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged"));
    EXPECT_EQ(ReadProgressFile(path, book, reason), ProgressRead::Read);
}

// Two windows read the file, each changes its own puzzles, both write: the
// file keeps both sets, and a puzzle one of them started afresh stays gone.
TEST(ProgressFile, TwoWritersKeepEachOthersEntries) {
    TempDir dir;
    const std::string path = dir.file("p.ktv");
    const std::string keyC = "1,3:1.1";
    std::string reason;
    ProgressBook start;
    start.put(entry(keyC, {{1, 3, 1}}));
    ASSERT_TRUE(WriteProgressFile(path, start, reason));

    ProgressBook first, second;
    // Both books are read before either is written, so neither knows of the other's changes.
    ASSERT_EQ(ReadProgressFile(path, first, reason), ProgressRead::Read);
    ASSERT_EQ(ReadProgressFile(path, second, reason), ProgressRead::Read);
    first.put(entry(kKeyA, {{1, 3, 1}}));
    second.put(entry(kKeyB, {{1, 5, 1}}));
    // The book has to remember the erasure: the file still holds this key when the second book is
    // written, and merging alone would bring it back.
    second.erase(keyC);
    ASSERT_TRUE(WriteProgressFile(path, first, reason));
    // This book has no entry for kKeyA, which only the first write put in the file, so the write
    // must merge with what the file holds now and not replace it.
    ASSERT_TRUE(WriteProgressFile(path, second, reason));

    ProgressBook back;
    ASSERT_EQ(ReadProgressFile(path, back, reason), ProgressRead::Read);
    EXPECT_NE(back.find(kKeyA), nullptr);
    EXPECT_NE(back.find(kKeyB), nullptr);
    EXPECT_EQ(back.find(keyC), nullptr);
    EXPECT_EQ(back.size(), 2u);
}

TEST(ProgressFile, AReadOnlyFileIsNotWritten) {
    TempDir dir;
    const std::string path = dir.file("p.ktv");
    ProgressBook book;
    std::string reason;
    // Writing a book without entries still makes a file, which the test needs in order to take its
    // write permission away.
    ASSERT_TRUE(WriteProgressFile(path, book, reason));
    const std::string before = readFile(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    book.put(entry(kKeyA, {{1, 3, 1}}));
    EXPECT_FALSE(WriteProgressFile(path, book, reason));
    EXPECT_EQ(readFile(path), before);
    // The mark stays set after a failed write, so the entry still counts as unsaved.
    EXPECT_TRUE(book.changed());
}

TEST(ProgressFile, DropLeavesOnlyPuzzlesStillThere) {
    ProgressBook book;
    book.put(entry(kKeyA, {{1, 3, 1}}));
    book.put(entry(kKeyB, {{1, 5, 1}}));
    // The list names the puzzles that are still there, and the result is the number of entries
    // dropped: kKeyA is not listed, so 1.
    EXPECT_EQ(DropEntriesNotIn(book, {kKeyB}), 1);
    EXPECT_EQ(book.find(kKeyA), nullptr);
    EXPECT_NE(book.find(kKeyB), nullptr);
}

}  // namespace
}  // namespace ketta
