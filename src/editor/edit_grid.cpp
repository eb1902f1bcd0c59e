/*
 * Keeps the typed cell texts and maps between cells, numbered from 1, and points on the drawing
 * surface. Drawing and hit testing both rest on the cell size and origin that layout derives from
 * the grid size, so layout has to run after setSize before either is used. A text counts as a
 * number under one shared test, and whatever fails it is treated as an empty cell.
 */
#include "editor/edit_grid.h"

#include <algorithm>
#include <cmath>

#include "puzzle/num_text.h"

namespace ketta {

namespace {

// The margin kept free of the erasing fill, so the cell's outline stays.
constexpr int EraseInset = 32;

bool isNumberText(const std::string& text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '8';
}

}  // namespace

void EditGrid::clearCells() {
    EditCells.fill(std::string());
}

int EditGrid::value(int row, int col) const {
    const std::string& text = EditCells(row, col);
    return isNumberText(text) ? text[0] - '0' : 0;
}

// Counts within the current size only, whereas numbers() covers the whole table.
int EditGrid::numberCount() const {
    int count = 0;
    for (int r = 1; r <= EditRows; ++r)
        for (int c = 1; c <= EditCols; ++c)
            if (value(r, c) > 0) ++count;
    return count;
}

// Cells outside the current size are included, so numbers left there by a larger grid still appear
// in the result.
IntGrid EditGrid::numbers() const {
    IntGrid grid(-1);
    for (int r = 1; r <= MaxRows; ++r)
        for (int c = 1; c <= MaxCols; ++c)
            if (value(r, c) > 0) grid(r, c) = value(r, c);
    return grid;
}

// Cell texts, cursor, cell size and origin stay as they were.
void EditGrid::setSize(int rows, int cols) {
    EditRows = rows;
    EditCols = cols;
    EditMaxDim = std::max(rows, cols);
}

// Dividing by one more than the longer side leaves half a cell of margin at each end of it. For 7
// rows by 5 columns on 6000 x 6000, the cell is 6000 / 8 = 750, the x origin (6000 - 3750) / 2 =
// 1125 and the y origin 375.
void EditGrid::layout(double width, double height) {
    EditCellSize = RoundHalfEven(width / (EditMaxDim + 1));
    EditOriginX = RoundHalfEven((width - EditCols * EditCellSize) / 2.0);
    EditOriginY = RoundHalfEven((height - EditRows * EditCellSize) / 2.0);
}

CellPoint EditGrid::cellAt(double x, double y) const {
    // The size is 0 until layout has run, and the divisions below need it positive.
    if (EditCellSize <= 0) return {};
    // Rounding down matters just outside the grid: with origin 375 and cell 750, y = 300 gives
    // -0.1, which floor turns into row 0, outside. A plain cast would give row 1.
    const int row = static_cast<int>(std::floor((y - EditOriginY) / EditCellSize)) + 1;
    const int col = static_cast<int>(std::floor((x - EditOriginX) / EditCellSize)) + 1;
    if (row < 1 || row > EditRows || col < 1 || col > EditCols) return {};
    return {row, col};
}

void EditGrid::RedrawEditGrid(Surface& surface) {
    surface.clear();
    surface.setPenWidth(1);
    surface.setFillStyle(FillStyle::Transparent);
    for (int r = 1; r <= EditRows; ++r)
        for (int c = 1; c <= EditCols; ++c)
            surface.box(cellX(c), cellY(r), cellX(c) + EditCellSize, cellY(r) + EditCellSize,
                        surface.foreColor());
    for (int r = 1; r <= EditRows; ++r)
        for (int c = 1; c <= EditCols; ++c) DrawEditCell(surface, r, c, EditCells(r, c));
}

// Erases the inside of the cell first, so the old number does not show through the new one. Text
// that is no number also empties the stored cell, but a valid number is only drawn; SetEditCell is
// what stores it.
void EditGrid::DrawEditCell(Surface& surface, int row, int col, const std::string& text) {
    const double x = cellX(col);
    const double y = cellY(row);
    surface.filledBox(x + EraseInset, y + EraseInset, x + EditCellSize - EraseInset,
                      y + EditCellSize - EraseInset, surface.backColor());
    if (!isNumberText(text)) {
        EditCells(row, col).clear();
        return;
    }
    surface.setCurrentX(x + RoundHalfEven((EditCellSize - surface.textWidth(text)) / 2.0));
    surface.setCurrentY(y + RoundHalfEven((EditCellSize - surface.textHeight(text)) / 2.0));
    surface.print(text);
}

void EditGrid::SetEditCell(Surface& surface, int row, int col, const std::string& text) {
    DrawEditCell(surface, row, col, text);
    EditCells(row, col) = isNumberText(text) ? text : std::string();
}

void EditGrid::PlaceEditCursor(int row, int col) {
    EditCursorRow = row;
    EditCursorCol = col;
}

// Arrows wrap within the same row or column: Right from column 7 of 7 goes to column 1, the row
// unchanged. Other keys leave the position as it is.
void EditGrid::MoveEditCursor(int key) {
    int row = EditCursorRow;
    int col = EditCursorCol;
    switch (key) {
        case KeyHome:
            row = 1;
            col = 1;
            break;
        case KeyLeft:
            col = col <= 1 ? EditCols : col - 1;
            break;
        case KeyUp:
            row = row <= 1 ? EditRows : row - 1;
            break;
        case KeyRight:
            col = col >= EditCols ? 1 : col + 1;
            break;
        case KeyDown:
            row = row >= EditRows ? 1 : row + 1;
            break;
        default:
            break;
    }
    PlaceEditCursor(row, col);
}

}  // namespace ketta
