/*
 * Paints the message box pictures with QPainter calls instead of loading image files. MsgPicture
 * asks MsgPictureSize for the edge length, returns a null pixmap when that is 0, and otherwise has
 * drawnPicture run drawPlace, which picks the routine for the place. The routines paint back to
 * front, so the order of their calls decides what covers what. They also lean on painter state: a
 * pen or brush stays in force until the next change, and several steps reuse the one set before.
 */
#include "widgets/msgbox/msgbox_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "widgets/icon_drawing.h"
#include "widgets/msgbox/msgbox_style.h"

namespace ketta {

namespace {

// Turns degrees into the radians that std::cos and std::sin expect.
constexpr qreal kPi = 3.14159265358979323846;

// Every picture is drawn in its own pixel grid (32 or 24 units) with
// antialiasing; the pixmap's ratio takes care of sharper screens.

QLinearGradient vertical(qreal top, qreal bottom, const QColor& light, const QColor& dark) {
    // Both ends have x = 0, so the colour changes with y only. The rows are grid coordinates, not
    // fractions of the shape, and past top and bottom the end colours simply carry on.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    return g;
}

// A glossy disc: the common ground of question, information, error and happy.
void disc(QPainter& p, const QColor& light, const QColor& dark, const QColor& rim) {
    // The disc is centred on (16, 16) with radius 14.5, which leaves room for the rim inside the
    // 32 unit grid.
    const QRectF r(1.5, 1.5, 29, 29);
    // The gradient's centre lies up and left of the disc's, so light seems to fall from there. The
    // far edge of the disc is about 8.1 + 14.5 = 22.6 units away, so radius 22 reaches the dark
    // colour just at the lower right rim.
    QRadialGradient g(QPointF(12, 9), 22);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    setInk(p, roundPen(rim), g);
    p.drawEllipse(r);
    // Soft highlight across the top.
    QLinearGradient shine(0, 3, 0, 16);
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    setInk(p, Qt::NoPen, shine);
    // The ellipse spans y 3 to 16, the same rows as the gradient, so the shine has faded to
    // nothing at its lower edge and shows no border there.
    p.drawEllipse(QRectF(6, 3, 20, 13));
}

// A glyph of the bold face, centred on (cx, cy).
void glyph(QPainter& p, const QString& text, qreal pixelSize, qreal cx, qreal cy,
           const QColor& colour) {
    // The text becomes an outline path and is centred by the box around its ink. Centring by
    // baseline and advance width would leave a sign such as "?" visibly off the middle.
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(pixelSize));
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(cx - box.center().x(), cy - box.center().y());
    setInk(p, Qt::NoPen, colour);
    p.drawPath(path);
}

void drawQuestion(QPainter& p) {
    disc(p, QColor(120, 178, 255), QColor(24, 88, 196), QColor(18, 64, 140));
    glyph(p, QStringLiteral("?"), 24, 16, 16.5, Qt::white);
}

void drawInformation(QPainter& p) {
    // The same three colours as in drawQuestion; change both together to keep the two discs alike.
    disc(p, QColor(120, 178, 255), QColor(24, 88, 196), QColor(18, 64, 140));
    setInk(p, Qt::NoPen, Qt::white);
    drawCircle(p, QPointF(16, 8.8), 2.6);
    p.drawPath(closedPath({{12.5, 13.2},
                           {18, 13.2},
                           {18, 22.4},
                           {20, 22.4},
                           {20, 25},
                           {12, 25},
                           {12, 22.4},
                           {14, 22.4},
                           {14, 15.6},
                           {12.5, 15.6}}));
}

void drawExclamation(QPainter& p) {
    const QPainterPath triangle = closedPath({{16, 3.5}, {29.5, 27.5}, {2.5, 27.5}});
    const QLinearGradient fill = vertical(3, 28, QColor(255, 226, 92), QColor(242, 168, 0));
    // A wide pen in the rim colour rounds the corners.
    setInk(p, roundPen(QColor(176, 118, 0), 3.0), fill);
    p.drawPath(triangle);
    // The second fill, without a pen, covers the inner half of the 3 unit rim. Only the outer 1.5
    // units stay visible, and the corners remain round.
    setInk(p, Qt::NoPen, fill);
    p.drawPath(triangle);
    const QColor ink(58, 40, 0);
    setInk(p, roundPen(ink, 1.0), ink);
    p.drawPath(closedPath({{14.3, 10.5}, {17.7, 10.5}, {16.9, 20}, {15.1, 20}}));
    // Only the pen goes; the dot is filled with the ink brush set for the stroke above it.
    p.setPen(Qt::NoPen);
    drawCircle(p, QPointF(16, 23.6), 1.9);
}

void drawError(QPainter& p) {
    disc(p, QColor(255, 128, 112), QColor(200, 30, 24), QColor(136, 18, 12));
    // Has to follow disc, which sets a pen of its own for the rim and then none for the shine.
    p.setPen(roundPen(Qt::white, 3.6));
    drawCross(p, QPointF(16, 16), 5.5);
}

void drawCritical(QPainter& p) {
    auto octagon = [](qreal radius) {
        QPolygonF corners;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees puts flat edges, not corners, at the top, bottom and sides.
            // With radius 15.6 the first corner is at about (30.4, 22.0), so the shape just fits
            // the 32 unit grid.
            const qreal a = (22.5 + 45.0 * i) * kPi / 180.0;
            corners << QPointF(16 + radius * std::cos(a), 16 + radius * std::sin(a));
        }
        return closedPath(corners);
    };
    setInk(p, roundPen(QColor(120, 12, 12), 1.0),
           vertical(1, 31, QColor(240, 84, 74), QColor(176, 20, 20)));
    p.drawPath(octagon(15.6));
    // No brush here, or the inner ring would paint over the red face.
    setInk(p, roundPen(QColor(255, 255, 255, 230), 1.4), Qt::NoBrush);
    p.drawPath(octagon(13.2));
    setInk(p, Qt::NoPen, Qt::white);
    p.drawRoundedRect(QRectF(8, 13.6, 16, 4.8), 1.2, 1.2);
}

