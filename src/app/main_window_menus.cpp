// The main window's menu bar: the menus and items with their mnemonics and
// shortcuts, the items that repeat the toolbar's commands, and the window's
// keys beyond them (window_keys.h).
#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenuBar>
#include <QSet>

#include "app/create_dialog.h"
#include "app/import_commands.h"
#include "app/main_window.h"
#include "app/navigation_commands.h"
#include "app/solve_commands.h"
#include "app/window_keys.h"
#include "board/board_view.h"
#include "board/redo_list.h"

namespace ketta {

namespace {

// The caption with a mnemonic no item of the menu has yet: the first free
// word-initial letter of its last part ("medium" of "One solution,
// medium"), else of the whole caption, else any free letter. The create
// kinds are as many as the grades, so their letters cannot be written out.
QString withFreeMnemonic(const QString& caption, QSet<QChar>& taken) {
    const int part = caption.lastIndexOf(", ") < 0 ? 0 : caption.lastIndexOf(", ") + 2;
    auto wordStart = [&](int i) { return i == 0 || !caption[i - 1].isLetter(); };
    for (const auto& [from, initialsOnly] :
         {std::pair{part, true}, std::pair{0, true}, std::pair{part, false}}) {
        for (int i = from; i < caption.size(); ++i) {
            const QChar letter = caption[i].toLower();
            if (!caption[i].isLetter() || taken.contains(letter) || (initialsOnly && !wordStart(i)))
                continue;
            taken.insert(letter);
            return caption.left(i) + "&" + caption.mid(i);
        }
    }
    return caption;
}

}  // namespace

// Items start disabled: wiring a command to one enables it. The caption
// carries its mnemonic ("&Load Puzzle File"); what is shown and read aloud
// is the caption without the "&".
QAction* Form1::addMenuAction(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setEnabled(false);
    actions_[name] = action;
    return action;
}

// Every menu ends in a "Cancel" item that only closes the menu.
void Form1::addCancelItem(QMenu* menu, const QString& caption) {
    menu->addAction(caption);
}

void Form1::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* ketta = bar->addMenu("&Ketta");
    addMenuAction(ketta, "mnuload", "&Load Puzzle File")->setShortcut(QKeySequence::Open);
    QMenu* options = ketta->addMenu("&Options");
    addMenuAction(options, "mnuoptset", "&Set");
    addMenuAction(options, "mnuoptsave", "S&ave");
    QAction* showTimer = addMenuAction(options, "mnushowtimer", "Show the &Timer");
    showTimer->setCheckable(true);
    showTimer->setChecked(true);
    showTimer->setEnabled(true);
    connect(showTimer, &QAction::toggled, this, &Form1::setShowTimer);
    options->addSeparator();
    addCancelItem(options);
    ketta->addSeparator();
    addMenuAction(ketta, "mnuhelp", "&Help")->setShortcut(QKeySequence(Qt::Key_F1));
    addMenuAction(ketta, "mnuabout", "A&bout");
    ketta->addSeparator();
    addMenuAction(ketta, "mnuexit", "E&xit")->setShortcut(QKeySequence("Ctrl+Q"));
    ketta->addSeparator();
    addCancelItem(ketta);

    QMenu* puzzle = bar->addMenu("&Puzzle");
    QMenu* create = puzzle->addMenu("&Create");
    addMenuAction(create, "mnunewpuzx", "&Single Puzzle");
    addMenuAction(create, "mnucreatemany", "&Miltiple Puzzles");
    create->addSeparator();
    // What both create commands make, the same choice as the dialog's list.
    auto* kinds = new QActionGroup(create);
    const QStringList kindTexts = CreateKindTexts();
    QSet<QChar> taken = {'s', 'm', 'c'};  // Single, Miltiple, Cancel
    for (int i = 0; i < kindTexts.size(); ++i) {
        QAction* kind = addMenuAction(create, QString("mnucreatekind_%1").arg(i),
                                      withFreeMnemonic(kindTexts[i], taken));
        kind->setCheckable(true);
        kinds->addAction(kind);
    }
    create->addSeparator();
    addCancelItem(create);
    addMenuAction(puzzle, "mnunextunsolved", "&Next Unsolved Puzzle")
        ->setShortcut(QKeySequence("Ctrl+U"));
    addMenuAction(puzzle, "mnureset", "&Reset");
    addMenuAction(puzzle, "mnudelete", "&Delete");
    puzzle->addSeparator();
    addMenuAction(puzzle, "mnuedit", "&Editor");
    addMenuAction(puzzle, "mnuimport", "&Import");
    addMenuAction(puzzle, "mnupaste", "&Paste")->setShortcut(QKeySequence("Ctrl+V"));
    puzzle->addSeparator();
    addMenuAction(puzzle, "mnusave", "&Save")->setShortcut(QKeySequence::Save);
    addMenuAction(puzzle, "mnuexport", "E&xport");
    QMenu* copy = puzzle->addMenu("C&opy to Clipboard");
    addMenuAction(copy, "mnucopyclippuz", "&Puzzle");
    addMenuAction(copy, "mnucopyclipsol", "&Solution");
    copy->addSeparator();
    addCancelItem(copy);
    puzzle->addSeparator();
    addCancelItem(puzzle, "Cance&l");

