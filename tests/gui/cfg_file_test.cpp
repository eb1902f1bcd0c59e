/*
 * Runs the configuration reader and writer against a temporary folder, checking the return value,
 * the message shown, the bytes on disk and the settings left in memory. A read returns 0 when the
 * file is usable; otherwise it returns 1, shows one message, and puts defaults both in the file
 * and in the settings. A failed save also returns 1 with one message.
 */
#include "settings/cfg_file.h"

#include <gtest/gtest.h>

#include "common/row_print.h"
#include "common/temp_dir.h"
#include "widgets/msgbox/msgbox_seam.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// The exact bytes expected on disk: the scheme file, a line of ten numbers and the puzzle file,
// each ended by CR LF.
const char* const kDefaultsFile =
    "xp.col\r\n 1  0  250  12  1315860  16777215  128  12632256  2  0 \r\npuzzles.txt\r\n";

// Points the state's application folder at a fresh temporary folder, with a trailing slash, so
// that cfg() names the file the code under test uses. The boxes member records the messages for
// the tests to count.
struct CfgFixture : ::testing::Test {
    TempDir dir;
    Settings settings;
    PuzzleState state;
    MsgboxSeam boxes;

    CfgFixture() { state.AppFolder = dir.path().string() + "/"; }
    std::string cfg() const { return dir.file("ketta.cfg"); }
};

TEST_F(CfgFixture, MissingFileTellsOnceAndWritesDefaults) {
    // These values differ from the defaults, so the checks below show that they were really reset.
    settings.CellSize = 400;
    settings.SchemeFile = "slate.col";
    state.PuzNum = 9;
    EXPECT_EQ(ReadcfgFile(settings, state), 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, QString::fromStdString("Configuration file:\r\n" + cfg() +
                                                           "\r\ncould not be accessed, new file "
                                                           "will be created"));
    EXPECT_EQ(boxes.last().style, "vbok");
    EXPECT_EQ(readFile(cfg()), kDefaultsFile);
    EXPECT_EQ(settings.SchemeFile, "xp.col");
    EXPECT_EQ(settings.CellSize, 250);
    EXPECT_EQ(state.PuzNum, 1);
    EXPECT_EQ(state.PuzFile, "");  // start-up then falls back to puzzles.txt itself

    // The file just written reads back without a message.
    EXPECT_EQ(ReadcfgFile(settings, state), 0);
    // Still the one box from the first read.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(state.PuzFile, "puzzles.txt");
}

TEST_F(CfgFixture, FailedSaveTellsTheUser) {
    // The folder does not exist, so the file cannot be created in it.
    state.AppFolder = dir.file("no such folder") + "/";
    EXPECT_EQ(SavecfgFile(settings, state), 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().message.endsWith("\r\ncould not be accessed, options not saved"));
    EXPECT_TRUE(boxes.last().message.startsWith("Configuration file:\r\n"));
    EXPECT_EQ(boxes.last().style, "vbok");
}

struct UnreadableRow {
    const char* name;
    const char* file;
};

class UnreadableCfgTest : public CfgFixture, public ::testing::WithParamInterface<UnreadableRow> {};

TEST_P(UnreadableCfgTest, IsReplacedByDefaults) {
    writeFile(cfg(), GetParam().file);
    // Set beforehand to show that falling back to defaults leaves the puzzle file in memory alone,
    // although the new file on disk names puzzles.txt.
    state.PuzFile = "/keep/this.txt";
    settings.NodeShape = 1;
    EXPECT_EQ(ReadcfgFile(settings, state), 1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(readFile(cfg()), kDefaultsFile);
    EXPECT_EQ(settings.NodeShape, 0);
    EXPECT_EQ(state.PuzFile, "/keep/this.txt");
}

// Each file breaks the format in one way: no content, a missing third line, nine numbers instead
// of ten, a word, or a stray letter. In the last, 25x0 must be refused as a whole, not read as 25.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableCfgTest,
    ::testing::Values(UnreadableRow{"Empty", ""},
                      UnreadableRow{"TwoLines", "xp.col\r\n 1  1  250  12  1  2  3  4  1  0 \r\n"},
                      UnreadableRow{"NineNumbers",
                                    "xp.col\r\n 1  1  250  12  1  2  3  4  1 \r\nx.txt\r\n"},
                      UnreadableRow{"WordForNumber",
                                    "xp.col\r\n 1  one  250  12  1  2  3  4  1  0 \r\nx.txt\r\n"},
                      UnreadableRow{"LetterInNumber",
                                    "xp.col\r\n 1  1  25x0  12  1  2  3  4  1  0 \r\nx.txt\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta
