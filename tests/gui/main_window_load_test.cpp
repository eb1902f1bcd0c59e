// The Load Puzzle File command: what the file dialog is asked for, loading
// the first puzzle of the chosen file, and keeping the old one when the new
// file cannot be read or the dialog is cancelled.
#include <QAction>
#include <QDir>

#include "main_window_fixture.h"
#include "widgets/file_dialog_seam.h"

namespace ketta {
namespace {

using testing::FivePuzzles;
using testing::Form1Test;
using testing::PlainPuzzle;

class Form1LoadTest : public Form1Test {
  protected:
    // By the toolbar button or by the menu item.
    void load(const std::string& way) {
        if (way == "cmdload")
            pushButton("cmdload");
        else
            w().menuAction("mnuload")->trigger();
    }
};

const char* const kWays[] = {"cmdload", "mnuload"};

TEST_F(Form1LoadTest, ChosenFileShowsItsFirstPuzzle) {
    startWith(FivePuzzles(), 3);
    writePuzzles("other.ktv", {PlainPuzzle(10, 12), PlainPuzzle(7, 7)});
    const QString other = QString::fromStdString(file("other.ktv"));
    const QString before = QDir::currentPath();
    std::filesystem::create_directory(file("elsewhere"));

    for (const char* name : kWays) {
        SCOPED_TRACE(name);
        typeNumber("3");
        // A dialog may leave the current directory where the user browsed to.
        FileDialogSeam dialogs([&](const FileDialogRequest&) {
            QDir::setCurrent(QString::fromStdString(file("elsewhere")));
            return other;
        });
        load(name);

        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_FALSE(dialogs.last().save);
        EXPECT_EQ(dialogs.last().title, "Kettavolo");
        EXPECT_EQ(dialogs.last().filter, "Kettavolo Files (*.ktv;*.txt;*.dat)");
        EXPECT_EQ(dialogs.last().startDir, QString::fromStdString(folder));
        EXPECT_EQ(QDir::currentPath(), before);

        EXPECT_EQ(state().PuzFile, other.toStdString());
        EXPECT_EQ(state().PuzNum, 1);
        EXPECT_EQ(state().PuzCount, 2);
        EXPECT_EQ(text("PuzNumNow"), "1");
        EXPECT_EQ(text("PuzNumber"), " of 2");
        EXPECT_EQ(text("Puzfile"), "other.ktv");
        EXPECT_EQ(child("Puzfile")->toolTip(), other);
        EXPECT_EQ(text("GridSize"), "10x12");
        EXPECT_FALSE(QApplication::overrideCursor());

        // Back to the first file for the next way in.
        FileDialogSeam back({QString::fromStdString(file("set.txt"))});
        load(name);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Form1LoadTest, UnreadableFileKeepsThePreviousFileAndPuzzle) {
    startWith(FivePuzzles(), 3);
    writePuzzles("broken.txt", {" 7, 7, 0;D", PlainPuzzle(7, 7)});
    writePuzzles("blank.txt", {""});
    for (const std::string& chosen : {file("broken.txt"), file("blank.txt"), file("missing.txt")}) {
        for (const char* name : kWays) {
            SCOPED_TRACE(chosen + " by " + name);
            FileDialogSeam dialogs({QString::fromStdString(chosen)});
            load(name);
            EXPECT_EQ(state().PuzFile, file("set.txt"));
            EXPECT_EQ(state().PuzNum, 3);
            EXPECT_EQ(state().PuzCount, 5);
            EXPECT_EQ(text("PuzNumNow"), "3");
            EXPECT_EQ(text("PuzNumber"), " of 5");
            EXPECT_EQ(text("Puzfile"), "set.txt");
            EXPECT_EQ(text("GridSize"), "7x9");
            EXPECT_EQ(state().PuzCols, 9);
            EXPECT_FALSE(QApplication::overrideCursor());
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Form1LoadTest, CancelledDialogChangesNothing) {
    startWith(FivePuzzles(), 3);
    state().UserLinks.set(1, 2, 2);
    for (const char* name : kWays) {
        SCOPED_TRACE(name);
        FileDialogSeam dialogs;  // cancels
        load(name);
        EXPECT_EQ(dialogs.count(), 1);
        EXPECT_EQ(state().PuzFile, file("set.txt"));
        EXPECT_EQ(state().PuzNum, 3);
        EXPECT_EQ(state().UserLinks(1, 2), 2);  // not even re-read
    }
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
}  // namespace ketta
