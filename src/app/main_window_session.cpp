// The main window's own session: start-up, showing a puzzle read into the
// state, reloading the colour scheme and leaving the program.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <cstdio>
#include <filesystem>

#include "app/collection_file.h"
#include "app/command_line.h"
#include "app/create_commands.h"
#include "app/grade_show.h"
#include "app/main_window.h"
#include "app/progress_keeper.h"
#include "board/board_view.h"
#include "board/link_play.h"
#include "print/print_commands.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "settings/cfg_file.h"
#include "settings/colour_scheme.h"
#include "settings/window_settings.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {

bool fileHasContent(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec) &&
           std::filesystem::file_size(path, ec) > 0;
}

}  // namespace

void Form1::startUp(const std::string& startFile, int startNum) {
    state_.JobBusy = FlagOff;
    settings_.CellSize = 250;
    board_->geometry().BoardX0 = 125;
    board_->geometry().BoardY0 = 125;
    board_->geometry().BaseDrawWidth = 1;
    AttachMsgboxSettings(&settings_);
    settings_.SchemeListFile = state_.AppFolder + SchemeListName;
    LoadSchemeNames(settings_);
    ReadcfgFile(settings_, state_);
    windowSettings_ = std::make_unique<WindowSettings>(WindowSettingsFolder(state_));
    windowSettings_->restoreGeometry(*this);
    windowSettings_->readPlayMarks(settings_);
    showTimer_ = windowSettings_->showTimer();
    menuAction("mnushowtimer")->setChecked(showTimer_);
    print_->useWindowSettings(*windowSettings_);
    // The create choice is kept the moment it is made; ketta.cfg has it only
    // from the last save.
    windowSettings_->createChoice(settings_.CreateUnique, settings_.CreateGrade);
    create_->setWindowSettings(windowSettings_.get());
    create_->showKind();
    int status = 0;
    ReadSchemeFile(settings_, settings_.SchemeFile, status);
    ApplyScheme();
    if (!startFile.empty()) {
        // A file or puzzle that is not there is said, and the program starts
        // as it would without one, on the last puzzle played.
        const std::string problem = StartFileProblem(startFile, startNum);
        if (problem.empty()) {
            state_.PuzFile = startFile;
            state_.PuzNum = startNum;
        } else {
            std::fprintf(stderr, "kettavolo: %s\n", problem.c_str());
            MsgboxA(qs(problem), "vbexclamation+vbok");
        }
    }
    if (!fileHasContent(state_.PuzFile)) {
        state_.PuzFile = state_.AppFolder + "puzzles.txt";
        state_.PuzNum = 1;
    }
    // A file that shrank since the last run starts on its first puzzle.
    const int count = CountPuzzles(state_.PuzFile);
    if (state_.PuzNum < 1 || state_.PuzNum > count) state_.PuzNum = 1;
    // A failed read leaves an empty board; the count is still right, so a
    // typed number can load another puzzle of the file.
    if (ReadPuzzle(state_.PuzFile, state_.PuzNum) != 0) {
        state_.PuzCount = count;
        showPuzzleInfo();
    }
}

// The reader changes nothing when it fails, so the board, the player's links
// and the undo list stay as they were; only the labels catch up with a
// recount, and the status line says why the read failed.
int Form1::ReadPuzzle(const std::string& path, int n) {
    progress_->leaving();
    const ReadOutcome outcome = ketta::ReadPuzzle(state_, path, n);
    if (outcome.result != 0) {
        // The puzzle shown stays, and so does its clock.
        progress_->arrived();
        if (outcome.notFound) {
            MsgboxA(qs(outcome.message), "vbinformation+vbok");
            letEventsRun();
        } else {
            setStatus(qs(ReadFailureText(n, path, outcome.reason)));
        }
        // A file that is gone keeps the count of the puzzle still shown.
        const int count = path == state_.PuzFile ? CountPuzzles(path) : 0;
        if (count > 0) state_.PuzCount = count;
        showPuzzleInfo();
        return 1;
    }
    state_.GridTextShown = FlagOff;
    UndoList->clear();
    play_->resetForLoad();
    progress_->arrived();
    // The reason a read failed no longer holds once a puzzle is shown.
    if (status().startsWith(QLatin1String(ReadFailurePrefix))) setStatus("");
    board_->FitBoardToPuzzle();
    board_->RedrawBoard(ShowPlayerLinks);
    showPuzzleInfo();
    return 0;
}

void Form1::showPuzzleInfo() {
    GridSize->setText(state_.PuzRows > 0
                          ? qs(NumText(state_.PuzRows) + "x" + NumText(state_.PuzCols))
                          : QString());
    PuzNumNow->setText(qs(NumText(state_.PuzNum)));
    const int solved = state_.GridTextShown == FlagOn ? 0 : progress_->solvedCount();
    PuzNumber->setText(countText(solved));
    Puzfile->setText(qs(FileNameOf(state_.PuzFile)));
    Puzfile->setToolTip(qs(state_.PuzFile));
    // Every way a puzzle comes to the board ends here.
    grade_->puzzleShown(state_);
}

// " of 200", and " of 200 · 37 solved" once any is solved.
QString Form1::countText(int solved) const {
    return qs(" of" + PaddedNumText(state_.PuzCount)) +
           (solved > 0 ? QString::fromUtf8(" · %1 solved").arg(solved) : QString());
}

void Form1::showPlayProgress() {
    if (!progress_->tracking()) {
        PlayProgress->setText(QString());
        return;
    }
    PlayProgress->setText(showTimer_ ? progress_->stateText() + "\n" + progress_->timeText()
                                     : progress_->stateText(false));
    // The count follows a puzzle solved or started afresh.
    const int solved = progress_->solvedCount();
    PuzNumber->setText(countText(solved));
}

void Form1::exitCommand() {
    if (MsgboxA("Exit?", "vbYesNo+vbexit") != 6) return;
    progress_->flush();
    SavecfgFile(settings_, state_);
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
