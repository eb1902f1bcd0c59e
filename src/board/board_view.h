// The board as the main window uses it: the frame and the picture, the
// geometry, and the commands that lay the board out, draw it, zoom it, show
// the solution while a button is held and point the marker at a cell. It
// works on the puzzle state and the settings it was given, which stay owned
// by the main window.
#pragma once

#include <QObject>

#include "board/board_drawing.h"
#include "board/board_geometry.h"
#include "board/board_widgets.h"
#include "config/settings.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

class BoardView : public QObject {
    Q_OBJECT
  public:
    // Creates the frame (Picture5) as a child of parentWidget and the picture
    // (Picture1) inside it; the caller places the frame.
    BoardView(PuzzleState& state, Settings& settings, QWidget* parentWidget);

    BoardFrame* frame() const { return frame_; }
    BoardPicture* picture() const { return picture_; }
    ImageSurface& surface() { return picture_->surface(); }
    BoardGeometry& geometry() { return geometry_; }
    const BoardGeometry& geometry() const { return geometry_; }
    // Draws on the board picture, with the marks of the position last drawn;
    // for single changes between redraws.
    BoardPainter painter() {
        return BoardPainter(surface(), state_, settings_, geometry_, &drawn_);
    }
    const PositionMarks& drawnMarks() const { return drawn_; }

    // Recomputes the geometry from CellSize and the puzzle's size, then sizes
    // and places the picture, the marker and the font. Draws nothing.
    void LayoutBoard();
    // The frame takes its new size (twips) and the board is fitted to it
    // again; a zoom the player chose is kept in proportion. Redraws.
    void setFrameSize(double width, double height);
    // Takes the device pixel ratio of the screen the board is on; lays out
    // and redraws when it changed.
    void followPixelRatio();

    // What a puzzle reader does once the new puzzle is in the state: fit the
    // cell size to it, remember it for Reset zoom, lay out.
    void FitBoardToPuzzle();
    // An empty grid of the state's size for the puzzle creators.
    void NewEmptyGrid();
    // Clears the picture and draws the whole board (flag 0 the player's
    // links, 1 the stored solution).
    void RedrawBoard(int flag);
    // Only the background, for creators that fill the board afterwards.
    void clearBoard();
    // After a move on the pair a-b has been drawn on its own: brings the
    // marks and the guide lines up to date, on that pair alone when nothing
    // else changed, else by drawing the whole board again.
    void followMove(int a, int b);
    // Takes the background of the frame and the picture from the scheme.
    void applyBackground();
    // Points the marker at cell k for a second.
    void showMarker(int k);

  public slots:
    // The zoom button group: 0 out, 1 in, 2 reset; lays out and redraws.
    void zoom(int index);
    void zoomOut() { zoom(ZoomOutIndex); }
    void zoomIn() { zoom(ZoomInIndex); }
    void resetZoom() { zoom(ZoomResetIndex); }
    // The stored solution with every guide line, whatever ShowLines says, so
    // the links of the solution are all there to see.
    void showSolution();
    // The "View solution" button: the solution while the mouse button is held.
    void viewSolutionPressed();
    void viewSolutionReleased();

  private:
    void applyGeometry();

    PuzzleState& state_;
    Settings& settings_;
    BoardGeometry geometry_;
    BoardFrame* frame_;
    BoardPicture* picture_;
    PositionMarks drawn_;  // the position the picture shows
};

}  // namespace ketta
