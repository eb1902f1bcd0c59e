// The commands that bring the solver to the player: AutoSolve, which solves
// the puzzle on the board and appends it with its solution to the solution
// file, and verify, which judges the player's own links.
#include "app/form1.h"
#include "app/navigation.h"
#include "puzzle/puzzle_writer.h"
#include "solver/check/player_check.h"
#include "solver/check/solution_check.h"
#include "solver/solve_driver.h"
#include "widgets/msgbox.h"

namespace ketta {

void Form1::autoSolve() {
    // Two jobs on one puzzle state would corrupt it.
    if (refuseWhileBusy()) return;
    if (state_.CellCount == 0) {
        MsgboxA("There is no puzzle to solve", "vbinformation+vbok");
        letEventsRun();
        state_.JobBusy = FlagOff;
        return;
    }
    setBusyPointer(true);
    state_.JobBusy = FlagOn;
    int nodes = 0;
    for (int r = 1; r <= state_.PuzRows; ++r) {
        for (int c = 1; c <= state_.PuzCols; ++c) {
            state_.OrigGrid(r, c) = -1;
            if (state_.NumGrid(r, c) > 0) {
                state_.OrigGrid(r, c) = state_.NumGrid(r, c);
                ++nodes;
            }
        }
    }
    if (nodes == 0) {
        setBusyPointer(false);
        state_.JobBusy = FlagOff;
        MsgboxA("Set the puzzle first", "vbinformation+vbok");
        letEventsRun();
        return;
    }
    setStatus("Auto solving ...");
    int limit = 0, failed = 0, bad = 0;
    SolvePuzzle(state_, *solver_, limit, failed, *this);
    if (failed == 0) CheckSolutionCounts(state_, bad);
    state_.JobBusy = FlagOff;
    if (failed != 0 || bad != 0) {
        ReadPuzzle(state_.PuzFile, state_.PuzNum);
        setStatus("");
        setBusyPointer(false);
        MsgboxA("Unable to solve\r\nPlease check puzzle layout", "vbcritical+vbok");
        letEventsRun();
        setStatus("");
        return;
    }
    setStatus("Solved");
    const std::string solutionFile = SolutionFileName(state_.PuzFile);
    const bool written = WritePuzzle(state_, solutionFile, 1);
    board_->RedrawBoard(ShowSolution);
    setBusyPointer(false);
    if (!written)
        MsgboxA(QString::fromStdString("Error writing to file: " + solutionFile),
                "vbcritical+vbok");
}

void Form1::verifyCommand() {
    const int k = FirstOffendingNode(state_);
    if (k != 0) {
        board_->showMarker(k);
        setStatus("Not done yet");
        return;
    }
    MsgboxA("All Done!", "vbhappy+vbok");
    letEventsRun();
}

}  // namespace ketta
