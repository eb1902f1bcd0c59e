// Playing from the keyboard while the board picture has the focus. The arrow
// keys move a focus ring to the nearest node in that direction of the same
// row or column; Space and Enter act as a click on the focused node (anchor,
// then link step), Shift+Enter as a Shift release (double at once), Delete as
// a right release (remove), Escape drops the anchor. Ctrl+Z undoes, Ctrl+Y
// and Ctrl+Shift+Z redo, Ctrl+plus, Ctrl+minus and Ctrl+0 zoom, Page Up and
// Page Down ask for the previous and next puzzle. Every move goes through the
// mouse play's own handlers, so a key does exactly what its click does.
#pragma once

#include <QObject>

#include "board/board_view.h"
#include "board/focus_ring.h"
#include "board/link_play.h"
#include "board/redo_list.h"
#include "config/settings.h"
#include "puzzle/puzzle_state.h"

class QKeyEvent;

namespace ketta {

class KeyPlay : public QObject {
    Q_OBJECT
  public:
    KeyPlay(PuzzleState& state, Settings& settings, BoardView& board, LinkPlay& play,
            RedoList& redo);

    // The focused node's cell number; 0 when the puzzle has no node.
    int focusCell();
    FocusRing* ring() const { return ring_; }

  signals:
    void previousPuzzle();
    void nextPuzzle();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPressed(const QKeyEvent& event);
    bool isNode(int cell) const;
    void moveFocus(int dRow, int dCol);
    void activate(bool doubleAtOnce);
    void removeLink();
    void dropAnchor();
    BoardMouseEvent releaseOnFocus(Qt::MouseButton button, Qt::KeyboardModifiers keys) const;
    void showRing();

    PuzzleState& state_;
    Settings& settings_;
    BoardView& board_;
    LinkPlay& play_;
    RedoList& redo_;
    FocusRing* ring_;
    int focus_ = 0;
};

}  // namespace ketta
