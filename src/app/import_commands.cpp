#include "app/import_commands.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "board/board_view.h"
#include "board/link_play.h"
#include "editor/editor_window.h"
#include "puzzle/grid_text.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/text_file.h"
#include "solver/pair_list.h"
#include "widgets/clipboard_text.h"
#include "widgets/file_dialog.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/product.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {

// Ctrl+V is the Paste command wherever the focus is in the main window; the
// window's text boxes would otherwise take it for pasting text into
// themselves.
class PasteKeyToMenu : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

ImportCommands::ImportCommands(const CommandContext& context)
    : context_(context), dialog_(context.control<FNDialog>("gf1")) {
    context_.onMenu("mnuimport", [this] { import(); });
    context_.onMenu("mnupaste", [this] { paste(); });
    auto* pasteKey = new PasteKeyToMenu(&dialog_);
    for (const char* box : {"PuzNumNow", "GridSize"})
        context_.control<QLineEdit>(box).installEventFilter(pasteKey);
    context_.onRelease("cmdedit", [this] { editPuzzle(); });
}

// A running job works on the very numbers an import replaces, so all three
// commands wait for it like the file commands do.
void ImportCommands::import() {
    if (context_.refuseWhileBusy()) return;
    const QString current = QDir::currentPath();
    dialog_.setTitle(QString(ProductName));
    dialog_.setFileTypes("*.txt");
    dialog_.setFileTypesName("Ketta Files");
    dialog_.setDefaultDir(CollectionFolder(context_.state.PuzFile, context_.state.AppFolder));
    const QString chosen = dialog_.GetFileName("OPEN");
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return;
    // The user's file is only read. The board takes the grid from the work
    // file, so that Reset, Delete and the arrows never take the user's grid
    // file for a collection.
    ParsedPuzzle grid;
    const ReadOutcome outcome = ParseGridTextFile(chosen.toStdString(), 1, grid);
    if (outcome.result != 0) {
        tellRefused(outcome);
        return;
    }
    if (!writeWorkFile(PlainGridLines(grid.numbers, grid.rows, grid.cols))) return;
    if (ReadGridText(PasteWorkFile, 1) == 0)
        context_.window.setStatus("File " + chosen + " imported");
}

void ImportCommands::tellRefused(const ReadOutcome& outcome) {
    MsgboxA(qs(outcome.message), "vbcritical+vbok");
    context_.hooks.letEventsRun();
}

bool ImportCommands::writeWorkFile(const std::vector<std::string>& rows) {
    if (WriteLinesAtomic(PasteWorkFile, rows)) return true;
    MsgboxA(QString("Error writing to file: \r\n") + PasteWorkFile, "vbcritical+vbok");
    return false;
}

void ImportCommands::paste() {
    if (context_.refuseWhileBusy()) return;
    std::vector<std::string> rows;
    if (!PastedGridRows(ClipboardText().toStdString(), rows)) {
        context_.window.setStatus("Error importing puzzle");
        return;
    }
    if (!writeWorkFile(rows)) return;
    if (ReadGridText(PasteWorkFile, 1) == 0) context_.window.setStatus("Puzzle imported");
}

Form6& ImportCommands::editor() {
    if (editor_ == nullptr)
        editor_ = new Form6(context_.state, context_.settings, context_.board.frame()->window());
    return *editor_;
}

void ImportCommands::editPuzzle() {
    if (context_.refuseWhileBusy()) return;
    Form6& window = editor();
    window.EditorTag = "";
    window.exec();
    context_.hooks.letEventsRun();
    if (window.EditorTag == "Y") ReadGridText(EditHandOverFile, 1);
}

int ImportCommands::ReadGridText(const std::string& path, int n) {
    PuzzleState& state = context_.state;
    const std::string collection = state.PuzFile;
    const int collectionNum = state.PuzNum;
    const ReadOutcome outcome = ketta::ReadGridText(state, path, n);
    if (outcome.result != 0) {
        tellRefused(outcome);
        return 1;
    }
    // The work file holds this one grid, whatever its number of rows. The
    // collection shown before stays what the configuration keeps, also
    // through a second grid read over the first.
    state.PuzCount = 1;
    if (state.GridTextShown != FlagOn) {
        state.CollectionFile = collection;
        state.CollectionNum = collectionNum;
    }
    state.GridTextShown = FlagOn;
    // The undo entries, the anchor and the rubber band name cells of the
    // puzzle that has just gone.
    context_.control<QListWidget>("UndoList").clear();
    context_.play.resetForLoad();
    drawImportedGrid();
    context_.window.showPuzzleInfo();
    context_.window.setStatus("Edited puzzle read");
    return 0;
}

void ImportCommands::drawImportedGrid() {
    BoardView& board = context_.board;
    board.FitBoardToPuzzle();
    board.clearBoard();
    BoardPainter painter = board.painter();
    painter.DrawGrid();
    PuzzleState& state = context_.state;
    BuildPairList(state, FlagOn, [&painter](int a, int b) { painter.DrawGuideLine(a, b); });
    // The pair list stays as the grid's possible links, drawn as guide lines
    // only while they are switched on. The candidate lists are the solver's
    // working data; left filled, every later redraw (zoom, a link placed)
    // would draw them as lines whatever the option says.
    for (int r = 0; r <= MaxRows; ++r)
        for (int c = 0; c <= MaxCols; ++c) state.CandGrid(r, c).clear();
    for (int k = 1; k <= state.CellCount; ++k) painter.DrawNode(k);
}

}  // namespace ketta
