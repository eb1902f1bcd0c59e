/*
 * Paints the board onto a Surface from back to front: RedrawBoard lays down the grid, the thin
 * lines, the nodes and last the player's links, so each layer covers the line ends beneath it.
 * Positions come from the geometry's tables of cell centres, so the board must be laid out before
 * it is drawn. The pen width is shared state on the surface: DrawGrid leaves it at the base width,
 * and the link methods double it and set it back. marks_ decides the colours of nodes and links;
 * RedrawBoard may swap it and restores it at the end.
 */
#include "board/board_drawing.h"

#include "puzzle/num_text.h"

namespace ketta {

namespace {
// Index of the grid colour in Settings::SchemeColors.
constexpr int GridSlot = 3;

// Cell numbers index the centre tables; anything else is not drawn.
bool inTable(int k) {
    // Both ends are included, since the tables hold MaxCells + 1 entries.
    return k >= 0 && k <= MaxCells;
}
}  // namespace

// The second line is shifted across the link: a vertical link at x = 100 with gap 50 gets its
// partner at x = 150.
void DrawDoubleLink(Surface& surface, int x1, int y1, int x2, int y2, int gap, Colour colour) {
    if (x1 == x2) {
        surface.line(x1, y1, x1, y2, colour);
        surface.line(x1 + gap, y1, x1 + gap, y2, colour);
    }
    if (y1 == y2) {
        surface.line(x1, y1, x2, y1, colour);
        surface.line(x1, y1 + gap, x2, y1 + gap, colour);
    }
}

// The size comes from the last layout, so a new layout has to be followed by a new call.
void ApplyBoardFont(Surface& surface, const BoardGeometry& geometry) {
    SurfaceFont font;
    font.name = "Arial";
    font.bold = true;
    font.size = geometry.FontSize;
    surface.setFont(font);
}

BoardPainter::BoardPainter(Surface& surface, const PuzzleState& state, const Settings& settings,
                           const BoardGeometry& geometry, const PositionMarks* marks)
    : surface_(surface),
      state_(state),
      settings_(settings),
      geometry_(geometry),
      marks_(marks),
      mistake_(MistakeColour(settings)) {}

bool BoardPainter::isNode(int k) const {
    // validCell is asked first, so RowOf and ColOf are read only for a number it accepts.
    return state_.validCell(k) && state_.NumGrid(state_.RowOf[k], state_.ColOf[k]) > 0;
}

void BoardPainter::RedrawBoard(int flag) {
    const PositionMarks* given = marks_;
    if (flag != ShowPlayerLinks) {
        marks_ = nullptr;  // the solution is no position of the player's
    } else if (!marks_) {
        // own_ keeps these marks alive while marks_ points at them. They are read afresh on each
        // such redraw, because marks_ goes back to null at the end.
        own_ = ReadPositionMarks(state_, settings_);
        marks_ = &*own_;
    }
    surface_.clear();
    DrawGrid();
    drawCandidateLines();
    drawStoredLinks(flag);
    // Nodes follow the thin lines, which run from centre to centre, so the filled shapes hide the
    // line ends.
    for (int r = 1; r <= state_.PuzRows && r <= MaxRows; ++r)
        for (int c = 1; c <= state_.PuzCols && c <= MaxCols; ++c) DrawNode(state_.CellNum(r, c));
    if (flag == ShowPlayerLinks) DrawUserLinks();
    // Single nodes and links drawn later with this painter use the caller's marks again.
    marks_ = given;
}

void BoardPainter::DrawGrid() {
    // The boxes are outlines only; the solid fill comes back below for the round nodes.
    surface_.setFillStyle(FillStyle::Transparent);
    surface_.setPenWidth(1);
    const Colour colour = settings_.SchemeColors[GridSlot];
    const int half = geometry_.HalfCell;
    for (int r = 1; r <= state_.PuzRows && r <= MaxRows; ++r) {
        for (int c = 1; c <= state_.PuzCols && c <= MaxCols; ++c) {
            const int k = state_.CellNum(r, c);
            if (!inTable(k)) continue;
            const int x = geometry_.CellX[k];
            const int y = geometry_.CellY[k];
            surface_.box(x - half, y - half, x + half, y + half, colour);
        }
    }
    surface_.setFillStyle(FillStyle::Solid);
    surface_.setPenWidth(geometry_.BaseDrawWidth);
}

// Joins each node to the cells in its candidate list, whatever ShowLines says. A node with an
// empty list adds nothing.
void BoardPainter::drawCandidateLines() {
    for (int r = 1; r <= state_.PuzRows && r <= MaxRows; ++r) {
        for (int c = 1; c <= state_.PuzCols && c <= MaxCols; ++c) {
            if (state_.NumGrid(r, c) <= 0) continue;
            const int k = state_.CellNum(r, c);
            const CandList& cands = state_.CandGrid(r, c);
            for (int i = 0; i < cands.count; ++i) {
                const int m = cands[i];
                if (!inTable(k) || !inTable(m)) continue;
                surface_.line(geometry_.CellX[k], geometry_.CellY[k], geometry_.CellX[m],
                              geometry_.CellY[m], settings_.GuideColor);
            }
        }
    }
}

void BoardPainter::drawStoredLinks(int flag) {
    // Every possible link comes from the position, never from the stored links.
    if (flag == ShowPlayerLinks && settings_.ShowLines == GuideLinesOpenPairs) {
        if (marks_)
            for (const auto& [a, b] : marks_->openPairs) guideLine(a, b);
        // Leaving here keeps the stored links from being drawn on top of the open pairs.
        return;
    }
    for (const LinkEntry& link : state_.SolLinks) {
        if (!inTable(link.a) || !inTable(link.b)) continue;
        if (flag == ShowPlayerLinks) {
            DrawGuideLine(link.a, link.b);
        } else if (link.kind == KindSingle) {
            // This still passes the ShowLines test, so a solution's single links vanish while
            // guide lines are off or set to open pairs, as marks_ is null here.
            // BoardView::showSolution sets ShowLines to GuideLinesSolution around its redraw; the
            // double links below skip the test.
            DrawGuideLine(link.a, link.b);
        } else if (link.kind == KindDouble) {
            DrawDoubleLink(surface_, geometry_.CellX[link.a], geometry_.CellY[link.a],
                           geometry_.CellX[link.b], geometry_.CellY[link.b], geometry_.DoubleGap,
                           settings_.GuideColor);
        }
    }
}

void BoardPainter::DrawNode(int k) {
    if (!state_.validCell(k)) return;
    const int value = state_.NumGrid(state_.RowOf[k], state_.ColOf[k]);
    if (value <= 0) return;
    const std::string text = NumText(value);
    const int cell = settings_.CellSize;
    const int half = geometry_.HalfCell;
    // Offset from the cell centre to the top left of the text. With a cell of 300, half 150 and
    // text 100 wide, (300 - 100) / 2 - 150 gives -50, so the text starts 50 left of the centre.
    const int dx = RoundHalfEven((cell - surface_.textWidth(text)) / 2.0 - half);
    const int dy = RoundHalfEven((cell - surface_.textHeight(text)) / 2.0 - half);
    const int x = geometry_.CellX[k];
    const int y = geometry_.CellY[k];
    const NodeMark mark = marks_ ? marks_->nodeMark(k) : NodeMark::None;
    // An over-full node takes the mistake colour with ink that reads on it; a
    // finished one keeps its colour with its number dimmed.
    const Colour fill = mark == NodeMark::OverFull ? mistake_ : settings_.NodeFillColor;
    const Colour number = mark == NodeMark::OverFull   ? InkOn(mistake_)
                          : mark == NodeMark::Finished ? FinishedNumberColour(settings_)
                                                       : settings_.NumberColor;
    if (settings_.NodeShape == 1) {
        surface_.setFillColor(fill);
        surface_.circle(x, y, half, fill);
    } else {
        // The square is smaller than the cell: with half 150 it reaches 112.5 each way, a side of
        // 225.
        const double q = 0.75 * half;
        surface_.filledBox(x - q, y - q, x + q, y + q, fill);
    }
    surface_.setCurrentX(x + dx);
    surface_.setCurrentY(y + dy);
    surface_.setForeColor(number);
    surface_.print(text);
}

void BoardPainter::DrawUserLinks() {
    surface_.setPenWidth(2 * geometry_.BaseDrawWidth);
    // Only cells of one row or column can be linked, so each node looks at its
    // row and column, in ascending cell order as a scan of all pairs would.
    const int rows = state_.PuzRows;
    const int cols = state_.PuzCols;
    for (int i = 1; i <= state_.CellCount && i <= MaxCells; ++i) {
        if (!isNode(i)) continue;
        const int r = state_.RowOf[i];
        const int c = state_.ColOf[i];
        // The cells above, the own row and the cells below are taken in turn. Each pair of nodes
        // is looked at from both ends.
        for (int rr = 1; rr < r; ++rr) drawUserLink(i, state_.CellNum(rr, c));
        for (int cc = 1; cc <= cols; ++cc) drawUserLink(i, state_.CellNum(r, cc));
        for (int rr = r + 1; rr <= rows; ++rr) drawUserLink(i, state_.CellNum(rr, c));
    }
    surface_.setPenWidth(geometry_.BaseDrawWidth);
}

// Expects the caller to have set the link pen width and to have checked that i is a node; only j
// is checked here.
void BoardPainter::drawUserLink(int i, int j) {
    const int count = state_.UserLinks(i, j);
    if (count == 0 || !isNode(j)) return;
    const int xi = geometry_.CellX[i];
    const int yi = geometry_.CellY[i];
    const int xj = geometry_.CellX[j];
    const int yj = geometry_.CellY[j];
    const Colour colour = marks_ && marks_->wrongLink(i, j) ? mistake_ : settings_.UserLinkColor;
    if (count == 1) {
        // Paint out the second line a double link would have left.
        DrawDoubleLink(surface_, xi, yi, xj, yj, geometry_.DoubleGap, surface_.backColor());
        // The wipe above covers the centre line too, so the single line has to come after it.
        surface_.line(xi, yi, xj, yj, colour);
    } else if (count == 2) {
        DrawDoubleLink(surface_, xi, yi, xj, yj, geometry_.DoubleGap, colour);
    }
    // Links run from centre to centre, so both nodes are painted again over their ends. A count
    // above 2 draws no line but still repaints the nodes.
    DrawNode(j);
    DrawNode(i);
}

void BoardPainter::DrawPlayerLink(int a, int b) {
    if (!isNode(a) || !isNode(b)) return;
    surface_.setPenWidth(2 * geometry_.BaseDrawWidth);
    drawUserLink(a, b);
    surface_.setPenWidth(geometry_.BaseDrawWidth);
}

void BoardPainter::DrawGuideLine(int a, int b) {
    if (settings_.ShowLines == GuideLinesOff) return;
    // Without marks no pair counts as open, so nothing is drawn in this mode.
    if (settings_.ShowLines == GuideLinesOpenPairs && !(marks_ && marks_->openPair(a, b))) return;
    guideLine(a, b);
}

void BoardPainter::guideLine(int a, int b) {
    if (!inTable(a) || !inTable(b)) return;
    surface_.line(geometry_.CellX[a], geometry_.CellY[a], geometry_.CellX[b], geometry_.CellY[b],
                  settings_.GuideColor);
}

}  // namespace ketta
