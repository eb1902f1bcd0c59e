#include "app/navigation_commands.h"

#include <QDir>
#include <QLineEdit>

#include "app/collection_file.h"
#include "app/navigation.h"
#include "commands/job_guard.h"
#include "puzzle/job_hooks.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"
#include "widgets/file_dialog.h"
#include "widgets/product.h"
#include "widgets/qt_text.h"

namespace ketta {

NavigationCommands::NavigationCommands(const CommandContext& context)
    : context_(context),
      number_(context.control<QLineEdit>("PuzNumNow")),
      dialog_(context.control<FNDialog>("gf1")) {
    for (int i = 0; i < 3; ++i)
        context_.onRelease(QString("arrows_%1").arg(i),
                           [this, i](int button) { arrowReleased(i, button); });
    QObject::connect(&number_, &QLineEdit::returnPressed, &number_,
                     [this] { puzzleNumberEntered(); });
    context_.onRelease("cmdload", [this] {
        loadPuzzleFile();
        context_.hooks.letEventsRun();
    });
    context_.onMenu("mnuload", [this] { loadPuzzleFile(); });
    context_.onMenu("mnunextunsolved", [this] { nextUnsolvedPuzzle(); });
}

void NavigationCommands::nextUnsolvedPuzzle() {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    if (state.GridTextShown == FlagOn || !nextUnsolved_) {
        context_.window.setStatus("The grid on the board is no puzzle of a puzzle file.");
        return;
    }
    if (RefuseUnreadableCollection(context_, state.PuzNum)) return;
    const int n = nextUnsolved_();
    if (n == 0) {
        context_.window.setStatus(
            qs("Every puzzle of " + FileNameOf(state.PuzFile) + " is solved."));
        return;
    }
    state.PuzCount = CountPuzzles(state.PuzFile);
    showIfRead(n);
}

void NavigationCommands::arrowReleased(int index, int button) {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    if (state.PuzNum == 0 || (state.PuzNum == 1 && state.PuzCount == 1)) return;
    // A file gone since it was read keeps the puzzle shown and its count.
    if (RefuseUnreadableCollection(context_, state.PuzNum)) return;
    state.PuzCount = CountPuzzles(state.PuzFile);
    const int old = state.PuzNum;
    const int target =
        ArrowTarget(static_cast<ArrowButton>(index), static_cast<MouseButton>(button), old,
                    state.PuzCount, context_.random);
    if (target == 0) {
        context_.window.showPuzzleInfo();
        return;
    }
    // A failed read changes nothing, so the puzzle before is still shown
    // with the player's links and moves.
    showIfRead(target);
}

void NavigationCommands::puzzleNumberEntered() {
    // Loading a puzzle while a job works on the state would corrupt its work.
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    CommandWindow& window = context_.window;
    const int n = LenientInt(number_.text().toStdString());
    // The box always shows the number of the puzzle on the board: a number
    // refused is put back, and the status line says why.
    if (state.GridTextShown == FlagOn) {
        window.setStatus(qs("The grid on the board is the only one of " + state.PuzFile +
                            "; Puzzle > Save adds it to a puzzle file."));
        window.showPuzzleInfo();
        return;
    }
    if (RefuseUnreadableCollection(context_, n)) return;
    // The file may have grown since it was counted.
    if (n > state.PuzCount) state.PuzCount = CountPuzzles(state.PuzFile);
    if (n < 1 || n > state.PuzCount) {
        window.setStatus(qs("Puzzle numbers of " + FileNameOf(state.PuzFile) + " run from 1 to " +
                            NumText(state.PuzCount)));
        window.showPuzzleInfo();
        return;
    }
    showIfRead(n);
}

void NavigationCommands::showIfRead(int n) {
    // What the status line said belonged to the puzzle before.
    if (context_.window.ReadPuzzle(context_.state.PuzFile, n) == 0) context_.window.setStatus("");
}

void NavigationCommands::loadPuzzleFile() {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    // The dialog may leave the current folder where the user browsed to.
    const QString current = QDir::currentPath();
    dialog_.setTitle(QString(ProductName));
    dialog_.setFileTypes("*.ktv;*.txt;*.dat");
    dialog_.setFileTypesName("Kettavolo Files");
    dialog_.setDefaultDir(CollectionFolder(state.PuzFile, state.AppFolder));
    const QString chosen = dialog_.GetFileName("OPEN");
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return;
    BusyPointer busy(context_.hooks);
    if (context_.window.ReadPuzzle(chosen.toStdString(), 1) == 0) context_.window.setStatus("");
}

}  // namespace ketta
