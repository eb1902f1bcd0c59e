// Loading puzzles as a player meets it: a new puzzle starts without the
// anchor of the old one, a puzzle that cannot be read leaves the game in play
// and says why, a saved number beyond a shrunk file starts on its first
// puzzle, and a missing or broken colour scheme still gives readable windows.
#include <QMenuBar>

#include "common/row_print.h"
#include "main_window_fixture.h"
#include "param_name.h"
#include "settings/colour_scheme.h"
#include "widgets/file_dialog_seam.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/readable_ink.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

// Puzzle 1 of set.txt is the play puzzle, puzzle 2 the small ring; other.txt
// holds the ring alone.
class LoadingTest : public Form1Test {
  protected:
    void SetUp() override {
        writePuzzles("other.txt", {Ring});
        startWith({PlayPuzzle, Ring}, 1);
    }
    void loadFile(const std::string& name) {
        FileDialogSeam dialogs({QString::fromStdString(file(name))});
        pushButton("cmdload");
    }
    // Each way onto the ring.
    void loadTheRing(const std::string& way) {
        if (way == "Arrow") pushButton("arrows_2");
        if (way == "TypedNumber") typeNumber("2");
        if (way == "File") loadFile("other.txt");
        ASSERT_EQ(state().PuzRows, 3);
    }
};

struct AnchorRow {
    const char* way;
    bool frameReleased;  // the state that ignores node clicks, else an anchor
};

void PrintTo(const AnchorRow& row, std::ostream* out) {
    *out << row.way << (row.frameReleased ? " after the frame let go" : " with an anchor set");
}

class AnchorOnLoadTest : public LoadingTest, public ::testing::WithParamInterface<AnchorRow> {};

// On the new puzzle the first click on a node makes it the anchor: it neither
// links from a node of the old puzzle nor is ignored.
TEST_P(AnchorOnLoadTest, TheNextPuzzleStartsWithoutAnAnchor) {
    clickCell(5, 4);  // C, the anchor
    ASSERT_TRUE(bandShown());
    if (GetParam().frameReleased) {
        release(frame(), QPointF(2, 2));
        ASSERT_EQ(state().AnchorRow, -1);
    }
    loadTheRing(GetParam().way);
    EXPECT_EQ(state().AnchorRow, 0);
    EXPECT_EQ(state().AnchorCol, 0);
    EXPECT_FALSE(bandShown());

    clickCell(1, 1);
    EXPECT_EQ(state().AnchorRow, 1);
    EXPECT_EQ(state().AnchorCol, 1);
    EXPECT_TRUE(bandShown());
    clickCell(1, 3);
    EXPECT_EQ(userLinks(1, 1, 1, 3), 1);
    EXPECT_EQ(undoEntries(), QStringList{" 1, 3, 0"});
}

INSTANTIATE_TEST_SUITE_P(Table, AnchorOnLoadTest,
                         ::testing::Values(AnchorRow{"Arrow", false}, AnchorRow{"Arrow", true},
                                           AnchorRow{"TypedNumber", false},
                                           AnchorRow{"TypedNumber", true}, AnchorRow{"File", false},
                                           AnchorRow{"File", true}),
                         [](const auto& row) {
                             return std::string(row.param.way) +
                                    (row.param.frameReleased ? "AfterFrameRelease" : "Anchored");
                         });

struct FailedRead {
    const char* name;
    const char* way;       // "Arrow", "TypedNumber" or "File"
    const char* fileName;  // the file read
    std::string broken;    // its line 2 for an arrow or a typed number, else line 1
    const char* status;
};

class FailedReadTest : public Form1Test, public ::testing::WithParamInterface<FailedRead> {};

