/*
 * Turns the board picture's mouse signals into link changes and drags of the picture. Moves record
 * the cell under the mouse as the pointer, a first click makes it the anchor, and a second click
 * or a release links or unlinks the two. A move pushes the old link count on the undo list before
 * UserLinks changes, then paints just that link and its two nodes and emits linksChanged. Pointer,
 * anchor and drag offset are kept in PuzzleState, where keyboard play uses the first two as well.
 */
#include "board/link_play.h"

#include <cmath>

#include "puzzle/num_text.h"
#include "widgets/qt_text.h"

namespace ketta {

CellHit HitTest(double x, double y, int cellSize, const BoardGeometry& geometry) {
    const double half = cellSize / 2.0;
    CellHit hit;
    // A cell reaches half its size to each side of its centre, and the first centre lies on
    // BoardY0. With size 400 and BoardY0 500, y 900 gives floor(0.5) + 2 = row 2, and y 650 gives
    // floor(-0.125) + 2 = row 1. Rounding toward zero would put the second one in row 2.
    hit.row = static_cast<int>(std::floor((y - geometry.BoardY0 - half) / cellSize)) + 2;
    hit.col = static_cast<int>(std::floor((x - geometry.BoardX0 - half) / cellSize)) + 2;
    return hit;
}

QString UndoEntryText(int a, int b, int count) {
    // Undo splits this text at the commas, so the order of the three fields must match there.
    return qs(PaddedNumText(a) + "," + PaddedNumText(b) + "," + PaddedNumText(count));
}

LinkPlay::LinkPlay(PuzzleState& state, Settings& settings, BoardView& board, QListWidget* undoList)
    : QObject(&board), state_(state), settings_(settings), board_(board), undoList_(undoList) {
    BoardPicture* picture = board.picture();
    connect(picture, &BoardPicture::mousePressed, this, &LinkPlay::pressed);
    connect(picture, &BoardPicture::mouseMoved, this, &LinkPlay::moved);
    connect(picture, &BoardPicture::mouseReleased, this, &LinkPlay::released);
    connect(picture, &BoardPicture::clicked, this, &LinkPlay::clicked);
    connect(board.frame(), &BoardFrame::mouseReleased, this, &LinkPlay::frameReleased);
}

bool LinkPlay::isNode(int row, int col) const {
    // The bounds are checked first because the row and column index NumGrid.
    if (row < GridLow || row > GridHigh || col < GridLow || col > GridHigh) return false;
    return state_.NumGrid(row, col) >= 1;
}

// Cells outside the puzzle (the anchor's margin values 0 and -1 among them)
// have no number; a pair with such a cell is refused by ChangeLink.
int LinkPlay::cellNumber(int row, int col) const {
    return state_.inPuzzle(row, col) ? state_.CellNum(row, col) : 0;
}

void LinkPlay::dropAnchor() {
    // The pointer is left alone, so a further click without a mouse move still knows its cell.
    state_.AnchorRow = 0;
    state_.AnchorCol = 0;
    board_.picture()->rubberBand()->hide();
}

void LinkPlay::clearPointerAndAnchor(int value) {
    // The value matters to clicked(): an anchor row of 0 lets the next click on a node set the
    // anchor, while -1 does not.
    state_.PointerRow = state_.PointerCol = value;
    state_.AnchorRow = state_.AnchorCol = value;
}

void LinkPlay::resetForLoad() {
    clearPointerAndAnchor(0);
    board_.picture()->rubberBand()->hide();
}

void LinkPlay::pressed(const BoardMouseEvent& event) {
    if (state_.JobBusy == FlagOn || event.button != Qt::LeftButton) return;
    BoardPicture* picture = board_.picture();
    // This is the distance from the picture's corner to the grab point, measured in the frame
    // because the picture itself moves. With the picture at 300 and a press at 1000 it is 700, so
    // dragging to 1100 puts the picture at 400.
    state_.DragDX = RoundHalfEven(event.frameX - picture->left());
    state_.DragDY = RoundHalfEven(event.frameY - picture->top());
}

void LinkPlay::moved(const BoardMouseEvent& event) {
    const CellHit hit = HitTest(event.x, event.y, settings_.CellSize, board_.geometry());
    // Outside the puzzle the pointer keeps the last cell it was on.
    if (state_.inPuzzle(hit.row, hit.col)) {
        state_.PointerRow = hit.row;
        state_.PointerCol = hit.col;
        RubberBand* band = board_.picture()->rubberBand();
        if (band->isVisible()) band->setEnd(event.x, event.y);
    }
    // Dragging follows the left button alone, also while a job runs.
    if (event.buttons == Qt::LeftButton)
        board_.picture()->moveTo(event.frameX - state_.DragDX, event.frameY - state_.DragDY);
}

void LinkPlay::clicked() {
    const int row = state_.PointerRow, col = state_.PointerCol;
    // A click anywhere but on a node cancels a link that was begun.
    if (!isNode(row, col)) {
        board_.picture()->rubberBand()->hide();
        clearPointerAndAnchor(0);
        return;
    }
    const BoardGeometry& geometry = board_.geometry();
    if (state_.AnchorRow == 0) {
        state_.AnchorRow = row;
        state_.AnchorCol = col;
        const int k = cellNumber(row, col);
        RubberBand* band = board_.picture()->rubberBand();
        // The band starts with no length at the node's centre, and later moves pull out its end.
        band->setLine(geometry.CellX[k], geometry.CellY[k], geometry.CellX[k], geometry.CellY[k]);
        band->show();
        return;
    }
    if (!state_.inPuzzle(state_.AnchorRow, state_.AnchorCol)) return;
    if (state_.AnchorRow == row && state_.AnchorCol == col) {
        dropAnchor();
        return;
    }
    const int a = cellNumber(state_.AnchorRow, state_.AnchorCol);
    const int b = cellNumber(row, col);
    // The undo entry must come first, since it records the link count as it is at that moment.
    PushUndo(a, b);
    ChangeLink(0, a, b);
    dropAnchor();
}

void LinkPlay::released(const BoardMouseEvent& event) {
    if (state_.JobBusy == FlagOn) return;
    // The cell comes from the event's own position, not from the pointer.
    const CellHit hit = HitTest(event.x, event.y, settings_.CellSize, board_.geometry());
    if (!state_.inPuzzle(hit.row, hit.col) || !isNode(hit.row, hit.col)) return;
    const int b = cellNumber(hit.row, hit.col);
    const Qt::KeyboardModifiers keys =
        event.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Shift must be the sole modifier, but the button is not looked at.
    if (keys == Qt::ShiftModifier) {
        if (state_.AnchorRow == hit.row && state_.AnchorCol == hit.col) {
            dropAnchor();
            return;
        }
        const int a = cellNumber(state_.AnchorRow, state_.AnchorCol);
        PushUndo(a, b);
        ChangeLink(1, a, b);
        board_.picture()->rubberBand()->hide();
        // After a left release clicked() follows; with the pointer moved off the puzzle, it finds
        // no node and does not step the link a second time.
        clearPointerAndAnchor(0);
        return;
    }
    if (event.button != Qt::RightButton) return;
    // The release is refused only if both row and column differ, as links run along one of them.
    if (state_.AnchorRow != hit.row && state_.AnchorCol != hit.col) return;
    const int a = cellNumber(state_.AnchorRow, state_.AnchorCol);
    PushUndo(a, b);
    // The link is cleared outright, whether single or double, instead of being stepped through
    // ChangeLink.
    state_.UserLinks.set(a, b, 0);
    eraseLink(a, b);
    board_.picture()->rubberBand()->hide();
    clearPointerAndAnchor(0);
    BoardPainter painter = board_.painter();
    // Erasing paints up to the cell centres and so across both nodes, which have to be drawn again
    // on top.
    painter.DrawNode(a);
    painter.DrawNode(b);
    board_.followMove(a, b);
    board_.picture()->update();
    emit linksChanged();
}

void LinkPlay::frameReleased(const BoardMouseEvent&) {
    clearPointerAndAnchor(-1);
}

// Paints the background over both lines a double link would take, then the
// thin guide line that shows where a link may go.
void LinkPlay::eraseLink(int a, int b) {
    const BoardGeometry& g = board_.geometry();
    Surface& surface = board_.surface();
    // Links are drawn with twice the base width; three times covers them with a margin on each
    // side.
    surface.setPenWidth(3 * g.BaseDrawWidth);
    DrawDoubleLink(surface, g.CellX[a], g.CellY[a], g.CellX[b], g.CellY[b], g.DoubleGap,
                   surface.backColor());
    // The pen goes back to the base width before the guide line, which would otherwise come out
    // thick.
    surface.setPenWidth(g.BaseDrawWidth);
    board_.painter().DrawGuideLine(a, b);
}

void LinkPlay::ChangeLink(int mode, int a, int b) {
    if (!state_.validCell(a) || !state_.validCell(b)) return;
    const int ra = state_.RowOf[a], ca = state_.ColOf[a];
    const int rb = state_.RowOf[b], cb = state_.ColOf[b];
    // Cells that share neither row nor column, or that hold no node, leave links and drawing
    // untouched.
    if ((ra != rb && ca != cb) || !isNode(ra, ca) || !isNode(rb, cb)) return;
    const int n = state_.UserLinks(a, b);
    // Each step goes from none to single, to double and back to none; mode 1 goes to double from
    // any count.
    int m = n == 0 ? 1 : n == 1 ? 2 : 0;
    if (mode == 1) m = 2;
    const BoardGeometry& g = board_.geometry();
    Surface& surface = board_.surface();
    if (n == 2 && m == 0) {
        state_.UserLinks.set(a, b, 0);
        eraseLink(a, b);
    } else if (m == 1) {
        surface.setPenWidth(2 * g.BaseDrawWidth);
        surface.line(g.CellX[a], g.CellY[a], g.CellX[b], g.CellY[b], settings_.UserLinkColor);
        state_.UserLinks.set(a, b, 1);
        surface.setPenWidth(g.BaseDrawWidth);
    } else if (m == 2) {
        state_.UserLinks.set(a, b, 2);
        surface.setPenWidth(2 * g.BaseDrawWidth);
        DrawDoubleLink(surface, g.CellX[a], g.CellY[a], g.CellX[b], g.CellY[b], g.DoubleGap,
                       settings_.UserLinkColor);
        surface.setPenWidth(g.BaseDrawWidth);
    }
    BoardPainter painter = board_.painter();
    // The line runs between the cell centres, so the nodes are drawn after it to cover its ends.
    painter.DrawNode(a);
    painter.DrawNode(b);
    board_.followMove(a, b);
    board_.picture()->update();
    emit linksChanged();
}

void LinkPlay::PushUndo(int a, int b) {
    // The newest entry sits at index 0, where Undo takes it.
    undoList_->insertItem(0, UndoEntryText(a, b, state_.UserLinks(a, b)));
}

void LinkPlay::Undo() {
    if (undoList_->count() == 0) return;
    const QStringList parts = undoList_->item(0)->text().split(',');
    auto part = [&](int i) { return i < parts.size() ? LenientInt(parts[i].toStdString()) : 0; };
    // The stored count is put back whatever the link is now: an entry for cells 12 and 15 with
    // count 1 makes that link single again. A missing field reads as 0.
    state_.UserLinks.set(part(0), part(1), part(2));
    board_.RedrawBoard(ShowPlayerLinks);
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete undoList_->takeItem(0);
    emit linksChanged();
}

}  // namespace ketta
