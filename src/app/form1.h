// The main window: toolbar, puzzle number box, board, menu bar and status
// line. It owns the puzzle state and the settings and hands them to every
// subsystem; its commands run one at a time on the user-interface thread.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "board/board_view.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/random.h"
#include "settings/settings.h"

namespace ketta {

class FNDialog;
class LinkPlay;
struct SolverState;
class PictureButton;

class Form1 : public QMainWindow, public JobHooks {
    Q_OBJECT
  public:
    // appFolder is the program's folder, ending in a separator.
    explicit Form1(const std::string& appFolder, QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up sequence: configuration, colour scheme, first puzzle.
    void startUp();

    PuzzleState& state() { return state_; }
    Settings& settings() { return settings_; }
    BoardView& board() { return *board_; }
    LinkPlay& play() { return *play_; }
    Random& random() { return random_; }

    // Loads puzzle n of the file and shows it (number box, labels, board).
    // Returns 0 when loaded, 1 when not; "not found" is reported to the user.
    int ReadPuzzle(const std::string& path, int n);

    // Reads SchemeFile again and paints every control with it.
    void reloadScheme();
    void ApplyScheme();

    // A menu action by its object name ("mnuautosol"), for tests and wiring.
    QAction* menuAction(const QString& name) const;

    // JobHooks.
    void letEventsRun() override;
    void redrawBoard() override;
    void newEmptyGrid() override;
    void setBusyPointer(bool busy) override;

  public slots:
    void arrowReleased(int index, int button);
    void puzzleNumberEntered();
    void loadPuzzleFile();
    void exitCommand();
    void cancelCommand();
    void viewSolutionCommand();
    void autoSolve();
    void verifyCommand();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildToolbar(QWidget* central);
    void buildSidePanel(QWidget* central);
    void buildMenus();
    QAction* addMenuAction(QMenu* menu, const QString& name, const QString& caption, bool enabled);
    void addCancelItem(QMenu* menu);
    void showPuzzleInfo();
    bool refuseWhileBusy();
    void setStatus(const QString& text);

    PuzzleState state_;
    Settings settings_;
    Random random_;
    BoardView* board_ = nullptr;
    LinkPlay* play_ = nullptr;
    std::unique_ptr<SolverState> solver_;
    // The "View Solution" menu item shows the solution until the next press on
    // the board or the next redraw.
    bool solutionShown_ = false;

    // Controls under their program names.
    QLineEdit* PuzNumNow = nullptr;
    QLabel* PuzNumber = nullptr;
    QLabel* Puzfile = nullptr;
    QLineEdit* GridSize = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* pb = nullptr;
    QListWidget* UndoList = nullptr;
    QPushButton* command2 = nullptr;
    FNDialog* gf1 = nullptr;
    std::array<PictureButton*, 3> arrows{};
    std::array<PictureButton*, 3> cmdzoom{};
    PictureButton* cmdload = nullptr;
    PictureButton* cmdsave = nullptr;
    PictureButton* cmdedit = nullptr;
    PictureButton* cmdnew1 = nullptr;
    PictureButton* cmdverify = nullptr;
    PictureButton* cmdviewcol = nullptr;
    PictureButton* cmdundo = nullptr;
    PictureButton* cmdcancel = nullptr;
    std::map<QString, QAction*> actions_;
};

}  // namespace ketta