void drawHappy(QPainter& p) {
    disc(p, QColor(255, 238, 140), QColor(245, 178, 0), QColor(176, 120, 0));
    const QColor ink(84, 52, 0);
    setInk(p, Qt::NoPen, ink);
    p.drawEllipse(QPointF(11.3, 12.5), 1.9, 2.7);
    p.drawEllipse(QPointF(20.7, 12.5), 1.9, 2.7);
    // The cheeks are translucent, so the disc's shading shows through them. Like the eyes they
    // mirror each other about x = 16.
    p.setBrush(QColor(255, 120, 90, 90));
    p.drawEllipse(QPointF(7.8, 18.5), 2.6, 1.8);
    p.drawEllipse(QPointF(24.2, 18.5), 2.6, 1.8);
    QPainterPath smile;
    smile.moveTo(9.2, 18.2);
    // The control points at y 25.5 only pull the curve: its lowest point is 0.25 * 18.2 + 0.75 *
    // 25.5, about 23.7.
    smile.cubicTo(11.5, 25.5, 20.5, 25.5, 22.8, 18.2);
    setInk(p, roundPen(ink, 2.2), Qt::NoBrush);
    p.drawPath(smile);
}

void drawTrash(QPainter& p) {
    const QColor rim(84, 92, 104);
    // This gradient runs sideways, with its lightest stop left of the middle, which makes the flat
    // side of the bin look round.
    QLinearGradient metal(5, 0, 19, 0);
    metal.setColorAt(0, QColor(168, 176, 188));
    metal.setColorAt(0.4, QColor(226, 230, 236));
    metal.setColorAt(1, QColor(150, 158, 170));
    setInk(p, roundPen(rim), metal);
    p.drawPath(closedPath({{5.5, 8}, {18.5, 8}, {17.2, 21.5}, {6.8, 21.5}}));
    p.setPen(roundPen(QColor(110, 118, 130), 1.2));
    for (qreal x : {9.4, 12.0, 14.6}) p.drawLine(QPointF(x, 10.6), QPointF(x, 19.2));
    setInk(p, roundPen(rim), vertical(4, 7, QColor(214, 219, 226), QColor(150, 158, 170)));
    p.drawRoundedRect(QRectF(3.5, 4.5, 17, 2.8), 1, 1);
    // The handle is an outline only and keeps the rim pen of the lid. Its lower edge, 2.2 + 2.3 =
    // 4.5, rests on the top of the lid.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(9.5, 2.2, 5, 2.3), 0.8, 0.8);
}

