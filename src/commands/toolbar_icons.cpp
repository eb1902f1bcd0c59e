/*
 * Draws the toolbar's pictures in code, with no image files. A table maps each picture's name to a
 * function that paints it in coordinates of a 24 x 24 grid. toolbarIcon looks the name up and has
 * drawnPicture run that function for each size, once at full strength and once faint. Within a
 * picture the order of strokes matters, since later ones cover earlier ones.
 */
#include "commands/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

#include "widgets/icon_drawing.h"

namespace ketta {

namespace {

const QColor kInk(40, 48, 58);
const QColor kAccent(32, 112, 200);
const QColor kGood(40, 150, 70);
const QColor kStop(200, 50, 40);
const QColor kPaper(250, 250, 246);

// Every picture is drawn on a 24 x 24 grid; greyed out, it is drawn faintly
// over the button.
constexpr qreal kGridUnits = 24;
// Used for the Disabled pixmaps only; the Normal ones are drawn at 1.0.
constexpr qreal kGreyedOpacity = 0.35;

// The left arrow is the right one mirrored about the middle of the grid: each x becomes 24 - x, so
// 8 turns into 16 and the tip at 19 into 5.
void arrow(QPainter& p, bool right) {
    setInk(p, roundPen(kInk, 1.5), kAccent);
    p.drawPath(right ? closedPath({{8, 4}, {19, 12}, {8, 20}})
                     : closedPath({{16, 4}, {5, 12}, {16, 20}}));
}

// The three zoom pictures share the lens and handle and differ only in the sign. Any sign other
// than "-", "+" or "1" leaves the lens empty.
void magnifier(QPainter& p, const QString& sign) {
    setInk(p, QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap), kPaper);
    drawCircle(p, QPointF(10, 10), 6.5);
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
    p.setPen(QPen(kAccent, 2, Qt::SolidLine, Qt::RoundCap));
    // The plus is the minus with an upright stroke added, so both signs pass this line.
    if (sign == "-" || sign == "+") p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (sign == "+") p.drawLine(QPointF(10, 7), QPointF(10, 13));
    if (sign == "1") {
        p.drawLine(QPointF(10.5, 6.5), QPointF(10.5, 13.5));
        p.drawLine(QPointF(8.5, 8), QPointF(10.5, 6.5));
    }
}

// Built on the first call and shared by all icons. The keys are the names toolbarIcon accepts, so
// a new picture needs only a new entry here.
const std::map<QString, PictureStrokes>& painters() {
    static const std::map<QString, PictureStrokes> table = {
        {"previous", [](QPainter& p) { arrow(p, false); }},
        {"next", [](QPainter& p) { arrow(p, true); }},
        {"random",
         [](QPainter& p) {
             setInk(p, QPen(kInk, 1.5), kPaper);
             p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 4, 4);
             setInk(p, Qt::NoPen, kAccent);
             for (QPointF dot :
                  {QPointF(8, 8), QPointF(12, 12), QPointF(16, 16), QPointF(16, 8), QPointF(8, 16)})
                 drawCircle(p, dot, 1.7);
         }},
        {"load",
         [](QPainter& p) {
             setInk(p, roundPen(kInk, 1.4), QColor(236, 190, 80));
             p.drawPath(closedPath({{3, 19}, {3, 6}, {9, 6}, {11, 8}, {19, 8}, {19, 19}}));
             // The lighter front is drawn over the back of the folder and keeps its pen; only the
             // fill changes.
             p.setBrush(QColor(250, 214, 110));
             QPolygonF front({QPointF(3, 19), QPointF(6, 11), QPointF(22, 11), QPointF(19, 19)});
             p.drawPolygon(front);
         }},
        {"save",
         [](QPainter& p) {
             setInk(p, QPen(kInk, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin), kAccent);
             // The step from (17, 4) to (20, 7) cuts off the top right corner, as on a diskette.
             QPolygonF body(
                 {QPointF(4, 4), QPointF(17, 4), QPointF(20, 7), QPointF(20, 20), QPointF(4, 20)});
             p.drawPolygon(body);
             p.setBrush(kPaper);
             p.drawRect(QRectF(7, 4, 9, 6));
             p.drawRect(QRectF(7, 13, 10, 7));
         }},
        {"edit",
         [](QPainter& p) {
             setInk(p, roundPen(kInk, 1.3), QColor(240, 200, 90));
             QPolygonF pencil(
                 {QPointF(15, 4), QPointF(20, 9), QPointF(9, 20), QPointF(4, 20), QPointF(4, 15)});
             p.drawPolygon(pencil);
             p.setBrush(kInk);
             p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(4, 17), QPointF(7, 20)}));
             // Both ends lie on the long sides of the pencil, where x + y is 19 and 29, so the
             // line crosses the shaft exactly from edge to edge.
             p.drawLine(QPointF(13, 6), QPointF(18, 11));
         }},
        {"new",
         [](QPainter& p) {
             // Three nodes joined by links: a fresh puzzle.
             p.setPen(QPen(kInk, 1.6));
             // The links come before the nodes, whose filled circles then hide the line ends.
             p.drawLine(QPointF(6, 6), QPointF(18, 6));
             p.drawLine(QPointF(6, 6), QPointF(6, 18));
             // A second line close beside the one at x = 6 makes this link a double one.
             p.drawLine(QPointF(8, 6.5), QPointF(8, 18));
             p.setBrush(kAccent);
             for (QPointF node : {QPointF(6, 6), QPointF(18, 6), QPointF(6, 18)})
                 drawCircle(p, node, 3.6);
             // The pen changes only after the circles are drawn, so the green is kept to the plus
             // sign.
             p.setPen(QPen(kGood, 2.2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(17, 14), QPointF(17, 22));
             p.drawLine(QPointF(13, 18), QPointF(21, 18));
         }},
        {"verify",
         [](QPainter& p) {
             p.setPen(roundPen(kGood, 3.2));
             p.drawPath(openPath({{4.5, 12.5}, {9.5, 17.5}, {19.5, 6}}));
         }},
        {"viewsolution",
         [](QPainter& p) {
             setInk(p, QPen(kInk, 1.5), kPaper);
             QPainterPath eye;
             eye.moveTo(2.5, 12);
             // A quadratic curve reaches only halfway to its control point: from y = 12 towards 2
             // it peaks at 7, and the lower lid likewise at 17, which makes the eye 10 units high.
             eye.quadTo(12, 2, 21.5, 12);
             eye.quadTo(12, 22, 2.5, 12);
             p.drawPath(eye);
             p.setBrush(kAccent);
             drawCircle(p, QPointF(12, 12), 4);
             p.setBrush(kInk);
             drawCircle(p, QPointF(12, 12), 1.6);
         }},
        {"zoomout", [](QPainter& p) { magnifier(p, "-"); }},
        {"zoomin", [](QPainter& p) { magnifier(p, "+"); }},
        {"zoomreset", [](QPainter& p) { magnifier(p, "1"); }},
        {"undo",
         [](QPainter& p) {
             // No brush here, because drawPath would fill even this open curve; the arrowhead gets
             // its fill further down.
             setInk(p, roundPen(kInk, 2.4), Qt::NoBrush);
             QPainterPath curve;
             curve.moveTo(7, 10);
             curve.cubicTo(12, 5, 21, 7, 20, 14);
             curve.cubicTo(19.5, 18, 16, 20, 12, 20);
             p.drawPath(curve);
             p.setBrush(kInk);
             p.drawPolygon(QPolygonF({QPointF(3, 10), QPointF(10, 5), QPointF(10, 13)}));
         }},
        {"cancel",
         [](QPainter& p) {
             setInk(p, QPen(kInk, 1.2), kStop);
             drawCircle(p, QPointF(12, 12), 9);
             p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
             drawCross(p, QPointF(12, 12), 3.5);
         }},
    };
    return table;
}

}  // namespace

QIcon toolbarIcon(const QString& name) {
    const auto found = painters().find(name);
    // An unknown name gives a null icon rather than an error, so a misspelt one shows up as a
    // button without a picture.
    if (found == painters().end()) return QIcon();
    QIcon icon;
    // PictureButton shows its icon at 22 x 22; the pixmap of 44 has the pixels for a screen with a
    // scale of 2.
    for (int size : {22, 44}) {
        icon.addPixmap(drawnPicture(size, kGridUnits, 1.0, 1.0, found->second), QIcon::Normal);
        // With a Disabled pixmap of its own, the icon does not fall back on the greyed picture Qt
        // would derive from the normal one.
        icon.addPixmap(drawnPicture(size, kGridUnits, 1.0, kGreyedOpacity, found->second),
                       QIcon::Disabled);
    }
    return icon;
}

}  // namespace ketta
