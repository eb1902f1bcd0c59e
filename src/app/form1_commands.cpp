// Start-up, showing a puzzle read into the state, reloading the colour
// scheme and leaving the program.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

#include "app/form1.h"
#include "board/board_view.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "settings/cfg_file.h"
#include "settings/colour_scheme.h"
#include "widgets/msgbox.h"

namespace ketta {

namespace {

// Text in the state and settings is std::string and is taken as UTF-8 here, so names outside ASCII
// reach the labels whole.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

bool fileHasContent(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec) &&
           std::filesystem::file_size(path, ec) > 0;
}

}  // namespace

// The steps depend on each other: the path of the scheme list is set before the list is loaded,
// and the scheme file is read before ApplyScheme paints with it.
void Form1::startUp(const std::string& startFile, int startNum) {
    state_.JobBusy = FlagOff;
    settings_.CellSize = 250;
    board_->geometry().BoardX0 = 125;
    board_->geometry().BoardY0 = 125;
    board_->geometry().BaseDrawWidth = 1;
    AttachMsgboxSettings(&settings_);
    settings_.SchemeListFile = state_.AppFolder + SchemeListName;
    LoadSchemeList(settings_);
    ReadcfgFile(settings_, state_);
    int status = 0;
    ReadSchemeFile(settings_, settings_.SchemeFile, status);
    ApplyScheme();
    // Set after the configuration is read, so a puzzle named by the caller wins over whatever the
    // configuration put in the state.
    if (!startFile.empty()) {
        state_.PuzFile = startFile;
        state_.PuzNum = startNum;
    }
    // A start file that is missing or empty ends here too, and startNum goes with it: the program
    // then opens puzzle 1 of puzzles.txt.
    if (!fileHasContent(state_.PuzFile)) {
        state_.PuzFile = state_.AppFolder + "puzzles.txt";
        state_.PuzNum = 1;
    }
    // A failed read leaves an empty board; there is nothing further to try.
    ReadPuzzle(state_.PuzFile, state_.PuzNum);
}

int Form1::ReadPuzzle(const std::string& path, int n) {
    const ReadOutcome outcome = ketta::ReadPuzzle(state_, path, n);
    // On failure the undo list, board and labels are left untouched. Only a puzzle not found
    // brings a message; other failures just return 1.
    if (outcome.result != 0) {
        if (outcome.notFound) {
            MsgboxA(qs(outcome.message), "vbinformation+vbok");
            letEventsRun();
        }
        return 1;
    }
    UndoList->clear();
    board_->FitBoardToPuzzle();
    board_->RedrawBoard(ShowPlayerLinks);
    showPuzzleInfo();
    return 0;
}

void Form1::showPuzzleInfo() {
    GridSize->setText(qs(NumText(state_.PuzRows) + "x" + NumText(state_.PuzCols)));
    PuzNumNow->setText(qs(NumText(state_.PuzNum)));
    PuzNumber->setText(qs(" of" + PaddedNumText(state_.PuzCount)));
    const std::string& path = state_.PuzFile;
    // "games/easy.txt" shows as "easy.txt", while the tooltip keeps the whole path; a name without
    // a slash is shown as it is.
    const size_t slash = path.find_last_of('/');
    Puzfile->setText(qs(slash == std::string::npos ? path : path.substr(slash + 1)));
    Puzfile->setToolTip(qs(path));
}

void Form1::exitCommand() {
    if (MsgboxA("Exit?", "vbYesNo+vbexit") != 6) return;
    SavecfgFile(settings_, state_);
    // The settings are saved while all windows are still open, and this window closes last.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this) window->close();
    close();
}

void Form1::reloadScheme() {
    int status = 0;
    ReadSchemeFile(settings_, settings_.SchemeFile, status);
    ApplyScheme();
    letEventsRun();
    board_->RedrawBoard(ShowPlayerLinks);
}

}  // namespace ketta
