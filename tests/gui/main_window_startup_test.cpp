// Start-up of the main window: the configuration, the fall-back puzzle file
// and what the labels show after a load.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/create_dialog.h"
#include "app/window_keys.h"
#include "main_window_fixture.h"
#include "widgets/msgbox/msgbox.h"

namespace ketta {
namespace {

using testing::FivePuzzles;
using testing::Form1Test;
using testing::readFile;

using Form1StartupTest = Form1Test;

TEST_F(Form1StartupTest, WithoutConfigurationTellsOnceWritesDefaultsAndShowsPuzzles1) {
    writePuzzles("puzzles.txt", FivePuzzles());
    start();

    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message,
              QString::fromStdString("Configuration file:\r\n" + file("ketta.cfg") +
                                     "\r\ncould not be accessed, new file will be created"));
    EXPECT_EQ(boxes.last().style, "vbok");
    EXPECT_EQ(readFile(file("ketta.cfg")),
              "xp.col\r\n 1  0  250  12  1315860  16777215  128  12632256  2  0 \r\n"
              "puzzles.txt\r\n");

    EXPECT_EQ(state().PuzFile, file("puzzles.txt"));
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(text("PuzNumNow"), "1");
    EXPECT_EQ(text("PuzNumber"), " of 5");
    EXPECT_EQ(text("GridSize"), "7x7");
}

TEST_F(Form1StartupTest, ConfigurationNamesTheFileAndPuzzleShown) {
    writePuzzles("five.txt", FivePuzzles());
    writePuzzles("puzzles.txt", {testing::PlainPuzzle(10, 10)});
    writeCfg(file("five.txt"), 3);
    start();

    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(state().PuzFile, file("five.txt"));
    EXPECT_EQ(text("PuzNumNow"), "3");
    EXPECT_EQ(text("PuzNumber"), " of 5");
    EXPECT_EQ(text("Puzfile"), "five.txt");
    EXPECT_EQ(child("Puzfile")->toolTip(), QString::fromStdString(file("five.txt")));
    EXPECT_EQ(text("GridSize"), "7x9");
    // The cell size is fitted to the puzzle, not the one the file stored.
    EXPECT_EQ(w().settings().FitCellSize, 625);
    EXPECT_EQ(w().settings().CellSize, 625);
}

TEST_F(Form1StartupTest, DeletedOrEmptyFileFallsBackToPuzzle1OfPuzzlesTxt) {
    writePuzzles("puzzles.txt", FivePuzzles());
    writePuzzles("empty.txt", {});
    for (const std::string& named : {file("gone.txt"), file("empty.txt")}) {
        SCOPED_TRACE(named);
        writeCfg(named, 4);
        start();
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(state().PuzFile, file("puzzles.txt"));
        EXPECT_EQ(state().PuzNum, 1);
        EXPECT_EQ(text("PuzNumNow"), "1");
        EXPECT_EQ(text("Puzfile"), "puzzles.txt");
    }
}

TEST_F(Form1StartupTest, MissingSchemeFileIsToldAndStartUpGoesOn) {
    std::filesystem::remove(file("all.col"));
    writePuzzles("five.txt", FivePuzzles());
    writeCfg(file("five.txt"), 2);
    start();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Color Scheme: xp.col not found");
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(text("PuzNumNow"), "2");
    EXPECT_EQ(text("GridSize"), "7x8");
}

TEST_F(Form1StartupTest, UnreadablePuzzleLeavesAnEmptyBoardAndStartsAnyway) {
    writePuzzles("bad.txt", {" 7, 7, 0;D"});
    writeCfg(file("bad.txt"), 1);
    start();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(state().PuzRows, 0);
    EXPECT_EQ(text("GridSize"), "");

    // Every board button works on the empty board.
    for (const char* button : {"cmdzoom_0", "cmdzoom_1", "cmdzoom_2", "cmdundo", "cmdviewcol"})
        pushButton(button);
    EXPECT_EQ(w().settings().CellSize, 300);  // nothing was fitted: the layout's own default
    const QPointF middle = QRectF(picture()->rect()).center();
    moveOver(picture(), middle);
    press(picture(), middle);
    release(picture(), middle, Qt::LeftButton, Qt::ShiftModifier);
    release(picture(), middle, Qt::RightButton);
    EXPECT_EQ(state().AnchorRow, 0);
    EXPECT_EQ(boxes.count(), 0);
}

// A menu as one line: captions in order as shown (without the mnemonic's
// "&"), "-" for a separator, a submenu's items in brackets after its title.
QString describe(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            items << "-";
        else if (action->menu())
            items << PlainCaption(action->text()) + "(" + describe(action->menu()) + ")";
        else
            items << PlainCaption(action->text());
    }
    return items.join(", ");
}

