#include "app/navigation_commands.h"

#include <QDir>
#include <QLineEdit>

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
}

void NavigationCommands::arrowReleased(int index, int button) {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    if (state.PuzNum == 0 || (state.PuzNum == 1 && state.PuzCount == 1)) return;
    state.PuzCount = CountPuzzles(state.PuzFile);
    const int old = state.PuzNum;
    const int target =
        ArrowTarget(static_cast<ArrowButton>(index), static_cast<MouseButton>(button), old,
                    state.PuzCount, context_.random);
    if (target == 0) return;
    // A failed read changes nothing, so the puzzle before is still shown
    // with the player's links and moves.
    context_.window.ReadPuzzle(state.PuzFile, target);
}

void NavigationCommands::puzzleNumberEntered() {
    // Loading a puzzle while a job works on the state would corrupt its work.
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    const int n = LenientInt(number_.text().toStdString());
    if (n < 1 || n > state.PuzCount) return;
    context_.window.ReadPuzzle(state.PuzFile, n);
}

void NavigationCommands::loadPuzzleFile() {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    // The dialog may leave the current folder where the user browsed to.
    const QString current = QDir::currentPath();
    dialog_.setTitle(QString(ProductName));
    dialog_.setFileTypes("*.ktv;*.txt;*.dat");
    dialog_.setFileTypesName("Kettavolo Files");
    dialog_.setDefaultDir(qs(state.AppFolder));
    const QString chosen = dialog_.GetFileName("OPEN");
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return;
    BusyPointer busy(context_.hooks);
    context_.window.ReadPuzzle(chosen.toStdString(), 1);
}

}  // namespace ketta
