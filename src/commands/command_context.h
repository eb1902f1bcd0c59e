// What every group of main-window commands is given: the puzzle state, the
// settings, the board, the player's links, the random generator, the job
// hooks and a small window interface for what only the window can do (the
// status line, reading a puzzle into the window, its menu items and controls
// by object name). It also wires a group's menu items and toolbar buttons.
//
// Adding a group of commands (file, create, import, print ...):
//  1. New files in src/app (or a folder of their own), listed in that
//     folder's CMakeLists.txt, with a plain class:
//
//         class FileCommands {
//           public:
//             explicit FileCommands(const CommandContext& context);
//             void save();  // one public function per command, for tests
//           private:
//             CommandContext context_;
//         };
//
//     The constructor keeps the context and wires the group's own items:
//
//         context_.onMenu("mnusave", [this] { save(); });
//         context_.onRelease("cmdsave", [this] { save(); });
//
//     Wiring an item enables it; items without a command stay disabled.
//     Controls the group reads (a text box, the file dialog "gf1") are
//     looked up once there too, by object name: context_.control<QLineEdit>("GridSize").
//     A missing name throws at start-up, so a typo fails every window test.
//  2. In Form1: one member, std::unique_ptr<FileCommands> file_, and an
//     accessor for tests if they call commands directly.
//  3. In Form1::buildCommands: one line, file_ = std::make_unique<FileCommands>(context).
//
// A long job holds a JobGuard (commands/job_guard.h) and every command that must
// not run beside one starts with `if (context_.refuseWhileBusy()) return;`.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QAction;

namespace ketta {

class BoardView;
class JobHooks;
class LinkPlay;
class Random;
struct PuzzleState;
struct Settings;

// What a command group may ask of the main window itself.
class CommandWindow {
  public:
    virtual QString status() const = 0;
    virtual void setStatus(const QString& text) = 0;
    // Loads puzzle n of the file into the state and shows it; 0 when
    // loaded, 1 when not ("not found" is reported to the user).
    virtual int ReadPuzzle(const std::string& path, int n) = 0;
    // Shows the state's size, puzzle number, count and file in their boxes.
    virtual void showPuzzleInfo() = 0;
    // A menu item or a control by its object name, or nullptr.
    virtual QAction* menuAction(const QString& name) const = 0;
    virtual QWidget* control(const QString& name) const = 0;

  protected:
    ~CommandWindow() = default;
};

struct CommandContext {
    PuzzleState& state;
    Settings& settings;
    Random& random;
    BoardView& board;
    LinkPlay& play;
    JobHooks& hooks;
    CommandWindow& window;

    // Connects the menu item to the command and enables it.
    void onMenu(const QString& name, std::function<void()> command) const;
    // Connects the toolbar button (a PictureButton) so that the command runs
    // when a mouse button is released over it, and enables it. The second
    // form is told which mouse button (1 left, 2 right, 4 middle).
    void onRelease(const QString& name, std::function<void()> command) const;
    void onRelease(const QString& name, std::function<void(int button)> command) const;

    QWidget& control(const QString& name) const;
    template <typename Widget>
    Widget& control(const QString& name) const {
        auto* widget = qobject_cast<Widget*>(&control(name));
        if (widget == nullptr) missing(name);
        return *widget;
    }

    // While a job works on the state, a command that would change it says
    // which job to cancel first ("Cancel Autosolve first", "Cancel the
    // running job first", see commands/job_guard.h) and returns true.
    bool refuseWhileBusy() const;

  private:
    [[noreturn]] static void missing(const QString& name);
};

}  // namespace ketta
