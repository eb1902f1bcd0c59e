// What a long job (solving, creating) asks of whoever runs it. The program
// passes hooks that let pending window events run, redraw the board and set
// the mouse pointer; the command-line tool and tests pass the do-nothing
// defaults or their own scripted versions.
#pragma once

namespace ketta {

class JobHooks {
  public:
    virtual ~JobHooks() = default;
    // Lets pending user events run; the cancel button is one of them.
    virtual void letEventsRun() {}
    // The board shows the puzzle state again (normal view).
    virtual void redrawBoard() {}
    // The puzzle creators prepare the board for a new, empty grid.
    virtual void newEmptyGrid() {}
    // Arrow with hourglass while a job works; the default pointer afterwards.
    virtual void setBusyPointer(bool /*busy*/) {}
};

}  // namespace ketta
