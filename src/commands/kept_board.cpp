/*
 * Copies the puzzle state, zoom, undo texts and redo moves when built, and restores them once: in
 * putBack or, at the latest, in the destructor. The data goes back first and the board is drawn
 * last, so that the drawing shows the kept puzzle. The context is held by reference and must
 * outlive the object.
 */
#include "commands/kept_board.h"

#include <QListWidget>

#include "board/board_view.h"
#include "board/link_play.h"
#include "config/settings.h"

namespace ketta {

KeptBoard::KeptBoard(const CommandContext& context)
    : context_(context),
      puzzle_(context.state),
      cellSize_(context.settings.CellSize),
      fitCellSize_(context.settings.FitCellSize),
      undoList_(context.control<QListWidget>("UndoList")),
      redo_(context.board.findChild<RedoList*>()) {
    for (int i = 0; i < undoList_.count(); ++i) undo_ << undoList_.item(i)->text();
    if (redo_ != nullptr) redoMoves_ = redo_->kept();
}

KeptBoard::~KeptBoard() {
    putBack();
}

void KeptBoard::putBack() {
    if (putBack_) return;
    putBack_ = true;
    PuzzleState& state = context_.state;
    // The copy holds the marks as they were when it was taken. Without saving the current ones, a
    // running job could look finished or lose its cancel request.
    const int busy = state.JobBusy, cancel = state.CancelRequested;
    const char* const job = state.JobName;
    state = puzzle_;
    state.JobBusy = busy;
    state.CancelRequested = cancel;
    state.JobName = job;
    context_.settings.CellSize = cellSize_;
    context_.settings.FitCellSize = fitCellSize_;
    undoList_.clear();
    undoList_.addItems(undo_);
    if (redo_ != nullptr) redo_->putBack(redoMoves_);
    // The anchor and the rubber band name cells of the job's last puzzle.
    context_.play.resetForLoad();
    context_.board.LayoutBoard();
    context_.board.RedrawBoard(ShowPlayerLinks);
    context_.window.showPuzzleInfo();
}

}  // namespace ketta
