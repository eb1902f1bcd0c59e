// The commands that bring the solver to the player: AutoSolve, which solves
// the puzzle on the board and appends it with its solution to the solution
// file; verify, which judges the player's own links; cancel, which asks a
// running job to stop; and View Solution, which shows the stored solution
// until the next press on the board.
#pragma once

#include <memory>

#include "commands/command_context.h"

namespace ketta {

class ProgressKeeper;

struct PuzzleState;
struct SolverState;

class SolveCommands {
  public:
    // Told of solves, help and fresh starts; may stay unset.
    void setProgress(ProgressKeeper* keeper) { progress_ = keeper; }
    // Wires mnuautosol, mnuviewsol, cmdverify, cmdcancel and cmdviewcol.
    explicit SolveCommands(const CommandContext& context);
    ~SolveCommands();
    SolveCommands(const SolveCommands&) = delete;
    SolveCommands& operator=(const SolveCommands&) = delete;

    void autoSolve();
    void verify();
    void cancel();
    void viewSolution();

  private:
    void restorePuzzle(const PuzzleState& before);

    CommandContext context_;
    ProgressKeeper* progress_ = nullptr;
    std::unique_ptr<SolverState> solver_;
    // The menu's solution stays until the next press on the board.
    bool solutionShown_ = false;
};

}  // namespace ketta
