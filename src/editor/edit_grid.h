// The editor's grid: the cell texts being typed, the grid's size, its layout
// on the grid surface, the cell cursor, and the grid's drawing. Kept apart
// from the window so that the layout arithmetic, the cursor's wrap-around and
// the drawing can be checked on a recording surface.
#pragma once

#include <string>

#include "board/surface.h"
#include "puzzle/grid.h"

namespace ketta {

// Windows' key codes the editor reacts to.
constexpr int KeyHome = 36;
constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;

struct CellPoint {
    int row = 0;
    int col = 0;
};

class EditGrid {
  public:
    // Every cell of the whole 25 x 25 table empty.
    void clearCells();
    // "1".."8", or "" for an empty cell.
    const std::string& cell(int row, int col) const { return EditCells(row, col); }
    // 1..8, 0 when empty.
    int value(int row, int col) const;
    int numberCount() const;
    // The cells as numbers, -1 where empty, for the grid text writer.
    IntGrid numbers() const;

    void setSize(int rows, int cols);
    // Cell size and origin for a surface of width x height twips.
    void layout(double width, double height);
    // The cell's top-left corner on the surface, twips.
    double cellX(int col) const { return EditOriginX + (col - 1) * EditCellSize; }
    double cellY(int row) const { return EditOriginY + (row - 1) * EditCellSize; }
    // The cell under a point of the surface; row or col 0 when outside.
    CellPoint cellAt(double x, double y) const;

    // Outlines and numbers in the surface's text colour.
    void RedrawEditGrid(Surface& surface);
    void DrawEditCell(Surface& surface, int row, int col, const std::string& text);
    void SetEditCell(Surface& surface, int row, int col, const std::string& text);
    void PlaceEditCursor(int row, int col);
    void MoveEditCursor(int key);

    MarginGrid<std::string> EditCells;
    int EditRows = 7;
    int EditCols = 7;
    int EditMaxDim = 7;
    int EditCellSize = 0;
    int EditOriginX = 0;
    int EditOriginY = 0;
    int EditCursorRow = -1;
    int EditCursorCol = -1;
};

}  // namespace ketta
