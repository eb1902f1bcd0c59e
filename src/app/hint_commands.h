// Solve > Hint: one next step for a player who is stuck. The hint engine
// finds a link every solution has; it is played as the player's own move
// (so Undo takes it back), the marker points at the node it starts from and
// the status line says which rule gives it and why. When the player's links
// leave no solution, the marker points at the first link or node at fault
// instead and nothing is added. The puzzle, its stored solution and its file
// are never changed. The search runs as a job: Cancel stops it, and a
// cancelled hint changes nothing and says so on the status line.
#pragma once

#include <QMetaObject>

#include "commands/command_context.h"

namespace ketta {

class ProgressKeeper;

class HintCommands {
  public:
    // Told of solves, help and fresh starts; may stay unset.
    void setProgress(ProgressKeeper* keeper) { progress_ = keeper; }
    // Wires mnuhint. A hint's words leave the status line with their puzzle.
    explicit HintCommands(const CommandContext& context);
    ~HintCommands();
    HintCommands(const HintCommands&) = delete;
    HintCommands& operator=(const HintCommands&) = delete;

    void hint();

  private:
    CommandContext context_;
    ProgressKeeper* progress_ = nullptr;
    QString shown_;  // the last hint's words on the status line
    QMetaObject::Connection puzzleLoaded_;
};

}  // namespace ketta
