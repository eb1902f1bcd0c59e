// Where the file dialogs of the main window open: in the folder of the
// collection on the board, or in the folder of the last file chosen in any
// dialog of this run.
#include <QAction>

#include "main_window_fixture.h"
#include "widgets/file_dialog_seam.h"
#include "widgets/qt_text.h"

namespace ketta::testing {
namespace {

class DialogFolderTest : public Form1Test, public ::testing::WithParamInterface<const char*> {
  protected:
    // Puzzles in a folder of their own, away from the program's folder.
    void startInGames() {
        std::filesystem::create_directory(file("games"));
        writePuzzles("games/set.txt", FivePuzzles());
        writeCfg(file("games/set.txt"), 2);
        start();
        ASSERT_EQ(state().PuzFile, file("games/set.txt"));
    }
    // The start folder the command's dialog was asked for.
    QString startDirOf(const char* item) {
        FileDialogSeam dialogs;
        w().menuAction(item)->trigger();
        EXPECT_EQ(dialogs.count(), 1) << item;
        return dialogs.count() ? dialogs.last().startDir : QString();
    }
};

TEST_P(DialogFolderTest, OpensInTheFolderOfTheCollection) {
    startInGames();
    EXPECT_EQ(startDirOf(GetParam()), qs(file("games/")));
}

TEST_P(DialogFolderTest, OpensWhereTheLastFileWasChosen) {
    startInGames();
    std::filesystem::create_directory(file("picked"));
    FileDialogSeam session;
    {
        // An export elsewhere leaves the collection where it was.
        FileDialogSeam choose{qs(file("picked/grid.txt"))};
        w().menuAction("mnuexport")->trigger();
    }
    ASSERT_TRUE(std::filesystem::exists(file("picked/grid.txt")));
    ASSERT_EQ(state().PuzFile, file("games/set.txt"));
    EXPECT_EQ(startDirOf(GetParam()), qs(file("picked/")));
}

INSTANTIATE_TEST_SUITE_P(Commands, DialogFolderTest,
                         ::testing::Values("mnuload", "mnuimport", "mnuexport"),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(Form1Test, ADialogOfACollectionWhoseFolderIsGoneOpensInTheProgramsFolder) {
    std::filesystem::create_directory(file("gone"));
    writePuzzles("gone/set.txt", FivePuzzles());
    writeCfg(file("gone/set.txt"), 1);
    start();
    std::filesystem::remove_all(file("gone"));
    FileDialogSeam dialogs;
    w().menuAction("mnuload")->trigger();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().startDir, qs(folder));
}

}  // namespace
}  // namespace ketta::testing