TEST_F(Form1StartupTest, MenusToolbarAndBoardFrameAsTheUserSeesThem) {
    writePuzzles("puzzles.txt", FivePuzzles());
    start();
    QStringList menus;
    for (const QAction* action : w().menuBar()->actions())
        menus << PlainCaption(action->text()) + ": " + describe(action->menu());
    EXPECT_EQ(menus,
              QStringList({"Ketta: Load Puzzle File, Options(Set, Save, Show the Timer, -, "
                           "Cancel), -, Help, About, "
                           "-, Exit, -, Cancel",
                           "Puzzle: Create(Single Puzzle, Miltiple Puzzles, -, " +
                               CreateKindTexts().join(", ") +
                               ", -, Cancel), Next "
                               "Unsolved Puzzle, Reset, "
                               "Delete, -, Editor, Import, Paste, -, Save, Export, Copy to "
                               "Clipboard(Puzzle, Solution, -, Cancel), -, Cancel",
                           "Solve: AutoSolve, Hint, View Solution, Check, -, Undo, Redo, -, Cancel "
                           "Job, -, Cancel",
                           "Print: Current Puzzle, Current Solution, -, Puzzles from File, -, "
                           "Solutions(Below Each Puzzle, On Pages of Their Own, None, -, Cancel), "
                           "-, Cancel",
                           "View: Previous Puzzle, Next Puzzle, First Puzzle, Last Puzzle, Random "
                           "Puzzle, Puzzle Number, -, Zoom In, Zoom Out, Reset Zoom, -, Cancel"}));
    EXPECT_EQ(w().menuAction("mnupaste")->shortcut(), QKeySequence("Ctrl+V"));

    const std::pair<const char*, const char*> tips[] = {
        {"arrows_0", "Previous puzzle, right-click for first puzzle"},
        {"arrows_1", "Random puzzle"},
        {"arrows_2", "Next puzzle, right-click for last puzzle"},
        {"cmdload", "Load a puzzle file"},
        {"cmdsave", "Save current puzzle"},
        {"cmdedit", "Edit/Import a puzzle"},
        {"cmdnew1", "Create a new puzzle"},
        {"cmdverify", "Check if your solution is correct"},
        {"cmdviewcol", "View solution"},
        {"cmdzoom_0", "Zoom out"},
        {"cmdzoom_1", "Zoom in"},
        {"cmdzoom_2", "Reset zoom"},
        {"cmdundo", "Undo"},
        {"cmdcancel", "Cancel"}};
    for (const auto& [name, tip] : tips) EXPECT_EQ(child(name)->toolTip(), tip) << name;
    EXPECT_EQ(child("GridSize")->property("tooltipText").toString(),
              "Set grid size (7x7 to 25x25)|Rightclick to set random size");
    auto* command2 = child<QPushButton>("command2");
    EXPECT_EQ(command2->text(), "SetColors");
    EXPECT_TRUE(command2->isHidden());
    EXPECT_TRUE(child("UndoList")->isHidden());
    // The frame: 6870 twips square, 48 from the left and 432 from the top of
    // the client area.
    EXPECT_EQ(frame()->parentWidget(), w().centralWidget());
    EXPECT_EQ(frame()->geometry(), QRect(3, 29, 458, 458));
}

