// What a job that draws other puzzles through the board (printing a range,
// creating puzzles) must give back: the puzzle on the board wherever it came
// from (a pasted, imported or edited grid is no line of its file and cannot be
// read back), the player's links, the undo list, the moves Undo took back and
// the zoom.
#pragma once

#include <QStringList>
#include <vector>

#include "board/redo_list.h"
#include "commands/command_context.h"
#include "puzzle/puzzle_state.h"

class QListWidget;

namespace ketta {

class KeptBoard {
  public:
    explicit KeptBoard(const CommandContext& context);
    // A job that ends early still leaves the board as it found it.
    ~KeptBoard();
    KeptBoard(const KeptBoard&) = delete;
    KeptBoard& operator=(const KeptBoard&) = delete;

    // The kept board again, now; later calls do nothing. The job's own marks
    // (busy, cancel request, its name) stay as they are.
    void putBack();
    // The job's result stays on the board instead.
    void dismiss() { putBack_ = true; }

  private:
    const CommandContext& context_;
    const PuzzleState puzzle_;
    const int cellSize_;
    const int fitCellSize_;
    QListWidget& undoList_;
    QStringList undo_;
    RedoList* redo_;
    std::vector<RedoList::Move> redoMoves_;
    bool putBack_ = false;
};

}  // namespace ketta