// The reader changes nothing when it fails: the board, the player's links
// and the undo list stay, and the status line tells why.
TEST_P(FailedReadTest, KeepsTheGameInPlayAndSaysWhy) {
    const FailedRead& row = GetParam();
    const bool sameFile = std::string(row.way) != "File";
    if (sameFile) {
        writePuzzles(row.fileName, {PlayPuzzle, PlainPuzzle(7, 7), row.broken});
        writeCfg(file(row.fileName), 1);
    } else {
        writePuzzles("set.txt", {PlayPuzzle});
        if (!row.broken.empty()) writePuzzles(row.fileName, {row.broken});
        writeCfg(file("set.txt"), 1);
    }
    start();
    link(2, 2, 2, 5);
    link(2, 2, 5, 2);
    const QStringList moves = undoEntries();
    ASSERT_EQ(moves.size(), 2);

    if (std::string(row.way) == "Arrow") {
        pushButton("arrows_0");  // wraps round to puzzle 3
    } else if (std::string(row.way) == "TypedNumber") {
        typeNumber("3");
    } else {
        FileDialogSeam dialogs({QString::fromStdString(file(row.fileName))});
        pushButton("cmdload");
    }
    EXPECT_EQ(text("pb"), row.status);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(text("PuzNumNow"), "1");
    EXPECT_EQ(text("GridSize"), "7x7");
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_EQ(userLinks(2, 2, 5, 2), 1);
    EXPECT_EQ(undoEntries(), moves);
    EXPECT_EQ(onLink(2, 2, 5), w().settings().UserLinkColor) << "the board still shows the play";

    // The reason goes with the next puzzle shown.
    typeNumber(sameFile ? "2" : "1");
    EXPECT_EQ(text("pb"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedReadTest,
    ::testing::Values(FailedRead{"LongRowByArrow", "Arrow", "week.ktv",
                                 " 2, 3, 0;D;1..," + std::string(26, '.') + ",",
                                 "cannot read puzzle 3 of week.ktv: row 2 is longer than 25 cells"},
                      FailedRead{"LongRowTyped", "TypedNumber", "week.ktv",
                                 " 2, 3, 0;D;1..," + std::string(26, '.') + ",",
                                 "cannot read puzzle 3 of week.ktv: row 2 is longer than 25 cells"},
                      FailedRead{"BadSizeTyped", "TypedNumber", "set.txt", " 30, 7, 0;D;1,",
                                 "cannot read puzzle 3 of set.txt: size 30x7 is outside 1..25"},
                      FailedRead{"BrokenFile", "File", "broken.txt", " 7, 7, 0;D",
                                 "cannot read puzzle 1 of broken.txt: fewer than three fields"},
                      FailedRead{"MissingFile", "File", "gone.txt", "",
                                 "cannot read puzzle 1 of gone.txt: the file cannot be read"}),
    [](const auto& row) { return std::string(row.param.name); });

// The file shrank since the last run: start on its first puzzle with the
// right count, so numbers can be typed and Exit saves a number that exists.
TEST_F(Form1Test, ASavedNumberBeyondTheFileStartsOnPuzzle1) {
    writePuzzles("set.txt", FivePuzzles());
    writeCfg(file("set.txt"), 9);
    start();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(text("PuzNumNow"), "1");
    EXPECT_EQ(text("PuzNumber"), " of 5");
    EXPECT_EQ(text("GridSize"), "7x7");
    typeNumber("4");
    EXPECT_EQ(text("GridSize"), "8x8");
}

TEST_F(Form1Test, AnUnreadableFirstPuzzleStillCountsTheFile) {
    writePuzzles("set.txt", {" 7, 7, 0;D", PlainPuzzle(8, 8)});
    writeCfg(file("set.txt"), 1);
    start();
    EXPECT_EQ(state().PuzRows, 0);
    EXPECT_EQ(text("PuzNumber"), " of 2");
    EXPECT_EQ(text("pb"), "cannot read puzzle 1 of set.txt: fewer than three fields");
    typeNumber("2");
    EXPECT_EQ(text("GridSize"), "8x8");
}

// Dark text on a dark bar cannot be read, nor light on light.
void expectReadable(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole back) {
    const Colour ink = fromQColor(palette.color(text));
    const Colour ground = fromQColor(palette.color(back));
    EXPECT_EQ(ink, ReadableInk(ground));
}

struct SchemeTrouble {
    const char* name;
    const char* allCol;  // nullptr: no all.col
    const char* asked;
};

class SchemeWindowTest : public Form1Test, public ::testing::WithParamInterface<SchemeTrouble> {};

TEST_P(SchemeWindowTest, TheWindowTakesXpWholeAndStaysReadable) {
    const SchemeTrouble& row = GetParam();
    std::filesystem::remove(file("all.col"));
    if (row.allCol) writeFile(file("all.col"), row.allCol);
    writePuzzles("set.txt", FivePuzzles());
    writeFile(file("ketta.cfg"), std::string(row.asked) +
                                     "\r\n 2  0  250  12  1315860  16777215  128  12632256  1  0 "
                                     "\r\n" +
                                     file("set.txt") + "\r\n");
    start();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, QString("Color Scheme: %1 not found").arg(row.asked));
    const auto& colours = w().settings().SchemeColors;
    EXPECT_EQ(colours[2], Rgb(236, 233, 216));
    EXPECT_EQ(colours[4], Rgb(244, 243, 238));
    EXPECT_EQ(w().settings().SchemeFile, "xp.col");
    EXPECT_EQ(fromQColor(w().menuBar()->palette().color(QPalette::Window)), colours[3]);
    expectReadable(w().menuBar()->palette(), QPalette::ButtonText, QPalette::Window);
    expectReadable(child("PuzNumNow")->palette(), QPalette::Text, QPalette::Base);
    EXPECT_EQ(text("PuzNumNow"), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SchemeWindowTest,
    ::testing::Values(SchemeTrouble{"NoAllCol", nullptr, "xp.col"},
                      SchemeTrouble{"EmptyAllCol", "", "xp.col"},
                      SchemeTrouble{"NameMissing", "other.col\r\n1;2;3\r\n", "night.col"},
                      SchemeTrouble{"ShortLine", "night.col\r\n1;2;3\r\n4;5\r\n", "night.col"}),
    [](const auto& row) { return std::string(row.param.name); });

// A dark scheme: the menu bar's captions and the message text turn light.
TEST_F(Form1Test, CaptionsOnADarkSchemeAreLight) {
    std::string block = "night.col\r\n";
    for (int i = 0; i < 13; ++i) block += i == 2 ? "20;20;20\r\n" : "40;40;40\r\n";
    writeFile(file("all.col"), block);
    writePuzzles("set.txt", FivePuzzles());
    writeFile(file("ketta.cfg"),
              "night.col\r\n 1  0  250  12  1315860  16777215  128  12632256  1  0 \r\n" +
                  file("set.txt") + "\r\n");
    start();
    EXPECT_EQ(boxes.count(), 0);
    const Colour light = Rgb(235, 235, 235);
    EXPECT_EQ(fromQColor(w().menuBar()->palette().color(QPalette::ButtonText)), light);
    EXPECT_EQ(fromQColor(child("PuzNumber")->palette().color(QPalette::WindowText)), light);
    EXPECT_EQ(fromQColor(CurrentMsgboxLook().text), light);
    ResetMsgboxLook();
}

}  // namespace
}  // namespace ketta::testing
