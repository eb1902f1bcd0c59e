#include "app/file_commands.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "app/collection_file.h"
#include "app/progress_keeper.h"
#include "commands/job_guard.h"
#include "puzzle/file_names.h"
#include "puzzle/grid_text.h"
#include "puzzle/job_hooks.h"
#include "puzzle/line_index.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/text_file.h"
#include "widgets/file_dialog.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"
#include "widgets/system_question.h"

namespace ketta {

namespace {

const char* const OnlyOnePuzzle = "There is only one puzzle in this file";

// The last line of the file that reads exactly as line, or 0 when none does.
// The line just appended is normally the last one, found through the index.
int lastLineHolding(const std::string& path, const std::string& line) {
    const int count = CountPuzzles(path);
    std::string last;
    if (ReadIndexedLine(path, count, MaxPuzzleLineLength, last) == LineRead::Found && last == line)
        return count;
    int found = 0;
    ForEachLine(path, MaxPuzzleLineLength, [&](int n, const std::string& text, bool tooLong) {
        if (!tooLong && text == line) found = n;
        return true;
    });
    return found;
}

}  // namespace

std::vector<std::string> ExportGridLines(const PuzzleState& state) {
    return PlainGridLines(state.NumGrid, state.PuzRows, state.PuzCols, 8);
}

FileCommands::FileCommands(const CommandContext& context)
    : context_(context), dialog_(context.control<FNDialog>("gf1")) {
    context_.onMenu("mnusave", [this] { save(); });
    context_.onRelease("cmdsave", [this] { save(); });
    context_.onMenu("mnuexport", [this] { exportPuzzle(); });
    context_.onMenu("mnudelete", [this] { deletePuzzle(); });
    context_.onMenu("mnureset", [this] { reset(); });
}

std::string FileCommands::chooseSaveFile(const QString& title, const QString& typesName) {
    // The dialog may leave the current folder where the user browsed to, and
    // the work files belong in the folder the program was started in.
    const QString current = QDir::currentPath();
    dialog_.setTitle(title);
    dialog_.setFileTypes("*.txt");
    dialog_.setFileTypesName(typesName);
    dialog_.setDefaultDir(CollectionFolder(context_.state.PuzFile, context_.state.AppFolder));
    std::string chosen = dialog_.GetFileName("SAVE").toStdString();
    QDir::setCurrent(current);
    if (!chosen.empty()) AddExtension(chosen, "txt");
    return chosen;
}

void FileCommands::tellWritten(bool written, const std::string& path, const std::string& message) {
    if (written)
        MsgboxA(qs(message), "vbinformation+vbok");
    else
        reportWriteError(path);
    context_.hooks.letEventsRun();
}

void FileCommands::reportWriteError(const std::string& path) {
    MsgboxA(qs("Error writing to file: " + path), "vbcritical+vbok");
}

void FileCommands::save() {
    if (context_.refuseWhileBusy()) return;
    const std::string path = chooseSaveFile("Add Puzzle to File", "Kettavolo Files");
    if (path.empty()) return;
    BusyPointer busy(context_.hooks);
    const std::string line = FormatPuzzleLine(context_.state);
    // Any mode but 0 appends. The copy read back is the line just written:
    // another window may have added lines since the file was counted.
    int n = CountPuzzles(path) + 1;
    bool written = WritePuzzle(context_.state, path, n);
    if (written) n = lastLineHolding(path, line);
    // The board changes to the appended copy only once it reads back.
    written = written && n > 0 && context_.window.ReadPuzzle(path, n) == 0;
    busy.release();
    tellWritten(written, path, "Puzzle#" + NumText(n) + " appended to file " + path);
}

void FileCommands::exportPuzzle() {
    if (context_.refuseWhileBusy()) return;
    // Asked about the name that will be written: "x" stands for "x.txt".
    const std::string path = chooseSaveFile("Export Puzzle", "Text Files");
    if (path.empty() || !ConfirmOverwrite(qs(path))) return;
    BusyPointer busy(context_.hooks);
    const bool written = WriteLinesAtomic(path, ExportGridLines(context_.state));
    busy.release();
    tellWritten(written, path, "Puzzle exported to file:\r\n" + path);
}

void FileCommands::deletePuzzle() {
    // A running job works on the puzzle Delete would replace.
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    JobHooks& hooks = context_.hooks;
    if (state.GridTextShown == FlagOn) {
        MsgboxA(qs("The grid on the board is not a puzzle of a puzzle file, so there is nothing "
                   "to delete:\r\n" +
                   state.PuzFile + "\r\nPuzzle > Save adds it to a puzzle file."),
                "vbinformation+vbok");
        hooks.letEventsRun();
        return;
    }
    if (RefuseUnreadableCollection(context_, state.PuzNum)) return;
    const std::string path = state.PuzFile;
    state.PuzCount = CountPuzzles(path);
    context_.window.showPuzzleInfo();
    if (state.PuzCount <= 1) {
        MsgboxA(OnlyOnePuzzle, "vbcritical+vbok");
        hooks.letEventsRun();
        return;
    }
    const int answer =
        MsgboxA(qs("Delete current puzzle from file:\r\n" + path), "vbYesNo+vbtrash");
    hooks.letEventsRun();
    if (answer != 6) return;

    // The check runs on the very lines that are written back, so the line
    // taken out is the board's puzzle even when another window deleted or
    // added puzzles since it was read, or while the question was open.
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        context_.window.setStatus(
            qs(ReadFailureText(state.PuzNum, path, "the file cannot be read")));
        return;
    }
    if (state.PuzNum < 1 || state.PuzNum > static_cast<int>(lines.size()) ||
        !LineHoldsBoardPuzzle(state, lines[state.PuzNum - 1])) {
        TellFileChanged(context_, "Nothing was deleted.");
        return;
    }
    if (lines.size() == 1) {
        MsgboxA(OnlyOnePuzzle, "vbok+vbcritical");
        return;
    }
    lines.erase(lines.begin() + (state.PuzNum - 1));

