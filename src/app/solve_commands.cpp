/*
 * Runs the solver commands on the shared PuzzleState. autoSolve() holds a JobGuard while
 * SolvePuzzle works on the state, then either puts back the copy taken before or shows the
 * solution and appends it to a file. Events run during the solve, which lets cancel() raise
 * CancelRequested in the middle of it. verify() judges the player's links without solving, and
 * solutionShown_ ties the menu's solution to the next press on the board.
 */
#include "app/solve_commands.h"

#include <cstdlib>
#include <utility>

#include "app/navigation.h"
#include "app/program_folders.h"
#include "app/progress_keeper.h"
#include "board/board_view.h"
#include "board/link_play.h"
#include "commands/job_guard.h"
#include "commands/picture_button.h"
#include "config/settings.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_writer.h"
#include "solver/check/player_check.h"
#include "solver/check/solution_check.h"
#include "solver/solve_driver.h"
#include "solver/solver_state.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {

// The solver starts from OrigGrid: the node numbers, -1 elsewhere.
int copyNodesToOrigGrid(PuzzleState& state) {
    // Rows and columns count from 1. A result of zero tells autoSolve() that the board holds no
    // numbers.
    int nodes = 0;
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            state.OrigGrid(r, c) = -1;
            if (state.NumGrid(r, c) > 0) {
                state.OrigGrid(r, c) = state.NumGrid(r, c);
                ++nodes;
            }
        }
    }
    return nodes;
}

}  // namespace

// The handlers capture this, so the object must live as long as the controls can still send
// signals.
SolveCommands::SolveCommands(const CommandContext& context)
    : context_(context), solver_(std::make_unique<SolverState>()) {
    context_.onMenu("mnuautosol", [this] { autoSolve(); });
    context_.onMenu("mnuviewsol", [this] { viewSolution(); });
    context_.onRelease("cmdverify", [this] { verify(); });
    context_.onRelease("cmdcancel", [this] { cancel(); });

    BoardView& board = context_.board;
    auto& viewButton = context_.control<PictureButton>("cmdviewcol");
    QObject::connect(&viewButton, &PictureButton::pressedWith, &board,
                     &BoardView::viewSolutionPressed);
    // lifted also comes when the mouse has moved off the button, so the solution does not stay up
    // after such a release.
    QObject::connect(&viewButton, &PictureButton::lifted, &board, &BoardView::viewSolutionReleased);
    QObject::connect(board.picture(), &BoardPicture::mousePressed, &board, [this] {
        if (!solutionShown_) return;
        solutionShown_ = false;
        context_.board.RedrawBoard(ShowPlayerLinks);
    });
}

// Defined here because the header only declares SolverState, and unique_ptr needs the full type to
// delete it.
SolveCommands::~SolveCommands() = default;

void SolveCommands::autoSolve() {
    // Two jobs on one puzzle state would corrupt it.
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    CommandWindow& window = context_.window;
    if (state.CellCount == 0) {
        MsgboxA("There is no puzzle to solve", "vbinformation+vbok");
        context_.hooks.letEventsRun();
        return;
    }
    JobGuard job(state, context_.hooks, AutoSolveJob);
    if (copyNodesToOrigGrid(state) == 0) {
        // The job is given up before the box opens, so it is not held while the player reads.
        job.release();
        MsgboxA("Set the puzzle first", "vbinformation+vbok");
        context_.hooks.letEventsRun();
        return;
    }
    // The solver works on the state itself; a failed or cancelled solve puts
    // this copy back, whatever the puzzle file holds by now.
    const PuzzleState before = state;
    window.setStatus("Auto solving ...");
    int limit = 0, failed = 0, bad = 0;
    SolvePuzzle(state, *solver_, limit, failed, context_.hooks);
    // The counts are checked only after a solve that did not fail; a bad count is then treated
    // like a failure.
    if (failed == 0) CheckSolutionCounts(state, bad);
    job.jobDone();
    if (failed != 0 || bad != 0) {
        restorePuzzle(before);
        window.setStatus("");
        job.release();
        MsgboxA("Unable to solve\r\nPlease check puzzle layout", "vbcritical+vbok");
        context_.hooks.letEventsRun();
        window.setStatus("");
        return;
    }
    window.setStatus("Solved");
    // Progress records this as solved with help. The keeper is optional, hence the null check.
    if (progress_ != nullptr) progress_->markHelped(true);
    context_.board.showSolution();
    job.release();
    // Such a solution stays on the board, but nothing is appended to the solution file.
    if (LinksSideBySideNodes(state)) {
        MsgboxA("The solution links side-by-side nodes,\r\nwhich a puzzle file cannot store",
                "vbinformation+vbok");
        return;
    }
    const std::string solutionFile = SolutionFileOf(state);
    if (!WritePuzzle(state, solutionFile, 1))
        MsgboxA(qs("Error writing to file: " + solutionFile), "vbcritical+vbok");
}

// The player's links may have changed while the solver let events run; they
// are the player's, not the puzzle's, and stay.
void SolveCommands::restorePuzzle(const PuzzleState& before) {
    PuzzleState& state = context_.state;
    // The links must be saved before the assignment below overwrites the whole state, UserLinks
    // included.
    LinkTable played = state.UserLinks;
    state = before;
    state.UserLinks = std::move(played);
    state.JobBusy = FlagOff;
    state.CancelRequested = FlagOff;
    state.JobName = nullptr;
    context_.play.resetForLoad();
    context_.board.RedrawBoard(ShowPlayerLinks);
}

void SolveCommands::verify() {
    // Zero means that no node offends; any other value is the node to mark.
    const int k = FirstOffendingNode(context_.state);
    if (k != 0) {
        context_.board.showMarker(k);
        context_.window.setStatus("Not done yet");
        return;
    }
    // A "Not done yet" of an earlier press no longer holds.
    context_.window.setStatus("");
    if (progress_ != nullptr) progress_->markSolved();
    MsgboxA("All Done!", "vbhappy+vbok");
    context_.hooks.letEventsRun();
}

void SolveCommands::cancel() {
    // Further presses are ignored while this text stands, so it must match the one set below,
    // leading space included. autoSolve() replaces it when the solve ends.
    if (context_.window.status() == " Canceling...") return;
    if (context_.state.JobBusy != FlagOff) {
        // This only asks; the running job has to notice the flag and stop by itself.
        context_.state.CancelRequested = FlagOn;
        context_.window.setStatus(" Canceling...");
        context_.hooks.letEventsRun();
    } else {
        context_.window.setStatus("");
    }
}

void SolveCommands::viewSolution() {
    context_.board.showSolution();
    // Set only here, so a press on the board does not take down a solution that autoSolve() has
    // shown.
    solutionShown_ = true;
}

}  // namespace ketta
