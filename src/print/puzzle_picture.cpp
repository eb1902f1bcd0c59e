/*
 * Draws the picture in layers on a Surface, later ones covering earlier ones: header, grid boxes,
 * links if the mode asks for them, then nodes, whose fill hides the link ends running to their
 * centres. PictureLayoutFor turns the puzzle's size into twips and CellPlace turns a row and
 * column into a point. PicturePainter works only from these and the puzzle state, so one painter
 * serves both the large grid and the small solved copy. Font, pen width, fill style and print
 * position stay on the surface between calls, so each stage sets what it needs before it draws.
 */
#include "print/puzzle_picture.h"

#include <algorithm>

#include "board/board_drawing.h"
#include "puzzle/num_text.h"
#include "widgets/product.h"

namespace ketta {

namespace {

constexpr Colour Black = 0x00000000;
constexpr Colour LightGrey = 0x00C0C0C0;
constexpr Colour White = 0x00FFFFFF;

// Cell centres of one copy of the puzzle: the large one or the page's small
// solved one.
struct CellPlace {
    // Brace lists below fill these five fields by position, so their order matters. With left 1000
    // and step 900, column 3 is centred at 2800.
    int left = 0;  // centre of column 1
    int top = 0;   // centre of row 1
    int step = 0;
    int half = 0;
    int gap = 0;
    int x(int col) const { return left + (col - 1) * step; }
    int y(int row) const { return top + (row - 1) * step; }
};

class PicturePainter {
  public:
    PicturePainter(Surface& surface, const PuzzleState& state, int lineWidth)
        : surface_(surface), state_(state), lineWidth_(lineWidth) {}

    // Boxes of two by two cells, so every inner boundary is drawn twice.
    void grid(const CellPlace& at) {
        // The boxes overlap, so a solid fill would paint over their neighbours. It is set on each
        // call because round nodes leave the fill solid, as before the small grid of a page.
        surface_.setFillStyle(FillStyle::Transparent);
        for (int r = 1; r <= state_.PuzRows - 1; ++r) {
            for (int c = 1; c <= state_.PuzCols - 1; ++c) {
                surface_.box(at.x(c) - at.half, at.y(r) - at.half, at.x(c) + at.step + at.half,
                             at.y(r) + at.step + at.half, LightGrey);
            }
        }
    }

    // Pairs left without a link by the solver (kind "2") are not drawn.
    void solution(const CellPlace& at) {
        for (const LinkEntry& entry : state_.SolLinks) {
            const int xa = at.x(state_.colOf(entry.a)), ya = at.y(state_.rowOf(entry.a));
            const int xb = at.x(state_.colOf(entry.b)), yb = at.y(state_.rowOf(entry.b));
            // The grid was drawn with a pen of width 1, so the links set their own.
            surface_.setPenWidth(lineWidth_);
            if (entry.kind == KindSingle)
                surface_.line(xa, ya, xb, yb, Black);
            else if (entry.kind == KindDouble)
                DrawDoubleLink(surface_, xa, ya, xb, yb, at.gap, Black);
        }
    }

    void nodes(const CellPlace& at, int nodeShape) {
        for (int r = 1; r <= state_.PuzRows; ++r) {
            for (int c = 1; c <= state_.PuzCols; ++c) {
                const int v = state_.NumGrid(r, c);
                if (v > 0) node(at, at.x(c), at.y(r), NumText(v), nodeShape);
            }
        }
    }

  private:
    void node(const CellPlace& at, double x, double y, const std::string& text, int nodeShape) {
        // An offset from the cell's centre to the text's top-left corner. In the small grid (step
        // 160, half 80) a text 40 wide gets 60 - 80 = -20, half its width to the left.
        const double dx = (at.step - surface_.textWidth(text)) / 2 - at.half;
        const double dy = (at.step - surface_.textHeight(text)) / 2 - at.half;
        if (nodeShape == 1) {
            surface_.setFillStyle(FillStyle::Solid);
            surface_.setFillColor(LightGrey);
            surface_.circle(x, y, at.half, Black);
        } else {
            const double q = 0.75 * at.half;
            surface_.filledBox(x - q, y - q, x + q, y + q, LightGrey);
            // The outline is a second box over the filled one, so it must be transparent to leave
            // the grey showing.
            surface_.setFillStyle(FillStyle::Transparent);
            surface_.box(x - q, y - q, x + q, y + q, Black);
        }
        surface_.setCurrentX(x + dx);
        surface_.setCurrentY(y + dy);
        surface_.setForeColor(Black);
        surface_.print(text);
    }

