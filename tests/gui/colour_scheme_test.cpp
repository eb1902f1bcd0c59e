/*
 * Checks how a colour scheme gets from the list file all.col into Settings, and from there to the
 * windows and message boxes. The tests write scheme blocks into a temporary folder and read one by
 * name with ReadSchemeFile, which gives status 1 for a scheme found and 0 for a fall-back to xp.
 * ApplySchemeValues then works on the colours already read, so it has to come second. The look of
 * the message box outlives a test, so the tests that apply a scheme end with ResetMsgboxLook.
 */
#include "settings/colour_scheme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <filesystem>

#include "common/row_print.h"
#include "common/scheme_text.h"
#include "common/temp_dir.h"
#include "param_name.h"
#include "puzzle/text_file.h"
#include "settings/cfg_file.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/msgbox/msgbox_seam.h"
#include "widgets/readable_ink.h"
#include "widgets/twips.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::schemeBlock;
using testing::TempDir;
using testing::writeFile;

// The list file is only named here, not written, so a test that writes nothing runs against a
// missing file.
struct SchemeFixture : ::testing::Test {
    TempDir dir;
    Settings settings;
    MsgboxSeam boxes;

    SchemeFixture() { settings.SchemeListFile = dir.file("all.col"); }
    ~SchemeFixture() override { ResetMsgboxLook(); }
    int read(const std::string& name) {
        // Neither 0 nor 1, so a read that leaves the status alone cannot pass for an answer.
        int status = -1;
        ReadSchemeFile(settings, name, status);
        return status;
    }
};

// A block with slot 1 of two parts only.
std::string brokenBlock(const std::string& name) {
    std::string text = schemeBlock(name, "1;2;3", "4;5;6");
    // Slot 1 of a block reads 1;101;3, as slot 12 reads 12;112;36. Were that text absent, find
    // would give npos and replace would throw std::out_of_range.
    text.replace(text.find("1;101;3"), 7, "1;101");
    return text;
}

// The file column is a template whose tags become whole blocks. The slot colours tell the source
// expected: 11;22;33 is the file's xp block, 236;233;216 the program's own.
struct BrokenScheme {
    const char* name;
    const char* asked;
    const char* file;  // nullptr: no all.col at all
    Colour slot2;      // where the fall-back's colours come from
    Colour slot4;
};

const Colour BuiltInXp2 = Rgb(236, 233, 216);
const Colour BuiltInXp4 = Rgb(244, 243, 238);

struct SchemeFallbackTest : SchemeFixture, ::testing::WithParamInterface<BrokenScheme> {};

// Nothing of a broken or missing scheme stays: the windows take xp's colours,
// from the file when its xp block reads, else the program's own.
TEST_P(SchemeFallbackTest, TellsAndTakesXpWhole) {
    const BrokenScheme& row = GetParam();
    if (row.file) {
        std::string text = row.file;
        // Replaces the first occurrence only and passes over a tag the row does not use. The angle
        // brackets keep <xp> from matching inside <badxp>.
        const auto put = [&](const char* tag, const std::string& block) {
            const size_t at = text.find(tag);
            if (at != std::string::npos) text.replace(at, std::string(tag).size(), block);
        };
        put("<bad>", brokenBlock("bad.col"));
        put("<badxp>", brokenBlock("xp.col"));
        put("<xp>", schemeBlock("xp.col", "11;22;33", "44;55;66"));
        put("<sky>", schemeBlock("sky.col", "200;210;220", "90;80;70"));
        writeFile(settings.SchemeListFile, text);
    }
    settings.SchemeFile = row.asked;
    // A colour none of the blocks holds, so a checked slot the fall-back fails to set shows up.
    // Slot 13 is the one meant to keep it.
    for (Colour& c : settings.SchemeColors) c = Rgb(7, 7, 7);
    EXPECT_EQ(read(row.asked), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, QString("Color Scheme: %1 not found").arg(row.asked));
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(settings.SchemeFile, "xp.col");
    EXPECT_EQ(settings.SchemeColors[2], row.slot2);
    EXPECT_EQ(settings.SchemeColors[4], row.slot4);
    // Slot 2 already tells which source the row expects, so slots 0 and 12, the far ends of a
    // block, need no columns of their own.
    const bool builtIn = row.slot2 == BuiltInXp2;
    EXPECT_EQ(settings.SchemeColors[0], builtIn ? Rgb(0, 84, 227) : Rgb(0, 100, 0));
    EXPECT_EQ(settings.SchemeColors[12], builtIn ? Rgb(61, 149, 255) : Rgb(12, 112, 36));
    EXPECT_EQ(settings.SchemeColors[13], Rgb(7, 7, 7)) << "the configured override stays";
}