void drawPrinter(QPainter& p) {
    const QColor rim(62, 68, 80);
    setInk(p, roundPen(QColor(150, 150, 150)), Qt::white);
    // The blank sheet comes first, so that the body, which starts at y 11.5, hides its lower end.
    p.drawRect(QRectF(9.5, 3.5, 13, 9));
    setInk(p, roundPen(rim), vertical(11, 24, QColor(150, 160, 174), QColor(84, 92, 106)));
    p.drawRoundedRect(QRectF(2.5, 11.5, 27, 12), 2.5, 2.5);
    p.setPen(roundPen(QColor(40, 44, 52), 1.4));
    p.drawLine(QPointF(7, 19.5), QPointF(25, 19.5));
    setInk(p, Qt::NoPen, QColor(80, 220, 100));
    drawCircle(p, QPointF(25.2, 15.2), 1.3);
    setInk(p, roundPen(QColor(150, 150, 150)), Qt::white);
    // The printed sheet comes last and begins at y 19.5, on the slot line, so it seems to come out
    // of the slot.
    p.drawRect(QRectF(8.5, 19.5, 15, 10));
    p.setPen(roundPen(QColor(120, 150, 200), 1.0));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(18, 26));
}

void drawLightOn(QPainter& p) {
    p.setPen(roundPen(QColor(255, 196, 0), 1.6));
    for (int i = 0; i < 8; ++i) {
        if (i == 4) continue;  // no ray where the screw base sits
        const qreal a = (90.0 + 45.0 * i) * kPi / 180.0;
        // Screen y grows downwards, so the sine is negated to make 90 degrees point up. For i = 2
        // the angle is 180 and the ray runs from (4.5, 12) to (1.2, 12); for i = 4 it is 270,
        // straight down.
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(QPointF(16, 12) + dir * 11.5, QPointF(16, 12) + dir * 14.8);
    }
    QPainterPath bulb;
    // The outline runs clockwise from the left of the neck over the top to the right of it;
    // closing it draws the flat bottom at y 20.5, where the base begins.
    bulb.moveTo(12.6, 20.5);
    bulb.cubicTo(12.4, 17.5, 8.2, 15.8, 8.2, 11.4);
    bulb.cubicTo(8.2, 6.9, 11.8, 3.8, 16, 3.8);
    bulb.cubicTo(20.2, 3.8, 23.8, 6.9, 23.8, 11.4);
    bulb.cubicTo(23.8, 15.8, 19.6, 17.5, 19.4, 20.5);
    bulb.closeSubpath();
    QRadialGradient glow(QPointF(15, 10), 10);
    glow.setColorAt(0, QColor(255, 255, 230));
    glow.setColorAt(0.55, QColor(255, 238, 120));
    glow.setColorAt(1, QColor(255, 200, 20));
    setInk(p, roundPen(QColor(200, 140, 0)), glow);
    p.drawPath(bulb);
    setInk(p, roundPen(QColor(230, 110, 0), 1.0), Qt::NoBrush);
    p.drawPath(openPath(
        {{13.8, 17.5}, {14.6, 12.5}, {15.6, 14.5}, {16.4, 12.5}, {17.4, 14.5}, {18.2, 12.5}}));
    setInk(p, roundPen(QColor(78, 84, 94)),
           vertical(20, 27, QColor(200, 205, 212), QColor(120, 126, 136)));
    // Both rings share one gradient over y 20 to 27, so the shading runs on from one to the next.
    p.drawRoundedRect(QRectF(12.3, 20.5, 7.4, 2.4), 0.8, 0.8);
    p.drawRoundedRect(QRectF(12.7, 22.9, 6.6, 2.3), 0.8, 0.8);
    p.setBrush(QColor(78, 84, 94));
    p.drawRoundedRect(QRectF(14.3, 25.2, 3.4, 2.0), 0.8, 0.8);
}

void drawExit(QPainter& p) {
    setInk(p, roundPen(QColor(60, 40, 24)), QColor(52, 38, 30));
    p.drawRect(QRectF(5.5, 3.5, 15, 26));
    setInk(p, roundPen(QColor(96, 58, 22)),
           vertical(3, 31, QColor(214, 150, 84), QColor(150, 92, 38)));
    // The leaf hangs at x 5.5, the left side of the frame. Its free edge sits lower, 6.2 against
    // 3.5 and 31.2 against 29.5, which makes the door look swung open.
    p.drawPath(closedPath({{5.5, 3.5}, {13.5, 6.2}, {13.5, 31.2}, {5.5, 29.5}}));
    setInk(p, Qt::NoPen, QColor(250, 214, 110));
    drawCircle(p, QPointF(11.6, 18.2), 1.1);
    setInk(p, roundPen(QColor(20, 110, 40)),
           vertical(8, 25, QColor(110, 220, 120), QColor(34, 150, 60)));
    p.drawPath(closedPath({{14.5, 13.5},
                           {22.5, 13.5},
                           {22.5, 8.8},
                           {30.5, 16.5},
                           {22.5, 24.2},
                           {22.5, 19.5},
                           {14.5, 19.5}}));
}

