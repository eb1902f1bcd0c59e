/*
 * Connects the puzzle state and settings to the widgets that show them. Most commands settle a
 * cell size, run LayoutBoard to update the geometry and widgets, and then redraw, in that order,
 * because drawing reads the cell centres. drawn_ holds the marks of the position last read for
 * drawing; painter() hands out a pointer to it, and followMove compares it with the new position
 * to decide how much to repaint.
 */
#include "board/board_view.h"

#include <utility>

#include "puzzle/num_text.h"
#include "widgets/twips.h"

namespace ketta {

namespace {
// Index of the background colour in Settings::SchemeColors.
constexpr int BackgroundSlot = 2;
}

BoardView::BoardView(PuzzleState& state, Settings& settings, QWidget* parentWidget)
    : QObject(parentWidget), state_(state), settings_(settings) {
    frame_ = new BoardFrame(parentWidget);
    picture_ = new BoardPicture(frame_);
    connect(picture_, &BoardPicture::screenChanged, this, &BoardView::followPixelRatio);
    // The picture fills solid from the start; its fill colour is the background.
    ImageSurface& s = surface();
    s.setFillStyle(FillStyle::Solid);
    s.setPenWidth(geometry_.BaseDrawWidth);
    applyBackground();
    // Has to follow applyBackground, which sets the back colour read here.
    s.setFillColor(s.backColor());
    ApplyBoardFont(s, geometry_);
}

void BoardView::applyBackground() {
    const Colour colour = settings_.SchemeColors[BackgroundSlot];
    frame_->setBackground(colour);
    surface().setBackColor(colour);
}

void BoardView::applyGeometry() {
    picture_->setBoardSize(geometry_.PictureWidth, geometry_.PictureHeight);
    picture_->moveTo(geometry_.PictureLeft, geometry_.PictureTop);
    picture_->marker()->setSide(geometry_.MarkerSize);
    ApplyBoardFont(surface(), geometry_);
    surface().setPenWidth(geometry_.BaseDrawWidth);
}

void BoardView::LayoutBoard() {
    // The pixel ratio is taken over before applyGeometry sizes the surface.
    surface().setPixelRatio(pixelRatioOf(picture_));
    ketta::LayoutBoard(state_, settings_, geometry_);
    applyGeometry();
}

void BoardView::setFrameSize(double width, double height) {
    frame_->resize(twipsToPixels(width), twipsToPixels(height));
    if (width == geometry_.FrameWidth && height == geometry_.FrameHeight) return;
    // Worked out before the new frame size is stored, as both the fit and its clamp depend on the
    // old one.
    const int oldFit = ClampedCellSize(
        FittedCellSize(state_.PuzRows, state_.PuzCols, geometry_.FrameWidth, geometry_.FrameHeight),
        geometry_);
    geometry_.FrameWidth = width;
    geometry_.FrameHeight = height;
    // Without a puzzle only the frame size is kept, ready for the next fit.
    if (state_.PuzRows < 1 || state_.PuzCols < 1) return;
    const int fit = FittedCellSize(state_.PuzRows, state_.PuzCols, width, height);
    // The player's zoom, as a share of the old fit, carries over.
    const bool zoomed = settings_.CellSize != oldFit && oldFit > 0;
    // With an old fit of 500, a cell of 550 and a new fit of 600, the cell becomes 550 * 600 / 500
    // = 660. An unzoomed board takes the plain fit, which LayoutBoard clamps.
    settings_.CellSize =
        zoomed
            ? RoundHalfEven(settings_.CellSize * double(ClampedCellSize(fit, geometry_)) / oldFit)
            : fit;
    settings_.FitCellSize = fit;
    LayoutBoard();
    RedrawBoard(ShowPlayerLinks);
}

void BoardView::followPixelRatio() {
    // LayoutBoard stores the new ratio, so a repeated signal for the same ratio ends here.
    if (surface().pixelRatio() == pixelRatioOf(picture_)) return;
    LayoutBoard();
    RedrawBoard(ShowPlayerLinks);
}

void BoardView::FitBoardToPuzzle() {
    settings_.CellSize =
        FittedCellSize(state_.PuzRows, state_.PuzCols, geometry_.FrameWidth, geometry_.FrameHeight);
    // Stored before the layout clamps CellSize; a zoom reset passes through the same clamp again.
    settings_.FitCellSize = settings_.CellSize;
    LayoutBoard();
}

void BoardView::NewEmptyGrid() {
    ketta::NewEmptyGrid(state_, settings_, geometry_);
    applyGeometry();
}

void BoardView::RedrawBoard(int flag) {
    // The scheme may have changed since the last redraw.
    applyBackground();
    // Refreshed before painter() is used, since the painter reads its marks from drawn_.
    drawn_ = ReadPositionMarks(state_, settings_);
    painter().RedrawBoard(flag);
}

void BoardView::clearBoard() {
    applyBackground();
    surface().clear();
    // Whatever is drawn next is drawn for the position as it stands.
    drawn_ = ReadPositionMarks(state_, settings_);
}

void BoardView::followMove(int a, int b) {
    PositionMarks now = ReadPositionMarks(state_, settings_);
    // If the marks changed beyond this pair, only a full redraw brings the other nodes and links
    // up to date.
    if (!OnlyPairDiffers(drawn_, now, a, b)) {
        RedrawBoard(ShowPlayerLinks);
        return;
    }
    // Must come before painter() draws, so the repaint below uses the new marks.
    drawn_ = std::move(now);
    if (!settings_.ShowMistakes && !settings_.ShowFinished) return;
    // The move drew the link and its nodes with the marks from before it.
    BoardPainter again = painter();
    // The link goes first and the nodes after it, so they stay on top.
    if (state_.UserLinks(a, b) > 0 && drawn_.wrongLink(a, b)) again.DrawPlayerLink(a, b);
    again.DrawNode(a);
    again.DrawNode(b);
}

void BoardView::showMarker(int k) {
    if (!state_.validCell(k)) return;
    // CellX and CellY are centres, while the marker is placed by its top left corner.
    picture_->showMarker(geometry_.CellX[k] - geometry_.HalfCell,
                         geometry_.CellY[k] - geometry_.HalfCell);
}

void BoardView::zoom(int index) {
    settings_.CellSize = ZoomedCellSize(index, settings_);
    LayoutBoard();
    RedrawBoard(ShowPlayerLinks);
}

void BoardView::showSolution() {
    const int showLines = settings_.ShowLines;
    settings_.ShowLines = GuideLinesSolution;
    RedrawBoard(ShowSolution);
    // The settings are shared with the window, so the player's own choice is put back once the
    // solution is drawn.
    settings_.ShowLines = showLines;
}

void BoardView::viewSolutionPressed() {
    showSolution();
}

void BoardView::viewSolutionReleased() {
    RedrawBoard(ShowPlayerLinks);
}

}  // namespace ketta