// ShortLineNoXp has a good sky block in the file and still expects the built-in colours: the
// fall-back goes to xp, not to whichever scheme reads.
INSTANTIATE_TEST_SUITE_P(
    Table, SchemeFallbackTest,
    ::testing::Values(
        BrokenScheme{"NameMissing", "gone.col", "<sky><xp>", Rgb(11, 22, 33), Rgb(44, 55, 66)},
        BrokenScheme{"ShortLine", "bad.col", "<bad><xp>", Rgb(11, 22, 33), Rgb(44, 55, 66)},
        BrokenScheme{"ShortLineNoXp", "bad.col", "<bad><sky>", BuiltInXp2, BuiltInXp4},
        BrokenScheme{"XpBroken", "xp.col", "<badxp>", BuiltInXp2, BuiltInXp4},
        BrokenScheme{"EmptyFile", "sky.col", "", BuiltInXp2, BuiltInXp4},
        BrokenScheme{"NoFile", "xp.col", nullptr, BuiltInXp2, BuiltInXp4}),
    [](const auto& row) { return std::string(row.param.name); });

// The built-in colours are those the shipped file holds for xp.
TEST_F(SchemeFixture, BuiltInXpIsTheShippedBlock) {
    std::filesystem::copy_file(KETTA_DATA_DIR "/all.col", settings.SchemeListFile);
    ASSERT_EQ(read("xp.col"), 1);
    const auto shipped = settings.SchemeColors;
    // Cleared so that the comparison cannot succeed on the colours left by the read.
    settings.SchemeColors.fill(0);
    UseBuiltInScheme(settings);
    EXPECT_EQ(settings.SchemeColors, shipped);
}

TEST_F(SchemeFixture, NamesMatchWholeLinesExactly) {
    writeFile(settings.SchemeListFile,
              schemeBlock("xp.col", "1;1;1", "2;2;2") + schemeBlock("XP2.col", "3;3;3", "4;4;4"));
    // These differ from xp.col by case, by a leading blank and by the lacking extension.
    for (const char* name : {"XP.col", " xp.col", "xp"}) {
        // The fall-back of the round before has put xp.col here, so the name is set anew for the
        // check below to mean something.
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
    // The last number of the second line is the button override, and 0 means that none is set.
    writeFile(dir.file("ketta.cfg"),
              "sky.col\r\n 4  1  250  12  1  2  3  4  1  0 \r\n/x/y.txt\r\n");
    testing::writeFile(dir.file("all.col"), schemeBlock("sky.col", "200;210;220", "90;80;70"));
    Settings settings;
    PuzzleState state;
    // File names are appended directly, so the folder needs its closing slash.
    state.AppFolder = dir.path().string() + "/";
    settings.SchemeListFile = state.AppFolder + SchemeListName;
    MsgboxSeam boxes;
    ASSERT_EQ(ReadcfgFile(settings, state), 0);
    int status = 0;
    // The configuration comes first because it supplies the scheme name sky.col used here.
    ReadSchemeFile(settings, settings.SchemeFile, status);
    ASSERT_EQ(status, 1);
    ApplySchemeValues(settings);
    EXPECT_EQ(settings.SchemeColors[13], Rgb(90, 80, 70));
    EXPECT_EQ(settings.SchemeColors[4], Rgb(90, 80, 70));
    ASSERT_EQ(SavecfgFile(settings, state), 0);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(dir.file("ketta.cfg"), lines));
    // Only the last number differs from the line read: the 0 has become the button colour the
    // scheme gave.
    EXPECT_EQ(lines[1], " 4  1  250  12  1  2  3  4  1  " + std::to_string(Rgb(90, 80, 70)) + " ");
    ResetMsgboxLook();
}

TEST(ApplySchemeTest, OverrideReplacesButtonSlotAndColoursTheMessageBox) {
    Settings settings;
    settings.SchemeFile = "my default.col";
    settings.SchemeColors[2] = Rgb(10, 20, 30);
    settings.SchemeColors[4] = Rgb(1, 1, 1);
    settings.SchemeColors[13] = Rgb(100, 110, 120);
    // A slot other than 4, to show that applying a scheme sets it back.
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
    // Dark text would not read on the dark background.
    EXPECT_EQ(fromQColor(look.text), ReadableInk(Rgb(10, 20, 30)));
    EXPECT_EQ(ReadableInk(Rgb(10, 20, 30)), Rgb(235, 235, 235));
    EXPECT_EQ(ReadableInk(Rgb(236, 233, 216)), DefDarkColor);
    ResetMsgboxLook();
}

TEST(ApplySchemeTest, DefaultSchemeInAnyCaseIsThePlainLook) {
    Settings settings;
    settings.SchemeFile = "Default.COL";
    // Colours that the plain look must replace; an ordinary scheme would keep slot 2, as the test
    // above shows.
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
