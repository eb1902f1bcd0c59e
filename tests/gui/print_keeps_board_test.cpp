// Printing a range of a file shows each puzzle on the board while it prints;
// afterwards the board holds again exactly what it held before, wherever that
// came from: the puzzle, the player's links, the undo list, the boxes and
// labels, the zoom and the picture. Puzzles that never were a line of their
// file (imported, pasted, edited) cannot be read back, so they must be kept.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <tuple>

#include "app/import_commands.h"
#include "board/redo_list.h"
#include "common/row_print.h"
#include "editor/edit_surface.h"
#include "editor/editor_window.h"
#include "print_fixture.h"
#include "widgets/clipboard_text.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using namespace ketta::testing;

// Puzzle 1 of the program's own collection as a grid text.
constexpr const char* GridText = "3.1.2.3\n.......\n5.2.2.2\n.......\n6...4.1\n.......\n3.1.4.3\n";

// What the board holds, as far as the player can see or use it.
struct BoardContents {
    std::string file;
    int number = 0;
    int count = 0;
    std::string numbers;
    std::vector<std::string> solution;
    std::vector<std::tuple<int, int, int>> links;
    std::vector<std::string> undo;
    std::vector<std::string> labels;
    int cellSize = 0;
    QImage picture;
};

class KeepBoardTest : public PrintFileTest {
  protected:
    void SetUp() override {
        // The work files of Paste and the editor are written here.
        QDir::setCurrent(QString::fromStdString(folder));
        PrintFileTest::SetUp();
    }
    void TearDown() override { QDir::setCurrent(previous); }

  public:
    // The ways a puzzle comes onto the board; each leaves a link of the
    // player's on it.
    void fromItsFile() {}
    void zoomedIn() { w().board().zoomIn(); }
    void imported() {
        writeFile(file("grid.txt"), GridText);
        FileDialogSeam dialogs{QString::fromStdString(file("grid.txt"))};
        w().menuAction("mnuimport")->trigger();
        link(1, 1, 1, 3);
    }
    void pasted() {
        ClipboardTextSeam clipboard(GridText);
        w().menuAction("mnupaste")->trigger();
        link(1, 1, 1, 3);
        link(3, 1, 5, 1);
    }
    void edited() {
        QTimer::singleShot(0, &w(), [this] {
            Form6& editor = w().importCommands().editor();
            QTest::keyClick(&editor.picture(), '4');
            editor.findChild<QAbstractButton*>("cmdapply")->click();
        });
        pushButton("cmdedit");
        ASSERT_EQ(state().PuzFile, EditHandOverFile);
        link(2, 2, 2, 5);
    }

  protected:
    BoardContents contents() {
        BoardContents now;
        const PuzzleState& s = state();
        now.file = s.PuzFile;
        now.number = s.PuzNum;
        now.count = s.PuzCount;
        for (int r = 1; r <= s.PuzRows; ++r) {
            for (int c = 1; c <= s.PuzCols; ++c) now.numbers += std::to_string(s.NumGrid(r, c));
            now.numbers += "/";
        }
        for (const LinkEntry& entry : s.SolLinks) now.solution.push_back(entry.text());
        for (int a = 1; a <= s.CellCount; ++a)
            for (int b = a + 1; b <= s.CellCount; ++b)
                if (s.UserLinks(a, b) != 0) now.links.emplace_back(a, b, s.UserLinks(a, b));
        for (const QString& entry : undoEntries()) now.undo.push_back(entry.toStdString());
        for (const char* label : {"GridSize", "PuzNumNow", "PuzNumber", "Puzfile"})
            now.labels.push_back(text(label).toStdString());
        now.cellSize = w().settings().CellSize;
        now.picture = w().board().surface().image();
        return now;
    }

    QString previous = QDir::currentPath();
};

struct SourceRow {
    const char* name;
    void (KeepBoardTest::*arrange)();
};

class PrintKeepsBoardTest : public KeepBoardTest,
                            public ::testing::WithParamInterface<SourceRow> {};

TEST_P(PrintKeepsBoardTest, AfterARangeTheBoardHoldsWhatItHeldBefore) {
    (this->*GetParam().arrange)();
    // Drawn whole, as the board is when it is put back: a link drawn on its
    // own may differ in a pixel or two where it meets a node.
    w().board().RedrawBoard(ShowPlayerLinks);
    const BoardContents before = contents();
    ASSERT_FALSE(before.links.empty());
    ASSERT_FALSE(before.undo.empty());
    boxes.clear();
    FileDialogSeam files{pdf()};
    printRange(five(), "2", "4");
    ASSERT_EQ(PdfPageCount(file("range.pdf")), 3);
    const BoardContents after = contents();
    EXPECT_EQ(after.file, before.file);
    EXPECT_EQ(after.number, before.number);
    EXPECT_EQ(after.count, before.count);
    EXPECT_EQ(after.numbers, before.numbers);
    EXPECT_EQ(after.solution, before.solution);
    EXPECT_EQ(after.links, before.links);
    EXPECT_EQ(after.undo, before.undo);
    EXPECT_EQ(after.labels, before.labels);
    EXPECT_EQ(after.cellSize, before.cellSize);
    EXPECT_TRUE(after.picture == before.picture);
    EXPECT_EQ(w().status().toStdString(), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message.toStdString(), "Printed 3 puzzles from file:\r\n" + five());
}

// Redo, too, finds the moves Undo took back before the range was printed.
TEST_F(KeepBoardTest, MovesTakenBackCanBeMadeAgainAfterARange) {
    const BoardContents played = contents();
    ASSERT_FALSE(played.undo.empty());
    w().redo().Undo();
    ASSERT_EQ(w().redo().count(), 1);
    const BoardContents undone = contents();
    FileDialogSeam files{pdf()};
    printRange(five(), "2", "4");
    EXPECT_EQ(contents().links, undone.links);
    EXPECT_EQ(w().redo().count(), 1);
    w().redo().Redo();
    EXPECT_EQ(contents().links, played.links);
    EXPECT_EQ(contents().undo, played.undo);
}

INSTANTIATE_TEST_SUITE_P(Sources, PrintKeepsBoardTest,
                         ::testing::Values(SourceRow{"FromItsFile", &KeepBoardTest::fromItsFile},
                                           SourceRow{"ZoomedIn", &KeepBoardTest::zoomedIn},
                                           SourceRow{"Imported", &KeepBoardTest::imported},
                                           SourceRow{"Pasted", &KeepBoardTest::pasted},
                                           SourceRow{"EditedAndApplied", &KeepBoardTest::edited}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta
