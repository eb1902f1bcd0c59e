// What the tests of a grid text on the board share: the play puzzle shown
// first, in a current folder of the test's own (Import and Paste write their
// work file there), the clipboard and the file dialog scripted, the modal
// editor driven from inside, and the three ways a grid text reaches the board.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QTimer>
#include <functional>

#include "app/import_commands.h"
#include "editor/editor_window.h"
#include "main_window_fixture.h"
#include "widgets/clipboard_text.h"
#include "widgets/file_dialog_seam.h"

namespace ketta::testing {

// Puzzle 1 of the program's own collection, as numbers only.
const char* const SolvableRows[] = {"3.1.2.3", ".......", "5.2.2.2", ".......",
                                    "6...4.1", ".......", "3.1.4.3"};

inline std::string joined(int count, const std::string& end, bool finalEnd) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(SolvableRows[i % 7]) + (i + 1 < count || finalEnd ? end : "");
    return text;
}

// The play puzzle on the board, in a current folder of the test's own (Paste
// writes its work file there).
class ImportTest : public Form1Test {
  protected:
    void SetUp() override {
        QDir::setCurrent(QString::fromStdString(folder));
        startWith({PlayPuzzle, PlainPuzzle(7, 7)}, 1);
        link(2, 2, 2, 5);
        ASSERT_EQ(undoEntries().size(), 1);
        w().setStatus("before");
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString status() { return w().status(); }
    void paste(const std::string& text) {
        ClipboardTextSeam clipboard(QString::fromStdString(text));
        w().menuAction("mnupaste")->trigger();
        EXPECT_EQ(clipboard.reads(), 1);
    }
    void importFile(const std::string& path) {
        FileDialogSeam dialogs{QString::fromStdString(path)};
        w().menuAction("mnuimport")->trigger();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_FALSE(dialogs.last().save);
        EXPECT_EQ(dialogs.last().title, "Kettavolo");
        EXPECT_EQ(dialogs.last().filter, "Ketta Files (*.txt)");
        EXPECT_EQ(dialogs.last().startDir, QString::fromStdString(folder));
    }
    // What must not change when a grid is refused.
    void expectPlayPuzzleKept(const QImage& board) {
        EXPECT_EQ(state().PuzFile, file("set.txt"));
        EXPECT_EQ(state().PuzNum, 1);
        EXPECT_EQ(state().PuzCount, 2);
        EXPECT_EQ(state().NumGrid(2, 5), 3);
        EXPECT_EQ(state().SolLinkCount(), 2);
        EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
        EXPECT_EQ(undoEntries().size(), 1);
        EXPECT_EQ(text("GridSize"), "7x7");
        EXPECT_TRUE(w().board().surface().image() == board);
        EXPECT_EQ(status(), "before");
    }

    QString previous = QDir::currentPath();
};

// What the person does inside the modal editor, once it is up.
inline void whileEditorOpen(Form1& window, std::function<void(Form6&)> steps) {
    QTimer::singleShot(0, &window, [&window, steps] {
        Form6& editor = window.importCommands().editor();
        EXPECT_TRUE(editor.isVisible());
        steps(editor);
    });
}

// The first cell of the puzzle that holds a node.
inline int FirstNodeOf(const PuzzleState& state) {
    for (int k = 1; k <= state.CellCount; ++k)
        if (state.NumGrid(state.RowOf[k], state.ColOf[k]) > 0) return k;
    return 0;
}

// The three ways a grid text reaches the board.
enum class GridPath { Import, Paste, Editor };

struct PathRow {
    std::string name;
    GridPath path;
};

class GridPathTest : public ImportTest, public ::testing::WithParamInterface<PathRow> {
  protected:
    void loadGrid() {
        switch (GetParam().path) {
            case GridPath::Import:
                writeFile(file("grid.txt"), joined(7, "\r\n", true));
                importFile(file("grid.txt"));
                break;
            case GridPath::Paste:
                paste(joined(7, "\r\n", true));
                break;
            case GridPath::Editor:
                whileEditorOpen(w(), [](Form6& editor) {
                    editor.findChild<QAbstractButton*>("cmdapply")->click();
                });
                pushButton("cmdedit");
                break;
        }
        ASSERT_EQ(boxes.count(), 0);
    }
    // The work file the grid is read from: the user's own file is only read.
    std::string workFile() const {
        return GetParam().path == GridPath::Editor ? EditHandOverFile : PasteWorkFile;
    }
};

}  // namespace ketta::testing