    // The backup first, then the file itself, replaced in one step: at no
    // moment is it missing or half written. A read-only file stays as it is,
    // although its folder would allow a new file in its place.
    const std::string backup = QDir::current().absoluteFilePath(DeleteBackupName).toStdString();
    const bool readOnly = !QFileInfo(qs(path)).isWritable();
    if (!WriteLinesAtomic(backup, lines)) {
        reportWriteError(backup);
        hooks.letEventsRun();
        return;
    }
    if (readOnly || !WriteLinesAtomic(path, lines)) {
        reportWriteError(path);
        hooks.letEventsRun();
        return;
    }

    // The game of the puzzle deleted goes with it.
    if (progress_ != nullptr) progress_->forgetCurrent();
    state.PuzNum = std::max(state.PuzNum - 1, 1);
    state.PuzCount = CountPuzzles(path);
    if (state.PuzNum > state.PuzCount) state.PuzNum = state.PuzCount;
    // Reading the puzzle also empties the undo list; what the status line
    // said belonged to the puzzle deleted.
    if (context_.window.ReadPuzzle(path, state.PuzNum) == 0) context_.window.setStatus("");
    MsgboxA("Deleted", "vbok+vbtrash");
    hooks.letEventsRun();
}

void FileCommands::reset() {
    // Reading the puzzle again under a running job would pull it from under it.
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    const bool gridText = state.GridTextShown == FlagOn;
    if (!gridText && RefuseUnreadableCollection(context_, state.PuzNum)) return;
    const int answer = MsgboxA("Reset?", "vbYesNo");
    context_.hooks.letEventsRun();
    if (answer != 6) return;
    // A grid text is read again as one, from its work file.
    if (gridText) {
        if (gridTextReader_) gridTextReader_(state.PuzFile);
        return;
    }
    if (!BoardPuzzleInFile(state)) {
        TellFileChanged(context_, "The board was kept.");
        return;
    }
    if (progress_ != nullptr) progress_->forgetCurrent();
    if (context_.window.ReadPuzzle(state.PuzFile, state.PuzNum) == 0) context_.window.setStatus("");
}

}  // namespace ketta