    Surface& surface_;
    const PuzzleState& state_;
    int lineWidth_;
};

void setFont(Surface& surface, double size) {
    surface.setFont(SurfaceFont{"arial", size, false});
}

}  // namespace

PictureLayout PictureLayoutFor(int rows, int cols) {
    PictureLayout layout;
    layout.larger = std::max(rows, cols);
    // Each row or column beyond five takes 30 twips off. At 7 this gives 905, so step is capped at
    // 900 while half comes from 452.5; at 25 it gives 365, below the cap, and step is 365.
    const int uncapped = 965 - 30 * (layout.larger - 5);
    layout.step = std::min(uncapped, 900);
    layout.half = RoundHalfEven(uncapped / 2.0);
    layout.gap = RoundHalfEven(layout.step / 8.0);
    layout.numberFontSize = 14.0 - (rows - 5) / 3.0;
    return layout;
}

std::string PictureTitle(const std::string& prefix, int number, const std::string& path) {
    return prefix + PaddedNumText(number) + " file:" + path;
}

void RenderPuzzlePicture(Surface& surface, int x0, int y0, int mode, const std::string& title,
                         const PuzzleState& state, Settings& settings) {
    // Must come before the painter is built, which copies the width.
    settings.PrintLineWidth = 2;
    const PictureLayout layout = PictureLayoutFor(state.PuzRows, state.PuzCols);
    const bool onPage = mode >= PicturePage;
    if (!onPage) {
        // Sized to the picture before drawing rather than cut afterwards: what
        // lies beyond the cut is never seen, and a surface as large as the
        // whole drawing area would take hundreds of megabytes of image.
        surface.setSize((state.PuzCols + 2) * layout.step, (state.PuzRows + 3) * layout.step);
        surface.setBackColor(White);
        surface.clear();
    }

    surface.setCurrentX(x0);
    surface.setCurrentY(y0 - 200);
    setFont(surface, 8);
    surface.setForeColor(Black);
    surface.print(title);
    surface.setCurrentX(x0);
    // The program has no web address to print, so the footer names it alone.
    surface.print(ProductName);

    setFont(surface, layout.numberFontSize);
    surface.setForeColor(Black);
    surface.setPenWidth(1);
    PicturePainter painter(surface, state, settings.PrintLineWidth);
    const CellPlace large{x0, y0 + 800, layout.step, layout.half, layout.gap};
    painter.grid(large);
    if (mode == PictureWithSolution || mode == PicturePageSolved) painter.solution(large);
    surface.setPenWidth(settings.PrintLineWidth);
    painter.nodes(large, settings.NodeShape);
    if (mode != PicturePage) return;

    setFont(surface, 6);
    surface.setForeColor(Black);
    surface.setCurrentX(x0);
    // A fixed place on the page, while the large grid moves with y0. That grid reaches lowest at
    // 19 rows (step 545, half 272): y0 + 800 + 18 * 545 + 272 = y0 + 10882, so it stays above the
    // caption while y0 is below 618.
    surface.setCurrentY(SmallCaptionY);
    surface.print("Solution" + PaddedNumText(state.PuzRows) + "x" + NumText(state.PuzCols));
    setFont(surface, 5);
    const CellPlace small{x0, SmallGridY, SmallStep, SmallStep / 2, SmallStep / 8};
    surface.setPenWidth(1);
    painter.grid(small);
    painter.solution(small);
    surface.setPenWidth(settings.PrintLineWidth);
    painter.nodes(small, settings.NodeShape);
    surface.setPenWidth(1);
}

}  // namespace ketta
