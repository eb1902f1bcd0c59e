// Moves taken back by Undo, kept so they can be made again, newest first. A
// new move (an entry added to the undo list by anything but Redo) or another
// puzzle (the undo list emptied) forgets them. The undo list itself and its
// entries stay as they are; Redo adds the entry the move would have made.
#pragma once

#include <QListWidget>
#include <QObject>
#include <utility>
#include <vector>

#include "board/board_view.h"
#include "board/link_play.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

class RedoList : public QObject {
    Q_OBJECT
  public:
    RedoList(PuzzleState& state, BoardView& board, LinkPlay& play, QListWidget* undoList);

    // Takes the newest move back, as the Undo button does, and keeps it.
    void Undo();
    // Makes the move taken back last again; nothing when there is none.
    void Redo();
    int count() const { return static_cast<int>(moves_.size()); }

    struct Move {
        int a = 0;
        int b = 0;
        int count = 0;  // links between a and b once the move is made
    };
    // The moves kept, and the same moves again after a job that lent the
    // board to other puzzles has put the undo list back (which forgets them).
    std::vector<Move> kept() const { return moves_; }
    void putBack(std::vector<Move> moves) { moves_ = std::move(moves); }

  private:
    PuzzleState& state_;
    BoardView& board_;
    LinkPlay& play_;
    QListWidget* undoList_;
    std::vector<Move> moves_;
    bool redoing_ = false;
};

}  // namespace ketta