// An item or button is enabled exactly when a command is wired to it, so a
// group that fails to wire its items leaves them visibly dead.
TEST_F(Form1StartupTest, OnlyItemsWithACommandAreEnabled) {
    writePuzzles("puzzles.txt", FivePuzzles());
    start();
    QStringList enabled;
    for (const QAction* action : w().findChildren<QAction*>())
        if (action->objectName().startsWith("mnu") && action->isEnabled())
            enabled << action->objectName();
    enabled.sort();
    // One item a line, so that each command group adds its own lines.
    // clang-format off
    const QStringList wired{
        "mnuabout",
        "mnuautosol",
        "mnucanceljob",
        "mnucopyclippuz",
        "mnucopyclipsol",
        "mnucreatemany",
        "mnudelete",
        "mnuedit",
        "mnuexit",
        "mnuexport",
        "mnufirst",
        "mnugoto",
        "mnuhelp",
        "mnuhint",
        "mnuimport",
        "mnulast",
        "mnuload",
        "mnunewpuzx",
        "mnunext",
        "mnunextunsolved",
        "mnuoptsave",
        "mnuoptset",
        "mnupaste",
        "mnuprevious",
        "mnuprintcurrent",
        "mnuprintfile",
        "mnuprintsolbelow",
        "mnuprintsolnone",
        "mnuprintsolpages",
        "mnuprintsolution",
        "mnurandom",
        "mnuredo",
        "mnureset",
        "mnusave",
        "mnushowtimer",
        "mnuundo",
        "mnuverify",
        "mnuviewsol",
        "mnuzoomin",
        "mnuzoomout",
        "mnuzoomreset",
    };
    // clang-format on
    // One item for each entry of the create dialog's list of kinds.
    QStringList wiredAll = wired;
    for (int i = 0; i < CreateKindTexts().size(); ++i)
        wiredAll << QString("mnucreatekind_%1").arg(i);
    wiredAll.sort();
    EXPECT_EQ(enabled, wiredAll);
    QStringList disabled;
    for (const QWidget* button : w().findChildren<QAbstractButton*>())
        if (!button->isEnabled()) disabled << button->objectName();
    disabled.sort();
    EXPECT_EQ(disabled.join(" "), "");
}

// The message box falls back on the main window's button colour; once the
// window is gone it must not reach into the window's settings any more.
TEST_F(Form1StartupTest, MessageBoxForgetsTheSettingsOfAClosedWindow) {
    writePuzzles("puzzles.txt", FivePuzzles());
    writeCfg(file("puzzles.txt"), 1);
    start();
    window.reset();
    ResetMsgboxLook();
    EXPECT_FALSE(CurrentMsgboxLook().button.has_value());
}

}  // namespace
}  // namespace ketta

namespace ketta {
namespace {

// `kettavolo FILE N`: the puzzle asked for when it is there; otherwise the
// reason in a message box (and on stderr) and the start the configuration
// gives, puzzle 2 of set.txt here.
struct StartFileRow {
    const char* name;
    const char* file;  // in the test's folder
    int number;
    const char* shownFile;
    int shownNumber;
    const char* message;  // "" when none; FILE stands for the start file's path
};

class StartFileTest : public testing::Form1Test,
                      public ::testing::WithParamInterface<StartFileRow> {};

TEST_P(StartFileTest, OpensThePuzzleOrSaysWhyNot) {
    const StartFileRow& row = GetParam();
    writePuzzles("set.txt", FivePuzzles());
    writePuzzles("week.ktv", {testing::PlainPuzzle(7, 7), testing::PlainPuzzle(9, 9)});
    writePuzzles("empty.ktv", {});
    std::filesystem::create_directory(file("folder.ktv"));
    writeCfg(file("set.txt"), 2);
    window = std::make_unique<Form1>(folder);
    window->startUp(file(row.file), row.number);
    window->show();

    EXPECT_EQ(state().PuzFile, file(row.shownFile));
    EXPECT_EQ(state().PuzNum, row.shownNumber);
    if (*row.message == '\0') {
        EXPECT_EQ(boxes.count(), 0) << boxes.last().message.toStdString();
        return;
    }
    ASSERT_EQ(boxes.count(), 1);
    QString message = row.message;
    message.replace("FILE", QString::fromStdString(file(row.file)));
    EXPECT_EQ(boxes.last().message, message);
    EXPECT_EQ(boxes.last().style, "vbexclamation+vbok");
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartFileTest,
    ::testing::Values(
        StartFileRow{"FileAndNumber", "week.ktv", 2, "week.ktv", 2, ""},
        StartFileRow{"LastPuzzle", "set.txt", 5, "set.txt", 5, ""},
        StartFileRow{"MissingFile", "gone.ktv", 1, "set.txt", 2, "No such file: FILE"},
        StartFileRow{"NumberPastTheEnd", "week.ktv", 3, "set.txt", 2,
                     "FILE holds puzzles 1 to 2; there is no puzzle 3"},
        StartFileRow{"EmptyFile", "empty.ktv", 1, "set.txt", 2, "FILE holds no puzzles"},
        StartFileRow{"Folder", "folder.ktv", 1, "set.txt", 2, "Not a puzzle file: FILE"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta
