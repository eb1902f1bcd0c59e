// Start-up, loading and showing puzzles, navigation, the colour scheme and
// leaving the program.
#include <QApplication>
#include <QDir>
#include <filesystem>

#include "app/form1.h"
#include "app/navigation.h"
#include "app/picture_button.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "settings/cfg_file.h"
#include "settings/colour_scheme.h"
#include "widgets/file_dialog.h"
#include "widgets/msgbox.h"
#include "widgets/product.h"

namespace ketta {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

bool fileHasContent(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec) &&
           std::filesystem::file_size(path, ec) > 0;
}

}  // namespace

void Form1::startUp() {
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
    if (!fileHasContent(state_.PuzFile)) {
        state_.PuzFile = state_.AppFolder + "puzzles.txt";
        state_.PuzNum = 1;
    }
    // A failed read leaves an empty board; there is nothing further to try.
    ReadPuzzle(state_.PuzFile, state_.PuzNum);
}

int Form1::ReadPuzzle(const std::string& path, int n) {
    const ReadOutcome outcome = ketta::ReadPuzzle(state_, path, n);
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
    const size_t slash = path.find_last_of('/');
    Puzfile->setText(qs(slash == std::string::npos ? path : path.substr(slash + 1)));
    Puzfile->setToolTip(qs(path));
}

bool Form1::refuseWhileBusy() {
    if (state_.JobBusy != FlagOn) return false;
    MsgboxA("Cancel Autosolve first", "vbinformation+vbok");
    letEventsRun();
    return true;
}

void Form1::arrowReleased(int index, int button) {
    if (refuseWhileBusy()) return;
    if (state_.PuzNum == 0 || (state_.PuzNum == 1 && state_.PuzCount == 1)) return;
    state_.PuzCount = CountPuzzles(state_.PuzFile);
    const int old = state_.PuzNum;
    const int target = ArrowTarget(static_cast<ArrowButton>(index),
                                   static_cast<MouseButton>(button), old, state_.PuzCount, random_);
    if (target == 0) return;
    if (ReadPuzzle(state_.PuzFile, target) != 0) ReadPuzzle(state_.PuzFile, old);
}

void Form1::puzzleNumberEntered() {
    // Loading a puzzle while a job works on the state would corrupt its work.
    if (refuseWhileBusy()) return;
    const int n = LenientInt(PuzNumNow->text().toStdString());
    if (n < 1 || n > state_.PuzCount) return;
    const int old = state_.PuzNum;
    if (ReadPuzzle(state_.PuzFile, n) != 0) ReadPuzzle(state_.PuzFile, old);
}

void Form1::loadPuzzleFile() {
    if (refuseWhileBusy()) return;
    const QString current = QDir::currentPath();
    gf1->setTitle(QString(ProductName));
    gf1->setFileTypes("*.ktv;*.txt;*.dat");
    gf1->setFileTypesName("Kettavolo Files");
    gf1->setDefaultDir(qs(state_.AppFolder));
    const QString chosen = gf1->GetFileName("OPEN");
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return;
    setBusyPointer(true);
    const std::string oldFile = state_.PuzFile;
    const int oldNum = state_.PuzNum, oldCount = state_.PuzCount;
    if (ReadPuzzle(chosen.toStdString(), 1) != 0) {
        state_.PuzFile = oldFile;
        state_.PuzNum = oldNum;
        state_.PuzCount = oldCount;
        ReadPuzzle(state_.PuzFile, state_.PuzNum);
    }
    setBusyPointer(false);
}

void Form1::exitCommand() {
    if (MsgboxA("Exit?", "vbYesNo+vbexit") != 6) return;
    SavecfgFile(settings_, state_);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this) window->close();
    close();
}

void Form1::cancelCommand() {
    if (pb->text() == " Canceling...") return;
    if (state_.JobBusy != FlagOff) {
        state_.CancelRequested = FlagOn;
        setStatus(" Canceling...");
        letEventsRun();
    } else {
        setStatus("");
    }
}

void Form1::viewSolutionCommand() {
    const int showLines = settings_.ShowLines;
    settings_.ShowLines = 1;
    board_->RedrawBoard(ShowSolution);
    settings_.ShowLines = showLines;
    solutionShown_ = true;
}

void Form1::reloadScheme() {
    int status = 0;
    ReadSchemeFile(settings_, settings_.SchemeFile, status);
    ApplyScheme();
    letEventsRun();
    board_->RedrawBoard(ShowPlayerLinks);
}

}  // namespace ketta
