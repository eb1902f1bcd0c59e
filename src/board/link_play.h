// The play itself: making and removing the player's links with the mouse,
// dragging the board picture inside its frame, and taking moves back. Every
// move first records the pair and its old count in the undo list, then
// changes UserLinks and draws the change on the board picture.
#pragma once

#include <QListWidget>
#include <QObject>
#include <QString>

#include "board/board_view.h"
#include "config/settings.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// The cell under a point of the board picture (twips), row and column
// counted from 1; cells outside the puzzle come out as they fall.
struct CellHit {
    int row = 0;
    int col = 0;
};
CellHit HitTest(double x, double y, int cellSize, const BoardGeometry& geometry);

// " 12, 15, 0": the two cell numbers and the count before the move.
QString UndoEntryText(int a, int b, int count);

class LinkPlay : public QObject {
    Q_OBJECT
  public:
    // undoList is the main window's hidden list of undo entries, newest first.
    LinkPlay(PuzzleState& state, Settings& settings, BoardView& board, QListWidget* undoList);

    // Mode 1 makes the link double; any other mode moves it one step along
    // none, single, double, none. Refuses pairs that are not two nodes of one
    // row or column.
    void ChangeLink(int mode, int a, int b);
    void PushUndo(int a, int b);
    // Puts the newest entry's count back and redraws the board.
    void Undo();
    // A new puzzle starts without an anchor, a rubber band or the state that
    // ignores node clicks after a release on the frame: each of those points
    // at cells of the puzzle before.
    void resetForLoad();

  signals:
    // The player's links changed: a move, a removal, Undo or Redo.
    void linksChanged();

  public slots:
    void pressed(const ketta::BoardMouseEvent& event);
    void moved(const ketta::BoardMouseEvent& event);
    void released(const ketta::BoardMouseEvent& event);
    void clicked();
    void frameReleased(const ketta::BoardMouseEvent& event);

  private:
    bool isNode(int row, int col) const;
    int cellNumber(int row, int col) const;
    void dropAnchor();
    void clearPointerAndAnchor(int value);
    void eraseLink(int a, int b);

    PuzzleState& state_;
    Settings& settings_;
    BoardView& board_;
    QListWidget* undoList_;
};

}  // namespace ketta
