// Draws the board: the grid, the solver's candidate lines, the stored links
// as thin guide lines or as the solution, the nodes with their numbers and the
// player's links. Works on any drawing surface, so the board picture and the
// tests' recording surface run the same code.
#pragma once

#include <string>

#include "board/board_geometry.h"
#include "board/surface.h"
#include "config/settings.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// Show-solution flag of RedrawBoard.
constexpr int ShowPlayerLinks = 0;
constexpr int ShowSolution = 1;

// The two lines of a double link between two points of one row or column:
// the centre line and a second one gap to the right of it or below it. Any
// other pair of points draws nothing. Uses the surface's pen width.
void DrawDoubleLink(Surface& surface, int x1, int y1, int x2, int y2, int gap, Colour colour);

// The board picture's font: Arial, bold, at the layout's number size.
void ApplyBoardFont(Surface& surface, const BoardGeometry& geometry);

class BoardPainter {
  public:
    BoardPainter(Surface& surface, const PuzzleState& state, const Settings& settings,
                 const BoardGeometry& geometry)
        : surface_(surface), state_(state), settings_(settings), geometry_(geometry) {}

    // Clears the surface and draws everything; flag ShowSolution draws the
    // stored solution instead of the player's links.
    void RedrawBoard(int flag);
    // One box outline per cell in the grid colour; leaves the fill solid and
    // the pen at the base width.
    void DrawGrid();
    // The node in cell k with its number, if the cell holds one.
    void DrawNode(int k);
    // Every link of the player, each followed by its two end nodes.
    void DrawUserLinks();
    // A thin line between two cell centres, only while guide lines are on.
    void DrawGuideLine(int a, int b);

  private:
    void drawCandidateLines();
    void drawStoredLinks(int flag);
    void drawUserLink(int i, int j);
    bool isNode(int k) const;

    Surface& surface_;
    const PuzzleState& state_;
    const Settings& settings_;
    const BoardGeometry& geometry_;
};

}  // namespace ketta
