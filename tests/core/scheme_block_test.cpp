/*
 * Checks colour schemes kept as text blocks: a name line followed by 13 colour lines, which fill
 * slots 0 to 12 of a 14-slot array. The tests cover reading a block, with slots 3 and 5 worked out
 * from slots 2 and 4, listing the scheme names, and writing the shipped blocks back unchanged. The
 * last tests cover SettleSchemeValues, which runs on colours already in the settings and uses slot
 * 13 as an override for the button colour in slot 4.
 */
#include "config/scheme_block.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/row_print.h"
#include "common/scheme_text.h"
#include "puzzle/text_file.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::schemeBlockLines;

// The texts go into the block as the lines for slots 2 and 4; the colours are what slots 3 and 5
// must then hold.
struct DerivationRow {
    const char* name;
    std::string slot2, slot4;
    Colour slot3, slot5;
};

class SchemeDerivationTest : public ::testing::TestWithParam<DerivationRow> {};

TEST_P(SchemeDerivationTest, SlotsThreeAndFiveComeFromTheSlotBefore) {
    const DerivationRow& row = GetParam();
    // A line ahead of the block makes the reader find it by name rather than take the top of the
    // file.
    std::vector<std::string> lines{"junk line"};
    for (const std::string& line : schemeBlockLines("t.col", row.slot2, row.slot4))
        lines.push_back(line);
    std::array<Colour, 14> colours{};
    ASSERT_TRUE(ReadSchemeBlock(lines, "t.col", colours));
    EXPECT_EQ(colours[3], row.slot3);
    EXPECT_EQ(colours[5], row.slot5);
    // The first and last slots of the block show that the lines are not shifted by one.
    EXPECT_EQ(colours[0], Rgb(0, 100, 0));
    EXPECT_EQ(colours[12], Rgb(12, 112, 36));
}

// Slot 3 adds 32 to each part: 100 gives 132, 224 gives 255, and 230 or 250 gives 254. Slot 5
// takes 32 away, and a result of 0 or less becomes 8: 33 gives 1, but 32 and 10 give 8. Halves
// round to the even number before that, so 40.5 counts as 40 and gives 8, while 41.5 counts as 42
// and gives 10.
INSTANTIATE_TEST_SUITE_P(
    Rows, SchemeDerivationTest,
    ::testing::Values(DerivationRow{"LightenedPastTheTopIs254", "250;250;250", "10;40;200",
                                    Rgb(254, 254, 254), Rgb(8, 8, 168)},
                      DerivationRow{"ExactlyTheTopIsKept", "224;224;224", "33;32;255",
                                    Rgb(255, 255, 255), Rgb(1, 8, 223)},
                      DerivationRow{"FractionsAndBlanks", "0;100;230", "40.5;41.5;  60",
                                    Rgb(32, 132, 254), Rgb(8, 10, 28)},
                      // Parts are held within 0..255 as they are read, so slot 3
                      // is slot 2 as shown plus 32.
                      DerivationRow{"OutOfRangeAndExtraParts", "300;-4;7;99", "1;2;3",
                                    Rgb(254, 32, 39), Rgb(8, 8, 8)},
                      DerivationRow{"PartsNearTheIntegerLimit", "3000000000;0;-3000000000",
                                    "-3000000000;3000000000;2147483647", Rgb(254, 32, 32),
                                    Rgb(8, 223, 223)}),
    [](const auto& row) { return std::string(row.param.name); });

// Slots are written as the lines are read, so a false result does not mean the array is untouched:
// slots 0 and 1 are new here and slot 2 keeps its old colour.
TEST(SchemeBlockTest, BlockCutShortIsAFailureAndKeepsWhatWasRead) {
    std::array<Colour, 14> colours{};
    colours[2] = Rgb(7, 7, 7);
    EXPECT_FALSE(ReadSchemeBlock({"short.col", "1;2;3", "4;5;6"}, "short.col", colours));
    EXPECT_EQ(colours[1], Rgb(4, 5, 6));
    EXPECT_EQ(colours[2], Rgb(7, 7, 7));
}

// The name is cut at the first ".col", so "a.col.col" gives "a". Case matters here, and a blank
// before the dot stays in the name.
TEST(SchemeListTest, EveryLineWithDotColGivesTheTextBeforeIt) {
    EXPECT_EQ(SchemeNamesIn({"xp.col", "0;0;0", "my default.col", "a.col.col", "no scheme", "x.COL",
                             "trailing .col text"}),
              (std::vector<std::string>{"xp", "my default", "a", "trailing "}));
}

