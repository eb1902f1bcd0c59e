/*
 * Pins down the text form of the settings file, first as lines in memory and then as a file on
 * disk. The line tests feed ParseCfgLines tables of good and bad input, and send what
 * FormatCfgLines writes back through it to see that nothing changes. The file tests do the same
 * through a Settings and a PuzzleState, whose AppFolder must be set before a read or write. The
 * layout held to is a scheme name, ten numbers, a puzzle file and, for a unique puzzle, a fourth
 * line.
 */
#include "config/cfg_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/row_print.h"
#include "common/temp_dir.h"
#include "config/cfg_store.h"
#include "generator/grade.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::readFile;
using testing::TempDir;

TEST(CfgFormatTest, DefaultsLineByteForByte) {
    const auto lines = FormatCfgLines(DefaultCfgValues());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "xp.col");
    // Each number here has a blank on both sides, so neighbours stand two blanks apart and the
    // line begins and ends with one.
    EXPECT_EQ(lines[1], " 1  0  250  12  1315860  16777215  128  12632256  2  0 ");
    EXPECT_EQ(lines[2], "puzzles.txt");
}

struct ParseRow {
    // Becomes the last part of the test's name through the lambda given to the suite, so it must
    // be unique in its table and made of letters, digits or underscores.
    const char* name;
    std::vector<std::string> lines;
    std::string scheme;
    int cellSize;
    std::string puzFile;
};

class CfgParseTest : public ::testing::TestWithParam<ParseRow> {};

TEST_P(CfgParseTest, ReadsFieldsLikeTheWriter) {
    CfgValues v;
    ASSERT_TRUE(ParseCfgLines(GetParam().lines, v));
    EXPECT_EQ(v.SchemeFile, GetParam().scheme);
    EXPECT_EQ(v.CellSize, GetParam().cellSize);
    EXPECT_EQ(v.PuzFile, GetParam().puzFile);
}

// A comma ends a bare scheme name, while quotes keep it: my,scheme.col reads as my without them.
// Blanks around the name go, but those of the puzzle file stay. The last row spreads the ten
// numbers as 2 + 4 + 4 over three lines, so the puzzle file is the line after the tenth number,
// not simply the third line; its 260.5 reads as 260, not 261.
INSTANTIATE_TEST_SUITE_P(
    Lines, CfgParseTest,
    ::testing::Values(ParseRow{"CommaEndsSchemeName",
                               {"my,scheme.col", " 1  0  250  12  1  2  3  4  1  0 ", "a.txt"},
                               "my",
                               250,
                               "a.txt"},
                      ParseRow{"QuotedSchemeName",
                               {"  \"my,scheme.col\"  ", " 1 0 250 12 1 2 3 4 1 0", "a.txt"},
                               "my,scheme.col",
                               250,
                               "a.txt"},
                      ParseRow{"BlanksAroundNameDropped",
                               {"   xp.col   ", "1,0,300,12,1,2,3,4,1,0", "b"},
                               "xp.col",
                               300,
                               "b"},
                      ParseRow{"NumbersOverSeveralLines",
                               {"xp.col", "1 0", "260.5 12 1 2", "3 4 1 0", "  path with blanks  "},
                               "xp.col",
                               260,
                               "  path with blanks  "}),
    [](const auto& row) { return std::string(row.param.name); });

struct RejectRow {
    const char* name;
    std::vector<std::string> lines;
};

class CfgRejectTest : public ::testing::TestWithParam<RejectRow> {};

TEST_P(CfgRejectTest, LeavesTheValuesAlone) {
    CfgValues v;
    // Every row but NoLines has a good scheme name, so a parser that stored fields as it went
    // would overwrite this mark before it met the bad part. A parse must succeed as a whole before
    // it changes the values.
    v.SchemeFile = "untouched";
    EXPECT_FALSE(ParseCfgLines(GetParam().lines, v));
    EXPECT_EQ(v.SchemeFile, "untouched");
}

