// Draws the board: the grid, the solver's candidate lines, the guide lines
// (the stored links, or every pair that can still be linked) or the solution,
// the nodes with their numbers and the player's links, with the marks of
// finished and over-full nodes and of wrong links. Works on any drawing
// surface, so the board picture and the tests' recording surface run the
// same code.
#pragma once

#include <optional>
#include <string>

#include "board/board_geometry.h"
#include "board/position_marks.h"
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
    // marks: the position the nodes, links and guide lines are drawn for;
    // without them single nodes and links are drawn unmarked and RedrawBoard
    // reads the position itself.
    BoardPainter(Surface& surface, const PuzzleState& state, const Settings& settings,
                 const BoardGeometry& geometry, const PositionMarks* marks = nullptr);

    // Clears the surface and draws everything; flag ShowSolution draws the
    // stored solution instead of the player's links, and no marks.
    void RedrawBoard(int flag);
    // One box outline per cell in the grid colour; leaves the fill solid and
    // the pen at the base width.
    void DrawGrid();
    // The node in cell k with its number, if the cell holds one.
    void DrawNode(int k);
    // Every link of the player, each followed by its two end nodes.
    void DrawUserLinks();
    // The player's link between a and b in the colour its marks give it,
    // then its two end nodes.
    void DrawPlayerLink(int a, int b);
    // A thin line between two cell centres, only while guide lines are on;
    // with every possible link, only for a pair that can still be linked.
    void DrawGuideLine(int a, int b);

  private:
    void drawCandidateLines();
    void drawStoredLinks(int flag);
    void drawUserLink(int i, int j);
    void guideLine(int a, int b);
    bool isNode(int k) const;

    Surface& surface_;
    const PuzzleState& state_;
    const Settings& settings_;
    const BoardGeometry& geometry_;
    const PositionMarks* marks_;
    std::optional<PositionMarks> own_;  // read by RedrawBoard when none were given
    Colour mistake_;
};

}  // namespace ketta