void drawSave(QPainter& p) {
    QPainterPath body;
    body.moveTo(2.5, 4);
    // Three corners are rounded by 1.5 units; the top right one is cut off straight, from (18.5,
    // 2.5) to (21.5, 5.5).
    body.quadTo(2.5, 2.5, 4, 2.5);
    body.lineTo(18.5, 2.5);
    body.lineTo(21.5, 5.5);
    body.lineTo(21.5, 20);
    body.quadTo(21.5, 21.5, 20, 21.5);
    body.lineTo(4, 21.5);
    body.quadTo(2.5, 21.5, 2.5, 20);
    body.closeSubpath();
    setInk(p, roundPen(QColor(24, 58, 120)),
           vertical(2, 22, QColor(84, 140, 222), QColor(36, 86, 170)));
    p.drawPath(body);
    setInk(p, roundPen(QColor(120, 128, 140)),
           vertical(2, 9, QColor(236, 240, 245), QColor(190, 198, 208)));
    p.drawRect(QRectF(6.5, 2.5, 10, 6.5));
    setInk(p, Qt::NoPen, QColor(52, 62, 78));
    p.drawRect(QRectF(13, 3.6, 2.4, 4.3));
    setInk(p, roundPen(QColor(200, 206, 214)), Qt::white);
    p.drawRoundedRect(QRectF(5.5, 12.5, 13, 9), 1, 1);
    p.setPen(roundPen(QColor(150, 180, 230), 1.0));
    p.drawLine(QPointF(7.5, 15.5), QPointF(16.5, 15.5));
    p.drawLine(QPointF(7.5, 18.5), QPointF(14.5, 18.5));
}

void drawOpen(QPainter& p) {
    setInk(p, roundPen(QColor(150, 100, 10)),
           vertical(5, 20, QColor(232, 176, 52), QColor(196, 134, 18)));
    // Back to front: the folder's back with its tab, the sheet, then the front. The front starts
    // at y 11 and hides the lower part of the sheet, which reaches down to 16.5.
    p.drawPath(
        closedPath({{2.5, 5.5}, {8.5, 5.5}, {10.5, 7.5}, {19.5, 7.5}, {19.5, 19.5}, {2.5, 19.5}}));
    setInk(p, roundPen(QColor(170, 170, 170)), Qt::white);
    p.drawRect(QRectF(5.5, 8.5, 12, 8));
    setInk(p, roundPen(QColor(160, 110, 12)),
           vertical(11, 21, QColor(255, 220, 120), QColor(240, 180, 50)));
    p.drawPath(closedPath({{5, 11}, {22.5, 11}, {19.5, 20.5}, {2.5, 20.5}}));
}

// The picture of a drawn place on its own grid.
void drawPlace(QPainter& p, int place) {
    // A new picture needs a case here and the matching size in MsgPictureSize. The drawing must
    // suit that size: bin, save and open use 24 units, the others 32.
    switch (place) {
        case PicQuestion:
            drawQuestion(p);
            break;
        case PicExclamation:
            drawExclamation(p);
            break;
        case PicInformation:
            drawInformation(p);
            break;
        case PicError:
            drawError(p);
            break;
        case PicCritical:
            drawCritical(p);
            break;
        case PicHappy:
            drawHappy(p);
            break;
        case PicTrash:
            drawTrash(p);
            break;
        case PicPrint:
            drawPrinter(p);
            break;
        case PicLightOn:
            drawLightOn(p);
            break;
        case PicExit:
            drawExit(p);
            break;
        case PicSave:
            drawSave(p);
            break;
        case PicOpen:
            drawOpen(p);
            break;
        default:
            break;
    }
}

}  // namespace

int MsgPictureSize(int place) {
    switch (place) {
        case PicTrash:
        case PicSave:
        case PicOpen:
            return 24;
        case 9:
        case 13:
            return 0;
        default:
            // Places outside 0 to 13 give 0 too, so -1 or 14 is treated like an empty place.
            return place >= 0 && place < MsgPicturePlaces ? 32 : 0;
    }
}

QPixmap MsgPicture(int place, qreal devicePixelRatio) {
    const int size = MsgPictureSize(place);
    // Covers the empty places and those out of range, so drawnPicture is never asked for a picture
    // without area.
    if (size == 0) return QPixmap();
    return drawnPicture(size, size, devicePixelRatio, 1.0,
                        [place](QPainter& p) { drawPlace(p, place); });
}

}  // namespace ketta
