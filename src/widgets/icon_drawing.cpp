#include "widgets/icon_drawing.h"

#include <cmath>

namespace ketta {

QPixmap drawnPicture(int side, qreal units, qreal devicePixelRatio, qreal opacity,
                     const PictureStrokes& draw) {
    const int pixels = static_cast<int>(std::ceil(side * devicePixelRatio));
    QPixmap pixmap(pixels, pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter already counts in device-independent pixels; only a grid
    // of another size needs a scale on top.
    if (side != units) p.scale(side / units, side / units);
    if (opacity < 1.0) p.setOpacity(opacity);
    draw(p);
    return pixmap;
}

QPen roundPen(const QColor& colour, qreal width) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void setInk(QPainter& p, const QPen& pen, const QBrush& brush) {
    p.setPen(pen);
    p.setBrush(brush);
}

// A move to the first point and a line to each next one: the same elements
// a path written out by hand has, so the pixels come out the same.
QPainterPath openPath(const QPolygonF& points) {
    QPainterPath path;
    for (int i = 0; i < points.size(); ++i) {
        if (i == 0)
            path.moveTo(points[i]);
        else
            path.lineTo(points[i]);
    }
    return path;
}

QPainterPath closedPath(const QPolygonF& points) {
    QPainterPath path = openPath(points);
    path.closeSubpath();
    return path;
}

void drawCircle(QPainter& p, const QPointF& centre, qreal radius) {
    p.drawEllipse(centre, radius, radius);
}

void drawCross(QPainter& p, const QPointF& centre, qreal half) {
    p.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    p.drawLine(centre + QPointF(half, -half), centre + QPointF(-half, half));
}

}  // namespace ketta