// The range rows sit one step past the limit: 2147483648 is the largest int plus 1, and 4294967296
// is 2 to the 32nd, while 4294967295 is still a good colour. In TrailingLetter only the tenth
// number is spoilt, so the check has to reach the end of the last field.
INSTANTIATE_TEST_SUITE_P(
    Lines, CfgRejectTest,
    ::testing::Values(
        RejectRow{"NoLines", {}},
        RejectRow{"NoPuzzleFileLine", {"xp.col", "1 0 250 12 1 2 3 4 1 0"}},
        RejectRow{"PuzzleNumberBeyondInt", {"xp.col", "2147483648 0 250 12 1 2 3 4 1 0", "a"}},
        RejectRow{"ColourBeyondThirtyTwoBits", {"xp.col", "1 0 250 12 4294967296 2 3 4 1 0", "a"}},
        RejectRow{"NotFinite", {"xp.col", "1 0 inf 12 1 2 3 4 1 0", "a"}},
        RejectRow{"TrailingLetter", {"xp.col", "1 0 250 12 1 2 3 4 1 0x", "a"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct GuideLinesRow {
    const char* name;
    const char* field;  // the ninth number as the file holds it
    int read;           // ShowLines afterwards
};

class CfgGuideLinesTest : public ::testing::TestWithParam<GuideLinesRow> {};

// 0 and 1 are all an older file holds, and mean what they meant; any number
// but 0 drew the solution's pairs then, so it still does.
TEST_P(CfgGuideLinesTest, NinthNumberChoosesTheGuideLines) {
    CfgValues v;
    ASSERT_TRUE(ParseCfgLines(
        {"xp.col", std::string("1 0 250 12 1 2 3 4 ") + GetParam().field + " 0", "a.txt"}, v));
    EXPECT_EQ(v.ShowLines, GetParam().read);
    EXPECT_EQ(v.PuzFile, "a.txt");
    // What is read is written back as it reads.
    CfgValues back;
    ASSERT_TRUE(ParseCfgLines(FormatCfgLines(v), back));
    EXPECT_EQ(back.ShowLines, GetParam().read);
}

// The row with 2.5 tells two ways of rounding apart: half to even gives 2 and so
// GuideLinesOpenPairs, while half up would give 3, which the next row reads as GuideLinesSolution.
INSTANTIATE_TEST_SUITE_P(
    Fields, CfgGuideLinesTest,
    ::testing::Values(GuideLinesRow{"Off", "0", GuideLinesOff},
                      GuideLinesRow{"SolutionPairs", "1", GuideLinesSolution},
                      GuideLinesRow{"EveryPossibleLink", "2", GuideLinesOpenPairs},
                      GuideLinesRow{"HalfRoundsToEvenTwo", "2.5", GuideLinesOpenPairs},
                      GuideLinesRow{"ThreeIsOn", "3", GuideLinesSolution},
                      GuideLinesRow{"NegativeIsOn", "-1", GuideLinesSolution},
                      GuideLinesRow{"LargeIsOn", "99999", GuideLinesSolution}),
    [](const auto& row) { return std::string(row.param.name); });

// A ninth field that is no number makes the file unreadable, as any other
// field does: the defaults take over, every possible link among them.
TEST(CfgGuideLinesTest, JunkInTheNinthFieldRejectsTheFile) {
    CfgValues v;
    EXPECT_FALSE(ParseCfgLines({"xp.col", "1 0 250 12 1 2 3 4 lines 0", "a.txt"}, v));
    // Looks at the defaults themselves and not at v, since putting them in is a step of its own
    // after a failed parse.
    EXPECT_EQ(DefaultCfgValues().ShowLines, GuideLinesOpenPairs);
}

TEST(CfgFormatTest, ColoursWithTheTopBitSetAreWrittenSignedAndReadBack) {
    CfgValues v = DefaultCfgValues();
    // As a signed 32-bit number 0x8000000F is 2147483663 - 4294967296 = -2147483633, and
    // 0xFFFFFFFF is -1. Reading must bring back the same 32 bits from either the signed or the
    // unsigned spelling.
    v.NumberColor = 0x8000000F;
    v.ButtonOverride = 0xFFFFFFFF;
    const auto lines = FormatCfgLines(v);
    EXPECT_NE(lines[1].find(" -2147483633 "), std::string::npos) << lines[1];
    CfgValues back;
    ASSERT_TRUE(ParseCfgLines(lines, back));
    EXPECT_EQ(back, v);
    // Other versions write the same colour unsigned.
    ASSERT_TRUE(ParseCfgLines({"xp.col", "1 0 250 12 1 2 3 4 1 4294967295", "a"}, back));
    EXPECT_EQ(back.ButtonOverride, 0xFFFFFFFFu);
}

// Gives each test a new temporary folder as AppFolder, so no test finds a settings file left by
// another. The stored values are split between settings and state, which is why both go to the
// store's functions.
struct CfgStoreFixture : ::testing::Test {
    TempDir dir;
    Settings settings;
    PuzzleState state;

    CfgStoreFixture() { state.AppFolder = dir.path().string() + "/"; }
};

TEST_F(CfgStoreFixture, WriteThenReadGivesBackEveryValue) {
    settings.SchemeFile = "sand.col";
    state.PuzNum = 37;
    settings.NodeShape = 1;
    settings.CellSize = 310;
    settings.CfgSpare = -5;
    settings.NodeFillColor = Rgb(1, 2, 3);
    settings.NumberColor = 0x8000000F;  // a system colour code survives too
    settings.UserLinkColor = Rgb(200, 9, 9);
    // GuideColor and ShowLines are 0 here, though the default line has no 0 among its colours and
    // 2 for ShowLines. A reader that took 0 for a missing value would fail.
    settings.GuideColor = 0;
    settings.ShowLines = 0;
    settings.SchemeColors[13] = Rgb(180, 190, 200);
    // The comma and blanks must survive in this line, although a comma would end a bare scheme
    // name.
    state.PuzFile = "/home/someone/my puzzles, new/set 1.txt";
    settings.CreateUnique = true;
    settings.CreateGrade = 3;
    ASSERT_TRUE(WriteCfgFile(settings, state));
    // Checks the raw text as well, because a writer and a reader that shared the same mistake
    // would still agree with each other.
    EXPECT_NE(readFile(CfgPath(state)).find("set 1.txt\r\ncreate unique joining\r\n"),
              std::string::npos);

    Settings readSettings;
    PuzzleState readState;
    // Only the folder is handed over, so that the file can be found; the values compared below
    // have to come from the file.
    readState.AppFolder = state.AppFolder;
    ASSERT_TRUE(ReadCfgInto(readSettings, readState));
    EXPECT_EQ(CfgValuesOf(readSettings, readState), CfgValuesOf(settings, state));
}

TEST_F(CfgStoreFixture, DefaultsKeepThePuzzleFileAndAreWritten) {
    // The folder is still empty, so the read fails, which is the case the defaults are for.
    EXPECT_FALSE(ReadCfgInto(settings, state));
    settings.CellSize = 400;
    state.PuzNum = 9;
    state.PuzFile = "/keep/this.txt";
    PutCfgDefaults(settings, state);
    EXPECT_EQ(settings.CellSize, 250);
    EXPECT_EQ(state.PuzNum, 1);
    EXPECT_EQ(state.PuzFile, "/keep/this.txt");
    // The file gets the default puzzles.txt while state keeps /keep/this.txt in memory, so the two
    // differ after this call. The ordinary choice adds no fourth line.
    EXPECT_EQ(
        readFile(CfgPath(state)),
        "xp.col\r\n 1  0  250  12  1315860  16777215  128  12632256  2  0 \r\npuzzles.txt\r\n");
}

struct CreateChoiceRow {
    const char* name;
    bool unique;
    // 0 adds no grade name to the line; the other numbers used are written as words, as 4 becomes
    // trials.
    int grade;
    const char* line;  // the fourth line written, "" for none
};

class CfgCreateChoiceTest : public ::testing::TestWithParam<CreateChoiceRow> {};

// The first three lines stay as they always were, so any reader of the
// three-line file reads ours; the choice rides on a fourth line.
TEST_P(CfgCreateChoiceTest, WrittenAsAFourthLineAndReadBack) {
    const CreateChoiceRow& row = GetParam();
    CfgValues values = DefaultCfgValues();
    values.CreateUnique = row.unique;
    values.CreateGrade = row.grade;
    const std::vector<std::string> lines = FormatCfgLines(values);
    const std::vector<std::string> plain = FormatCfgLines(DefaultCfgValues());
    // Must stop the test on a wrong count: std::equal below steps through lines for as long as
    // plain lasts and does not check where lines ends.
    ASSERT_EQ(lines.size(), std::string(row.line).empty() ? 3u : 4u);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), lines.begin()));
    if (lines.size() == 4) {
        EXPECT_EQ(lines[3], row.line);
    }
    CfgValues back;
    ASSERT_TRUE(ParseCfgLines(lines, back));
    EXPECT_TRUE(back == values);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, CfgCreateChoiceTest,
    ::testing::Values(CreateChoiceRow{"Ordinary", false, 0, ""},
                      CreateChoiceRow{"AnyGrade", true, 0, "create unique"},
                      CreateChoiceRow{"FullNodes", true, 1, "create unique full-nodes"},
                      CreateChoiceRow{"Trials", true, 4, "create unique trials"},
                      CreateChoiceRow{"DeepTrials", true, 5, "create unique deep-trials"}),
    [](const auto& row) { return std::string(row.param.name); });

// A file written when the ladder had four levels keeps its choice.
TEST(CfgCreateChoiceTest, AnOldGradeNameReadsAsTheRungItMeant) {
    CfgValues values;
    ASSERT_TRUE(ParseCfgLines({"xp.col", " 1 0 250 12 1 2 3 4 1 0", "a.txt", "create unique hard"},
                              values));
    EXPECT_TRUE(values.CreateUnique);
    EXPECT_EQ(values.CreateGrade, static_cast<int>(GradeLevel::Trials));
}

TEST(CfgCreateChoiceTest, AnyOtherFourthLineLeavesTheOrdinaryChoice) {
    // Two of these only begin like a good line: hardest starts with hard, which is accepted, and
    // uniquely starts with unique. Words must therefore match whole, not by their beginning.
    for (const char* line : {"create unique hardest", "create", "some note", "create uniquely"}) {
        CfgValues values;
        // An unknown fourth line is passed over and the parse still succeeds, unlike a bad number,
        // which rejects the whole file. The values are made anew for each line, so one line's
        // result cannot hide in the next.
        ASSERT_TRUE(ParseCfgLines({"xp.col", " 1 0 250 12 1 2 3 4 1 0", "a.txt", line}, values));
        EXPECT_FALSE(values.CreateUnique) << line;
        EXPECT_EQ(values.PuzFile, "a.txt");
    }
}

}  // namespace
}  // namespace ketta