// The old names must go even though the load fails, or the list would offer schemes that cannot be
// read.
TEST(SchemeListTest, MissingListFileMeansAnEmptyList) {
    Settings settings;
    settings.SchemeListFile = KETTA_SOURCE_DIR "/no such folder/all.col";
    settings.SchemeNames = {"old"};
    EXPECT_FALSE(LoadSchemeList(settings));
    EXPECT_TRUE(settings.SchemeNames.empty());
    EXPECT_FALSE(ReadSchemeInto(settings, "xp.col"));
}

TEST(ShippedSchemesTest, AllReadCleanlyAndWriteBackAsShipped) {
    Settings settings;
    settings.SchemeListFile = KETTA_SOURCE_DIR "/data/all.col";
    ASSERT_TRUE(LoadSchemeList(settings));
    // This refers to the list inside the settings passed to ReadSchemeInto below, so the loop
    // relies on that call leaving SchemeNames alone.
    const auto& names = settings.SchemeNames;
    EXPECT_NE(std::find(names.begin(), names.end(), "xp"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "default"), names.end());
    EXPECT_GE(names.size(), 6u);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(settings.SchemeListFile, lines));
    for (const std::string& name : names) {
        ASSERT_TRUE(ReadSchemeInto(settings, name + ".col")) << name;
        // The shipped lines 4 and 6 of each block hold the derived values, so
        // writing the block gives back the file's own lines.
        const auto at = std::find(lines.begin(), lines.end(), name + ".col");
        // Needed before at + 14 is formed; it also catches a name line that was not found, where
        // the distance is 0.
        ASSERT_GE(lines.end() - at, 14) << name;
        EXPECT_EQ(FormatSchemeBlock(name + ".col", settings.SchemeColors),
                  std::vector<std::string>(at, at + 14))
            << name;
    }
}

// The configured value is put in slot 13 before the settling.
struct OverrideRow {
    const char* name;
    Colour configured;
    Colour button;  // slot 4 afterwards
    Colour saved;   // slot 13 afterwards
};

class SchemeOverrideTest : public ::testing::TestWithParam<OverrideRow> {};

// The button slot starts at 7 to show that it is set back to 4. The desktop colour passed in must
// not appear, as "sky.col" is not the plain look.
TEST_P(SchemeOverrideTest, SettlesTheButtonSlot) {
    Settings settings;
    settings.SchemeFile = "sky.col";
    settings.SchemeColors[2] = Rgb(10, 20, 30);
    settings.SchemeColors[4] = Rgb(90, 80, 70);
    settings.SchemeColors[13] = GetParam().configured;
    settings.SchemeButtonSlot = 7;
    SettleSchemeValues(settings, Rgb(1, 2, 3));
    EXPECT_EQ(settings.SchemeButtonSlot, 4);
    EXPECT_EQ(settings.SchemeColors[4], GetParam().button);
    EXPECT_EQ(settings.SchemeColors[13], GetParam().saved);
    EXPECT_EQ(settings.SchemeColors[2], Rgb(10, 20, 30));  // not the plain look
}

// With 0 in slot 13 the scheme's own button colour is copied there. A real colour goes the other
// way, into slot 4. The system code changes neither slot.
INSTANTIATE_TEST_SUITE_P(
    Rows, SchemeOverrideTest,
    ::testing::Values(OverrideRow{"NoneTakesTheSchemeButton", 0, Rgb(90, 80, 70), Rgb(90, 80, 70)},
                      OverrideRow{"ColourReplacesTheButton", Rgb(100, 110, 120), Rgb(100, 110, 120),
                                  Rgb(100, 110, 120)},
                      OverrideRow{"SystemCodeIsNoOverride", 0x8000000F, Rgb(90, 80, 70),
                                  0x8000000F}),
    [](const auto& row) { return std::string(row.param.name); });

// The upper-case name shows that the plain look is recognised whatever the case. Slot 3 takes the
// window colour as it is, without the 32 added when a block is read.
TEST(SchemeOverrideTest, PlainLookTakesTheDesktopWindowColour) {
    Settings settings;
    settings.SchemeFile = "DEFAULT.col";
    settings.SchemeColors[13] = Rgb(100, 110, 120);
    SettleSchemeValues(settings, Rgb(1, 2, 3));
    EXPECT_EQ(settings.SchemeColors[2], Rgb(1, 2, 3));
    EXPECT_EQ(settings.SchemeColors[3], Rgb(1, 2, 3));
    EXPECT_EQ(settings.SchemeColors[4], Rgb(100, 110, 120));  // the override still wins
}

}  // namespace
}  // namespace ketta
