#include "settings/colour_scheme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "common/scheme_text.h"
#include "common/temp_dir.h"
#include "param_name.h"
#include "puzzle/text_file.h"
#include "settings/cfg_file.h"
#include "widgets/msgbox.h"
#include "widgets/msgbox_seam.h"
#include "widgets/twips.h"

namespace ketta {
namespace {

using testing::schemeBlock;
using testing::TempDir;
using testing::writeFile;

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

TEST_F(SchemeFixture, ShortColourLineFailsAndKeepsWhatWasRead) {
    std::string text = schemeBlock("bad.col", "1;2;3", "4;5;6");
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
              schemeBlock("xp.col", "1;1;1", "2;2;2") + schemeBlock("XP2.col", "3;3;3", "4;4;4"));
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

TEST(ApplySchemeTest, ZeroOverrideTakesTheSchemeButtonAndIsSaved) {
    TempDir dir;
    writeFile(dir.file("ketta.cfg"),
              "sky.col\r\n 4  1  250  12  1  2  3  4  1  0 \r\n/x/y.txt\r\n");
    testing::writeFile(dir.file("all.col"), schemeBlock("sky.col", "200;210;220", "90;80;70"));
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
