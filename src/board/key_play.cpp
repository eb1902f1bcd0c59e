/*
 * Filters the board picture's events and turns keys into the calls that LinkPlay, RedoList and
 * BoardView already offer. The focused cell is kept as a number and checked again through
 * focusCell before use, because the puzzle may have changed since the last key. Pointer and anchor
 * live in the shared PuzzleState, so a link begun with the mouse can be finished by key and the
 * other way round. The ring is a child of the picture and is shown only while the picture has the
 * focus.
 */
#include "board/key_play.h"

#include <QEvent>
#include <QKeyEvent>

#include "solver/hint_text.h"
#include "widgets/qt_text.h"

namespace ketta {

KeyPlay::KeyPlay(PuzzleState& state, Settings& settings, BoardView& board, LinkPlay& play,
                 RedoList& redo)
    : QObject(&board),
      state_(state),
      settings_(settings),
      board_(board),
      play_(play),
      redo_(redo),
      ring_(new FocusRing(board.picture())) {
    BoardPicture* picture = board.picture();
    // Strong focus lets the picture take the keyboard both by Tab and by a click.
    picture->setFocusPolicy(Qt::StrongFocus);
    if (picture->accessibleName().isEmpty()) picture->setAccessibleName("Board");
    picture->installEventFilter(this);
}

bool KeyPlay::isNode(int cell) const {
    // The cell number is checked first because it indexes RowOf and ColOf.
    return state_.validCell(cell) && state_.NumGrid(state_.RowOf[cell], state_.ColOf[cell]) >= 1;
}

// A new puzzle may have no node where the focus was: start at its first one.
int KeyPlay::focusCell() {
    if (isNode(focus_)) return focus_;
    focus_ = 0;
    // Cells count from 1, which leaves 0 free to mean that no node was found.
    for (int k = 1; k <= state_.CellCount && focus_ == 0; ++k)
        if (isNode(k)) focus_ = k;
    return focus_;
}

bool KeyPlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // True stops the event here; false lets the picture handle the key as usual.
            return keyPressed(static_cast<const QKeyEvent&>(*event));
        case QEvent::FocusIn:
        case QEvent::Resize:  // a new layout moves every cell
            showRing();
            break;
        case QEvent::FocusOut:
            ring_->hide();
            break;
        default:
            break;
    }
    // Focus and resize events are only observed, and still reach the picture.
    return QObject::eventFilter(watched, event);
}

bool KeyPlay::keyPressed(const QKeyEvent& event) {
    const Qt::KeyboardModifiers keys =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = keys & Qt::ControlModifier;
    const bool shift = keys & Qt::ShiftModifier;
    // The keys in this first switch act whatever modifiers are held; only Enter looks at Shift.
    switch (event.key()) {
        case Qt::Key_Left:
            moveFocus(0, -1);
            return true;
        case Qt::Key_Right:
            moveFocus(0, 1);
            return true;
        case Qt::Key_Up:
            moveFocus(-1, 0);
            return true;
        case Qt::Key_Down:
            moveFocus(1, 0);
            return true;
        case Qt::Key_Space:
            activate(false);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            activate(shift);
            return true;
        case Qt::Key_Delete:
            removeLink();
            return true;
        case Qt::Key_Escape:
            dropAnchor();
            return true;
        case Qt::Key_PageUp:
            emit previousPuzzle();
            return true;
        case Qt::Key_PageDown:
            emit nextPuzzle();
            return true;
        default:
            break;
    }
    // What follows are Ctrl shortcuts, so a plain Z or 0 passes on unused.
    if (!ctrl) return false;
    switch (event.key()) {
        case Qt::Key_Z:
            shift ? redo_.Redo() : redo_.Undo();
            return true;
        case Qt::Key_Y:
            redo_.Redo();
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // plus without Shift on most layouts
            board_.zoomIn();
            return true;
        case Qt::Key_Minus:
            board_.zoomOut();
            return true;
        case Qt::Key_0:
            board_.resetZoom();
            return true;
        default:
            return false;
    }
}

void KeyPlay::moveFocus(int dRow, int dCol) {
    const int from = focusCell();
    if (from == 0) return;
    // The walk starts one cell away and skips cells without a node: from column 2 with the next
    // node in column 5, it tries 3 and 4 and stops at 5. If it leaves the puzzle first, the focus
    // stays where it was.
    int row = state_.RowOf[from] + dRow, col = state_.ColOf[from] + dCol;
    for (; state_.inPuzzle(row, col); row += dRow, col += dCol) {
        const int k = state_.CellNum(row, col);
        if (!isNode(k)) continue;
        focus_ = k;
        break;
    }
    showRing();
    RubberBand* band = board_.picture()->rubberBand();
    const BoardGeometry& g = board_.geometry();
    // While an anchor's rubber band is showing, its free end follows the focus as it would follow
    // the mouse.
    if (band->isVisible()) band->setEnd(g.CellX[focus_], g.CellY[focus_]);
}

void KeyPlay::activate(bool doubleAtOnce) {
    const int k = focusCell();
    if (k == 0) return;
    const bool anchored = state_.inPuzzle(state_.AnchorRow, state_.AnchorCol);
    // Without an anchor there is nothing to double, so Shift+Enter falls through to the plain
    // click and sets one.
    if (doubleAtOnce && anchored) {
        play_.released(releaseOnFocus(Qt::LeftButton, Qt::ShiftModifier));
        return;
    }
    // clicked() takes its cell from the pointer fields, not from an event, so they must be set
    // before the call.
    state_.PointerRow = state_.RowOf[k];
    state_.PointerCol = state_.ColOf[k];
    play_.clicked();
}

void KeyPlay::removeLink() {
    if (focusCell() == 0) return;
    // LinkPlay ignores this release unless the anchor shares the focused node's row or column.
    play_.released(releaseOnFocus(Qt::RightButton, Qt::NoModifier));
}

void KeyPlay::dropAnchor() {
    state_.AnchorRow = state_.AnchorCol = 0;
    board_.picture()->rubberBand()->hide();
}

// A mouse release over the middle of the focused node.
BoardMouseEvent KeyPlay::releaseOnFocus(Qt::MouseButton button, Qt::KeyboardModifiers keys) const {
    // focus_ is used unchecked here, so callers must run focusCell first and stop on 0. The fields
    // left at their defaults are ones that released() does not read.
    const BoardGeometry& g = board_.geometry();
    BoardMouseEvent event;
    event.button = button;
    event.modifiers = keys;
    event.x = g.CellX[focus_];
    event.y = g.CellY[focus_];
    return event;
}

void KeyPlay::showRing() {
    BoardPicture* picture = board_.picture();
    const int k = focusCell();
    // Moving the focus also ends up here, so the ring stays hidden if the picture lacks the
    // keyboard focus.
    if (k == 0 || !picture->hasFocus()) {
        ring_->hide();
        return;
    }
    const BoardGeometry& g = board_.geometry();
    ring_->placeAround(g.CellX[k], g.CellY[k], settings_.CellSize);
    ring_->show();
    // The description names the focused node for screen readers, and is renewed each time the ring
    // is placed.
    picture->setAccessibleDescription(qs(NodeName(state_, state_.NumGrid, k)));
}

}  // namespace ketta
