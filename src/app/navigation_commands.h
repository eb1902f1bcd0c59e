// Choosing the puzzle shown: the arrow buttons (previous, random, next), a
// number typed into the puzzle number box, and Load Puzzle File. Each keeps
// the puzzle shown before when the new one cannot be read, and refuses while
// a job works on the puzzle state. The number box always ends showing the
// number of the puzzle on the board.
#pragma once

#include <functional>

#include "commands/command_context.h"

class QLineEdit;

namespace ketta {

class FNDialog;

class NavigationCommands {
  public:
    // Where "Next Unsolved Puzzle" goes: a puzzle number, 0 when none is left.
    void setNextUnsolved(std::function<int()> next) { nextUnsolved_ = std::move(next); }
    void nextUnsolvedPuzzle();
    // Wires arrows_0..2, the number box PuzNumNow, cmdload and mnuload.
    explicit NavigationCommands(const CommandContext& context);

    // index 0 previous, 1 random, 2 next; button 1 left, 2 right, 4 middle.
    void arrowReleased(int index, int button);
    void puzzleNumberEntered();
    void loadPuzzleFile();

  private:
    // Reads puzzle n of the current file; once shown, the status line of the
    // puzzle before is cleared.
    void showIfRead(int n);

    CommandContext context_;
    std::function<int()> nextUnsolved_;
    QLineEdit& number_;
    FNDialog& dialog_;
};

}  // namespace ketta
