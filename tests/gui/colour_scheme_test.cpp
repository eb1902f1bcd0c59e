#include "settings/colour_scheme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "common/temp_dir.h"
#include "param_name.h"
#include "puzzle/text_file.h"
#include "settings/cfg_file.h"
#include "widgets/msgbox.h"
#include "widgets/msgbox_seam.h"
#include "widgets/twips.h"

namespace ketta {
namespace {

using testing::TempDir;
using testing::writeFile;

// A scheme block: slot 2 and slot 4 as given, every other line distinct.
std::string block(const std::string& name, const std::string& slot2, const std::string& slot4) {
    std::string text = name + "\r\n";
    for (int i = 0; i < 13; ++i) {
        if (i == 2)
            text += slot2;
        else if (i == 4)
            text += slot4;
        else
            text += std::to_string(i) + ";" + std::to_string(i + 100) + ";" + std::to_string(i * 3);
        text += "\r\n";
    }
    return text;
}

struct SchemeFixture : ::testing::Test {
    TempDir dir;
    Settings settings;
    MsgboxSeam boxes;

    SchemeFixture() { settings.SchemeListFile = dir.file("all.col"); }
    ~SchemeFixture() override { ResetMsgboxLook(); }
    int read(const std::string& name) {
        int status = -1;
        ReadSchemeFile(settings, name, status);
        return status;
    }
};

struct DerivationRow {
    std::string slot2, slot4;
    Colour slot3, slot5;
};

class SchemeDerivationTest : public SchemeFixture,
                             public ::testing::WithParamInterface<DerivationRow> {};

TEST_P(SchemeDerivationTest, SlotsThreeAndFiveComeFromTheSlotBefore) {
    const DerivationRow& row = GetParam();
    writeFile(settings.SchemeListFile, "junk line\r\n" + block("t.col", row.slot2, row.slot4));
    ASSERT_EQ(read("t.col"), 1);
    EXPECT_EQ(settings.SchemeColors[3], row.slot3);
    EXPECT_EQ(settings.SchemeColors[5], row.slot5);
    EXPECT_EQ(settings.SchemeColors[0], Rgb(0, 100, 0));
    EXPECT_EQ(settings.SchemeColors[12], Rgb(12, 112, 36));
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SchemeDerivationTest,
    ::testing::Values(DerivationRow{"250;250;250", "10;40;200", Rgb(254, 254, 254), Rgb(8, 8, 168)},
                      DerivationRow{"224;224;224", "33;32;255", Rgb(255, 255, 255), Rgb(1, 8, 223)},
                      DerivationRow{"0;100;230", "40.5;41.5;  60", Rgb(32, 132, 254),
                                    Rgb(8, 10, 28)},
                      DerivationRow{"300;-4;7;99", "1;2;3", Rgb(254, 28, 39), Rgb(8, 8, 8)}),
    [](const auto& row) { return testing::ParamName(row.param.slot2); });

TEST_F(SchemeFixture, ShortColourLineFailsAndKeepsWhatWasRead) {
    std::string text = block("bad.col", "1;2;3", "4;5;6");
    text.replace(text.find("1;101;3"), 7, "1;101");  // slot 1 has two parts
    writeFile(settings.SchemeListFile, text);
    settings.SchemeFile = "bad.col";
    settings.SchemeColors[1] = Rgb(9, 9, 9);
    settings.SchemeColors[2] = Rgb(7, 7, 7);
    EXPECT_EQ(read("bad.col"), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Color Scheme: bad.col not found");
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(settings.SchemeFile, "xp.col");
    EXPECT_EQ(settings.SchemeColors[0], Rgb(0, 100, 0));
    EXPECT_EQ(settings.SchemeColors[1], Rgb(9, 9, 9));
    EXPECT_EQ(settings.SchemeColors[2], Rgb(7, 7, 7));
}

TEST_F(SchemeFixture, NamesMatchWholeLinesExactly) {
    writeFile(settings.SchemeListFile,
              block("xp.col", "1;1;1", "2;2;2") + block("XP2.col", "3;3;3", "4;4;4"));
    for (const char* name : {"XP.col", " xp.col", "xp"}) {
        settings.SchemeFile = name;
        EXPECT_EQ(read(name), 0) << name;
        EXPECT_EQ(boxes.last().message, QString("Color Scheme: %1 not found").arg(name));
        EXPECT_EQ(settings.SchemeFile, "xp.col");
    }
    EXPECT_EQ(read("XP2.col"), 1);
    EXPECT_EQ(settings.SchemeColors[2], Rgb(3, 3, 3));
}

TEST_F(SchemeFixture, MissingListFileMeansNotFoundAndAnEmptyList) {
    settings.SchemeNames = {"old"};
    EXPECT_FALSE(LoadSchemeList(settings));
    EXPECT_TRUE(settings.SchemeNames.empty());
    EXPECT_EQ(read("xp.col"), 0);
    EXPECT_EQ(boxes.last().message, "Color Scheme: xp.col not found");
}

TEST_F(SchemeFixture, BlockCutShortIsAFailure) {
    writeFile(settings.SchemeListFile, "short.col\r\n1;2;3\r\n4;5;6\r\n");
    EXPECT_EQ(read("short.col"), 0);
    EXPECT_EQ(settings.SchemeColors[1], Rgb(4, 5, 6));
}

TEST(SchemeListTest, EveryLineWithDotColGivesTheTextBeforeIt) {
    EXPECT_EQ(SchemeNamesIn({"xp.col", "0;0;0", "my default.col", "a.col.col", "no scheme", "x.COL",
                             "trailing .col text"}),
              (std::vector<std::string>{"xp", "my default", "a", "trailing "}));
}

TEST(ShippedSchemesTest, AllReadCleanlyAndIncludeTheNamedOnes) {
    Settings settings;
    settings.SchemeListFile = KETTA_DATA_DIR "/all.col";
    ASSERT_TRUE(LoadSchemeList(settings));
    const auto& names = settings.SchemeNames;
    EXPECT_NE(std::find(names.begin(), names.end(), "xp"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "default"), names.end());
    EXPECT_GE(names.size(), 6u);
    MsgboxSeam boxes;
    for (const std::string& name : names) {
        int status = 0;
        ReadSchemeFile(settings, name + ".col", status);
        EXPECT_EQ(status, 1) << name;
        // Lines 4 and 6 of each block hold the derived values, as read.
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadLines(settings.SchemeListFile, lines));
        const auto at = std::find(lines.begin(), lines.end(), name + ".col") - lines.begin();
        int r, g, b;
        ASSERT_TRUE(ParseSchemeColourLine(lines[at + 4], r, g, b));
        EXPECT_EQ(Rgb(r, g, b), settings.SchemeColors[3]) << name;
        ASSERT_TRUE(ParseSchemeColourLine(lines[at + 6], r, g, b));
        EXPECT_EQ(Rgb(r, g, b), settings.SchemeColors[5]) << name;
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST(ApplySchemeTest, ZeroOverrideTakesTheSchemeButtonAndIsSaved) {
    TempDir dir;
    writeFile(dir.file("ketta.cfg"),
              "sky.col\r\n 4  1  250  12  1  2  3  4  1  0 \r\n/x/y.txt\r\n");
    testing::writeFile(dir.file("all.col"), block("sky.col", "200;210;220", "90;80;70"));
    Settings settings;
    PuzzleState state;
    state.AppFolder = dir.path().string() + "/";
    settings.SchemeListFile = state.AppFolder + SchemeListName;
    MsgboxSeam boxes;
    ASSERT_EQ(ReadcfgFile(settings, state), 0);
    int status = 0;
    ReadSchemeFile(settings, settings.SchemeFile, status);
    ASSERT_EQ(status, 1);
    ApplySchemeValues(settings);
    EXPECT_EQ(settings.SchemeColors[13], Rgb(90, 80, 70));
    EXPECT_EQ(settings.SchemeColors[4], Rgb(90, 80, 70));
    ASSERT_EQ(SavecfgFile(settings, state), 0);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(dir.file("ketta.cfg"), lines));
    EXPECT_EQ(lines[1], " 4  1  250  12  1  2  3  4  1  " + std::to_string(Rgb(90, 80, 70)) + " ");
    ResetMsgboxLook();
}

TEST(ApplySchemeTest, OverrideReplacesButtonSlotAndColoursTheMessageBox) {
    Settings settings;
    settings.SchemeFile = "my default.col";
    settings.SchemeColors[2] = Rgb(10, 20, 30);
    settings.SchemeColors[4] = Rgb(1, 1, 1);
    settings.SchemeColors[13] = Rgb(100, 110, 120);
    settings.SchemeButtonSlot = 7;
    settings.UserLinkColor = Rgb(5, 5, 5);
    ApplySchemeValues(settings);
    EXPECT_EQ(settings.SchemeButtonSlot, 4);
    EXPECT_EQ(settings.SchemeColors[4], Rgb(100, 110, 120));
    EXPECT_EQ(settings.SchemeColors[2], Rgb(10, 20, 30));  // an ordinary scheme
    EXPECT_EQ(settings.UserLinkColor, Rgb(5, 5, 5));
    EXPECT_TRUE(KeepsSystemMenuBar(settings.SchemeFile));
    const MsgboxLook look = CurrentMsgboxLook();
    EXPECT_EQ(fromQColor(look.background), Rgb(10, 20, 30));
    ASSERT_TRUE(look.button.has_value());
    EXPECT_EQ(fromQColor(*look.button), Rgb(100, 110, 120));
    EXPECT_EQ(fromQColor(look.text), DefDarkColor);
    ResetMsgboxLook();
}

TEST(ApplySchemeTest, DefaultSchemeInAnyCaseIsThePlainLook) {
    Settings settings;
    settings.SchemeFile = "Default.COL";
    settings.SchemeColors[2] = Rgb(10, 20, 30);
    settings.SchemeColors[3] = Rgb(10, 20, 30);
    settings.NodeFillColor = Rgb(1, 2, 3);
    settings.GuideColor = Rgb(4, 5, 6);
    ApplySchemeValues(settings);
    const Colour window = fromQColor(QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(settings.SchemeColors[2], window);
    EXPECT_EQ(settings.SchemeColors[3], window);
    EXPECT_EQ(settings.SchemeColors[4], 0x00FFFFFFu);
    EXPECT_EQ(settings.SchemeColors[13], 0x00FFFFFFu);
    EXPECT_EQ(settings.UserLinkColor, DefLinkColor);
    EXPECT_EQ(settings.NodeFillColor, DefDarkColor);
    EXPECT_EQ(settings.GuideColor, DefDarkColor);
    EXPECT_TRUE(IsPlainScheme("dEfAuLt.cOl"));
    EXPECT_FALSE(IsPlainScheme("my default.col"));
    EXPECT_FALSE(KeepsSystemMenuBar("xp.col"));
    ResetMsgboxLook();
}

}  // namespace
}  // namespace ketta
