// Drawing helpers shared by the pictures the program draws in code, the
// message box's and the toolbar's: a transparent antialiased canvas laid over
// a grid of drawing units, round pens, pen and brush in one step, outlines
// through lists of points, circles and crosses.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace ketta {

using PictureStrokes = std::function<void(QPainter&)>;

// A transparent picture `side` pixels square for the given device pixel
// ratio, with `draw` run on an antialiased painter whose coordinates span
// `units` units across the side; an opacity below 1 fades the whole drawing.
QPixmap drawnPicture(int side, qreal units, qreal devicePixelRatio, qreal opacity,
                     const PictureStrokes& draw);

// A pen with round ends and round corners, which keeps small shapes soft.
QPen roundPen(const QColor& colour, qreal width = 1.0);

// Outline and fill for the shapes drawn next.
void setInk(QPainter& p, const QPen& pen, const QBrush& brush);

// The outline through the points in turn, closed back to the first.
QPainterPath closedPath(const QPolygonF& points);
// The line through the points in turn, left open.
QPainterPath openPath(const QPolygonF& points);

// A circle in the current pen and brush.
void drawCircle(QPainter& p, const QPointF& centre, qreal radius);
// Two diagonal strokes in the current pen, crossing at the centre, each end
// `half` units off it in both directions.
void drawCross(QPainter& p, const QPointF& centre, qreal half);

}  // namespace ketta
