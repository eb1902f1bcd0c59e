// Form1, the main window: toolbar, puzzle number box, board, menu bar and
// status line. It owns the puzzle state and the settings and hands them to
// every subsystem; its commands run one at a time on the user-interface thread.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_context.h"
#include "config/settings.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/random.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace ketta {

class BoardView;
class ClipboardCommands;
class CreateCommands;
class FileCommands;
class FNDialog;
class GradeShow;
class HintCommands;
class KeyPlay;
class HelpCommands;
class ImportCommands;
class LinkPlay;
class NavigationCommands;
class OptionsCommands;
class PictureButton;
class PrintCommands;
class ProgressKeeper;
class RedoList;
class SolveCommands;
class WindowSettings;

// The commands live in groups (solve, navigation ...) owned here; see
// commands/command_context.h for how a group is added.
class Form1 : public QMainWindow, public JobHooks, public CommandWindow {
    Q_OBJECT
  public:
    // appFolder is the program's folder, ending in a separator.
    explicit Form1(const std::string& appFolder, QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up sequence: configuration, colour scheme, first puzzle.
    // A start file (the command line's FILE N) replaces the last puzzle of
    // the configuration for this start; the configuration keeps it until
    // the next save. A start file that is missing, empty or shorter than
    // startNum is said on stderr and in the message box, and ignored.
    void startUp(const std::string& startFile = {}, int startNum = 1);

    PuzzleState& state() { return state_; }
    Settings& settings() { return settings_; }
    BoardView& board() { return *board_; }
    LinkPlay& play() { return *play_; }
    RedoList& redo() { return *redo_; }
    KeyPlay& keys() { return *keys_; }
    Random& random() { return random_; }
    SolveCommands& solveCommands() { return *solve_; }
    NavigationCommands& navigation() { return *navigation_; }
    PrintCommands& printing() { return *print_; }
    ClipboardCommands& clipboard() { return *clipboard_; }
    FileCommands& fileCommands() { return *file_; }
    CreateCommands& createCommands() { return *create_; }
    HintCommands& hints() { return *hint_; }
    OptionsCommands& options() { return *options_; }
    HelpCommands& help() { return *help_; }
    ImportCommands& importCommands() { return *import_; }
    ProgressKeeper& progress() { return *progress_; }
    GradeShow& gradeShow() { return *grade_; }

    // Loads puzzle n of the file and shows it (number box, labels, board).
    // Returns 0 when loaded, 1 when not; "not found" is reported to the user.
    int ReadPuzzle(const std::string& path, int n) override;
    void showPuzzleInfo() override;

    // Reads SchemeFile again and paints every control with it.
    void reloadScheme();
    void ApplyScheme();

    // A menu action by its object name ("mnuautosol"), for tests and wiring.
    QAction* menuAction(const QString& name) const override;
    QWidget* control(const QString& name) const override;
    QString status() const override;
    void setStatus(const QString& text) override;

    // JobHooks.
    void letEventsRun() override;
    void redrawBoard() override;
    void newEmptyGrid() override;
    void setBusyPointer(bool busy) override;

  public slots:
    void exitCommand();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void buildToolbar(QWidget* central);
    void buildSidePanel(QWidget* central);
    void buildMenus();
    void buildCommands();
    void buildKeys();
    void showPlayProgress();
    QString countText(int solved) const;
    // Puts the board frame, the side panel and the status line where the
    // client area's size puts them.
    void placeControls();
    int statusHeight() const;  // twips, room for a hint's whole text
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setShowTimer(bool on);
    QAction* addMenuAction(QMenu* menu, const QString& name, const QString& caption);
    void addCancelItem(QMenu* menu, const QString& caption = "&Cancel");

    PuzzleState state_;
    Settings settings_;
    Random random_;
    BoardView* board_ = nullptr;
    LinkPlay* play_ = nullptr;
    RedoList* redo_ = nullptr;
    KeyPlay* keys_ = nullptr;
    std::unique_ptr<SolveCommands> solve_;
    std::unique_ptr<NavigationCommands> navigation_;
    std::unique_ptr<PrintCommands> print_;
    std::unique_ptr<ClipboardCommands> clipboard_;
    std::unique_ptr<FileCommands> file_;
    std::unique_ptr<CreateCommands> create_;
    std::unique_ptr<HintCommands> hint_;
    std::unique_ptr<OptionsCommands> options_;
    std::unique_ptr<HelpCommands> help_;
    std::unique_ptr<ImportCommands> import_;
    std::unique_ptr<ProgressKeeper> progress_;
    std::unique_ptr<WindowSettings> windowSettings_;
    std::unique_ptr<GradeShow> grade_;
    bool showTimer_ = true;

    // Controls under their program names.
    QLineEdit* PuzNumNow = nullptr;
    QLabel* PuzNumber = nullptr;
    QLabel* Puzfile = nullptr;
    QLineEdit* GridSize = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* PuzGrade = nullptr;  // solutions and grade, see grade_show.h
    QLabel* PlayProgress = nullptr;
    QLabel* pb = nullptr;
    QWidget* client_ = nullptr;
    std::vector<QWidget*> panel_;  // the side panel's controls, kept by the right edge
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