    QMenu* solve = bar->addMenu("&Solve");
    addMenuAction(solve, "mnuautosol", "&AutoSolve");
    addMenuAction(solve, "mnuhint", "&Hint")->setShortcut(QKeySequence("H"));
    addMenuAction(solve, "mnuviewsol", "&View Solution");
    addMenuAction(solve, "mnuverify", "&Check");
    solve->addSeparator();
    addMenuAction(solve, "mnuundo", "&Undo")->setShortcut(QKeySequence("Ctrl+Z"));
    addMenuAction(solve, "mnuredo", "&Redo")
        ->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    solve->addSeparator();
    addMenuAction(solve, "mnucanceljob", "Cancel &Job");
    solve->addSeparator();
    addCancelItem(solve, "Cance&l");

    QMenu* print = bar->addMenu("P&rint");
    addMenuAction(print, "mnuprintcurrent", "&Current Puzzle")->setShortcut(QKeySequence("Ctrl+P"));
    addMenuAction(print, "mnuprintsolution", "Current &Solution");
    print->addSeparator();
    addMenuAction(print, "mnuprintfile", "Puzzles from &File");
    print->addSeparator();
    // Where the printed solutions go: checked items of the print commands.
    QMenu* solutions = print->addMenu("S&olutions");
    addMenuAction(solutions, "mnuprintsolbelow", "&Below Each Puzzle");
    addMenuAction(solutions, "mnuprintsolpages", "On &Pages of Their Own");
    addMenuAction(solutions, "mnuprintsolnone", "&None");
    solutions->addSeparator();
    addCancelItem(solutions);
    print->addSeparator();
    addCancelItem(print, "C&ancel");

    // The toolbar's moves and zooms, for the keyboard.
    QMenu* view = bar->addMenu("&View");
    addMenuAction(view, "mnuprevious", "&Previous Puzzle")->setShortcut(QKeySequence("PgUp"));
    addMenuAction(view, "mnunext", "&Next Puzzle")->setShortcut(QKeySequence("PgDown"));
    addMenuAction(view, "mnufirst", "&First Puzzle")->setShortcut(QKeySequence("Ctrl+Home"));
    addMenuAction(view, "mnulast", "&Last Puzzle")->setShortcut(QKeySequence("Ctrl+End"));
    addMenuAction(view, "mnurandom", "&Random Puzzle")->setShortcut(QKeySequence("Ctrl+R"));
    addMenuAction(view, "mnugoto", "Puzzle N&umber")->setShortcut(QKeySequence("Ctrl+G"));
    view->addSeparator();
    addMenuAction(view, "mnuzoomin", "Zoom &In")
        ->setShortcuts({QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});
    addMenuAction(view, "mnuzoomout", "Zoom &Out")->setShortcut(QKeySequence("Ctrl+-"));
    addMenuAction(view, "mnuzoomreset", "Reset &Zoom")->setShortcut(QKeySequence("Ctrl+0"));
    view->addSeparator();
    addCancelItem(view);
}

// The items that repeat a toolbar command run what its button runs.
void Form1::buildKeys() {
    const CommandContext context{state_, settings_, random_, *board_, *play_, *this, *this};
    context.onMenu("mnuedit", [this] { import_->editPuzzle(); });
    context.onMenu("mnuverify", [this] { solve_->verify(); });
    context.onMenu("mnucanceljob", [this] { solve_->cancel(); });
    context.onMenu("mnuundo", [this] { redo_->Undo(); });
    context.onMenu("mnuredo", [this] { redo_->Redo(); });
    // As the arrows' left and right buttons.
    const std::pair<const char*, std::pair<int, int>> moves[] = {{"mnuprevious", {0, 1}},
                                                                 {"mnunext", {2, 1}},
                                                                 {"mnufirst", {0, 2}},
                                                                 {"mnulast", {2, 2}},
                                                                 {"mnurandom", {1, 1}}};
    for (const auto& [name, arrow] : moves)
        context.onMenu(
            name, [this, arrow = arrow] { navigation_->arrowReleased(arrow.first, arrow.second); });
    context.onMenu("mnugoto", [this] {
        PuzNumNow->setFocus(Qt::ShortcutFocusReason);
        PuzNumNow->selectAll();
    });
    context.onMenu("mnuzoomin", [this] { board_->zoomIn(); });
    context.onMenu("mnuzoomout", [this] { board_->zoomOut(); });
    context.onMenu("mnuzoomreset", [this] { board_->resetZoom(); });
    new WindowKeys(*this, {PuzNumNow, GridSize}, PuzNumNow, board_->picture());
}

}  // namespace ketta
