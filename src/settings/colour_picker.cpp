/*
 * The three scroll bars are the only place the current colour is kept; colour() puts it together
 * from them. A bar that moves calls barsMoved, which refreshes the numbers, samples, preview and
 * strips and emits colourChanged. Palette and strips are painted into surface_, which paintEvent
 * copies to the screen and from which a mouse release reads its pixel back, so what is drawn there
 * is also what can be picked. Mouse, keys and setColour all work by setting the bars.
 */
#include "settings/colour_picker.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "widgets/readable_ink.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

// Layout positions in twips. The strips have 257 lines, at twips 10 to 266, because the shade
// index runs from 0 to 256 with both ends drawn.
constexpr int StripLeft = 10;
constexpr int StripLines = 257;
constexpr int DarkStripTop = 950, DarkStripBottom = 1150;
constexpr int LightStripTop = 1175, LightStripBottom = 1375;
constexpr int SurfaceWidth = 280, SurfaceHeight = 1400;  // twips, before scaling

// Drawing and the lookup by layout point both scale here, so they stay in step when Scale changes.
int px(double layoutTwips) {
    return twipsToPixels(layoutTwips * ColPik::Scale);
}

// The layout twip a pixel of the surface lies in.
double layoutTwips(int pixel) {
    // The half takes the middle of the pixel instead of its left or top edge.
    return pixelsToTwips(pixel + 0.5) / ColPik::Scale;
}

void fill(QLabel* label, Colour colour) {
    label->setStyleSheet(QString("background-color: %1;").arg(toQColor(colour).name()));
}

// A caption on a filled label, in the ink that reads on that fill.
void fillWithInk(QLabel* label, Colour colour) {
    label->setStyleSheet(QString("background-color: %1; color: %2;")
                             .arg(toQColor(colour).name(), toQColor(ReadableInk(colour)).name()));
}

// The palette's swatch n (0..15), in surface pixels.
QRect swatchRect(int n) {
    // Swatch 6 has row 2 and column 3, so it runs from twip 140 to 195 across and from 255 to 455
    // down. The gaps left between swatches show the background colour.
    const int row = n / 4 + 1, col = n % 4 + 1;
    const QPoint from = ColPik::pixelOf(10 + 65 * (col - 1), 30 + 225 * (row - 1));
    const QPoint to = ColPik::pixelOf(65 * col, 230 + 225 * (row - 1));
    // A QRect made from two corners includes the second one, so a pixel is taken off each way to
    // stop just short of it.
    return QRect(from, to - QPoint(1, 1));
}

const char* const ChannelNames[] = {"Red", "Green", "Blue"};

}  // namespace

Colour ColPik::ConsoleColour(int n) {
    static constexpr Colour colours[16] = {
        Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
        Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
        Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
    // The mask keeps the index inside the table for every n: 16 gives entry 0 and -1 gives entry
    // 15.
    return colours[n & 15];
}

Colour ColPik::DarkShade(Colour colour, int i) {
    auto part = [i](int c) { return static_cast<int>(std::lround(c * i / 256.0)); };
    return Rgb(part(RedOf(colour)), part(GreenOf(colour)), part(BlueOf(colour)));
}

Colour ColPik::LightShade(Colour colour, int i) {
    auto part = [i](int c) {
        return static_cast<int>(std::lround(c + (255 - c) * (256 - i) / 256.0));
    };
    return Rgb(part(RedOf(colour)), part(GreenOf(colour)), part(BlueOf(colour)));
}

QPoint ColPik::pixelOf(int x, int y) {
    return QPoint(px(x), px(y));
}

ColPik::ColPik(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // The arrows walk the swatches, Space or Enter takes one.
    setFocusPolicy(Qt::StrongFocus);
    surface_ = QImage(px(SurfaceWidth), px(SurfaceHeight), QImage::Format_RGB32);
    const int left = px(SurfaceWidth) + 6, barWidth = 18, step = 30;
    const int top = 18, barHeight = 150;
    for (int c = 0; c < 3; ++c) {
        const int x = left + c * step;
        samples_[c] = new QLabel(this);
        samples_[c]->setGeometry(x, 0, barWidth, 14);
        bars_[c] = new QScrollBar(Qt::Vertical, this);
        bars_[c]->setObjectName(QString("%1Bar").arg(ChannelNames[c]));
        bars_[c]->setAccessibleName(ChannelNames[c]);
        bars_[c]->setRange(0, 255);
        bars_[c]->setPageStep(16);
        // Up and Down step a channel by one, Page Up and Page Down by 16.
        bars_[c]->setFocusPolicy(Qt::StrongFocus);
        bars_[c]->setGeometry(x, top, barWidth, barHeight);
        numbers_[c] = new QLabel("0", this);
        numbers_[c]->setObjectName(QString("%1Number").arg(ChannelNames[c]));
        numbers_[c]->setAlignment(Qt::AlignCenter);
        numbers_[c]->setGeometry(x - 6, top + barHeight + 2, barWidth + 12, 16);
        const Colour ink = c == 0 ? Rgb(200, 0, 0) : c == 1 ? Rgb(0, 140, 0) : Rgb(0, 0, 220);
        numbers_[c]->setStyleSheet(QString("color: %1;").arg(toQColor(ink).name()));
        connect(bars_[c], &QScrollBar::valueChanged, this, &ColPik::barsMoved);
    }
    selected_ = new QLabel("Selected", this);
    selected_->setAlignment(Qt::AlignCenter);
    selected_->setGeometry(left, top + barHeight + 24, 3 * step - 12, 16);
    preview_ = new QLabel(this);
    preview_->setObjectName("Preview");
    preview_->setAccessibleName("Selected");
    preview_->setGeometry(left + 12, top + barHeight + 42, 3 * step - 36, 3 * step - 36);
    preview_->setFrameShape(QFrame::Box);
    setFixedSize(left + 3 * step, std::max(px(SurfaceHeight), top + barHeight + 42 + 3 * step));
    // This needs all the children in place: it styles selected_ and, by way of drawStrips, reads
    // the three bars.
    setBackColour(back_);
    // The bars have stood at 0 since they were made and have signalled nothing, so the samples and
    // the preview get their first fill from this call.
    barsMoved();
}

Colour ColPik::colour() const {
    return Rgb(bars_[0]->value(), bars_[1]->value(), bars_[2]->value());
}

void ColPik::setColour(Colour colour) {
    // System colour codes are not expected here; keep the plain parts only.
    const Colour plain = colour & 0x00FFFFFF;
    // Each bar that changes runs barsMoved at once, so listeners to colourChanged can see mixed
    // colours on the way: from black to 192, 192, 192 they get 192, 0, 0, then 192, 192, 0, then
    // the final one. A bar already at its value signals nothing.
    bars_[0]->setValue(RedOf(plain));
    bars_[1]->setValue(GreenOf(plain));
    bars_[2]->setValue(BlueOf(plain));
    // Needed when no bar moved: after a pick from a strip the strips still show the shades of the
    // earlier colour.
    drawStrips();
}

// back_ is set before drawPalette, which fills the surface from it. It is also the colour taken
// from the gaps between swatches and from points outside the surface.
void ColPik::setBackColour(Colour colour) {
    back_ = colour;
    QPalette own = palette();
    own.setColor(QPalette::Window, toQColor(colour));
    setPalette(own);
    setAutoFillBackground(true);
    fillWithInk(selected_, colour);
    drawPalette();
}

void ColPik::barsMoved() {
    const Colour now = colour();
    for (int c = 0; c < 3; ++c) {
        const int value = bars_[c]->value();
        numbers_[c]->setText(QString::number(value));
        fill(samples_[c], c == 0 ? Rgb(value, 0, 0) : c == 1 ? Rgb(0, value, 0) : Rgb(0, 0, value));
    }
    fill(preview_, now);
    // keepStrips_ is set just for the length of a pick in the strip area; a bar moved by hand
    // redraws the strips.
    if (!keepStrips_) drawStrips();
    emit colourChanged(now);
}

void ColPik::drawPalette() {
    surface_.fill(toQColor(back_));
    QPainter painter(&surface_);
    for (int n = 0; n < 16; ++n) painter.fillRect(swatchRect(n), toQColor(ConsoleColour(n)));
    // drawStrips writes pixels straight into surface_, so the painter working on that image is
    // ended first. The strips have to be drawn again because the fill above wiped them.
    painter.end();
    drawStrips();
}

// Each pixel column shows the last of the 257 lines that falls in it.
void ColPik::drawStrips() {
    const Colour now = colour();
    for (int x = px(StripLeft); x <= px(StripLeft + StripLines - 1); ++x) {
        // Rounding between twips and pixels can put the first or last column just outside the
        // strip. Without the clamp the shades would be worked out for an index such as -1, giving
        // channel values below 0 or above 255.
        const int i = std::clamp(static_cast<int>(layoutTwips(x)) - StripLeft, 0, StripLines - 1);
        const QColor dark = toQColor(DarkShade(now, i)), light = toQColor(LightShade(now, i));
        for (int y = px(DarkStripTop); y < px(DarkStripBottom); ++y)
            surface_.setPixelColor(x, y, dark);
        for (int y = px(LightStripTop); y < px(LightStripBottom); ++y)
            surface_.setPixelColor(x, y, light);
    }
    update();
}

Colour ColPik::colourAt(int x, int y) const {
    const QPoint at = pixelOf(x, y);
    if (!surface_.rect().contains(at)) return back_;
    return fromQColor(surface_.pixelColor(at));
}

bool ColPik::event(QEvent* event) {
    return carrierEvent(this, event, [&] { return QWidget::event(event); });
}

void ColPik::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn unscaled at the corner, so a mouse position in the widget is the same position in
    // surface_; mouseReleaseEvent relies on that.
    painter.drawImage(0, 0, surface_);
    if (hasFocus()) {
        // The swatch the keys work on, ringed in both inks so it shows on
        // every colour.
        const QRect ring = swatchRect(swatch_).adjusted(-2, -2, 2, 2);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(ring);
    }
}

void ColPik::setSwatch(int n) {
    // Wraps negative numbers too: -1 becomes 15 and 17 becomes 1.
    swatch_ = (n % 16 + 16) % 16;
    setAccessibleDescription(QString("Colour %1 of 16").arg(swatch_ + 1));
    update();
}

void ColPik::keyPressEvent(QKeyEvent* event) {
    // The arrows wrap within their own row or column: Right from swatch 7 goes to 4, and Up from 2
    // goes to 14. Adding 3 stands for one step back, which keeps the remainder from going
    // negative.
    const int row = swatch_ / 4, col = swatch_ % 4;
    switch (event->key()) {
        case Qt::Key_Left:
            setSwatch(row * 4 + (col + 3) % 4);
            break;
        case Qt::Key_Right:
            setSwatch(row * 4 + (col + 1) % 4);
            break;
        case Qt::Key_Up:
            setSwatch(((row + 3) % 4) * 4 + col);
            break;
        case Qt::Key_Down:
            setSwatch(((row + 1) % 4) * 4 + col);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // As a click on the swatch: the bars follow, the strips redraw.
            const Colour taken = ConsoleColour(swatch_);
            bars_[0]->setValue(RedOf(taken));
            bars_[1]->setValue(GreenOf(taken));
            bars_[2]->setValue(BlueOf(taken));
            drawStrips();
            break;
        }
        default:
            // Returns before the accept below, so that a key not used here can go on to the
            // parent.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

// The ring is drawn only while the picker has the focus, so gaining and losing it both need a
// repaint.
void ColPik::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ColPik::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ColPik::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ColPik::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    // The pixel is read before the bars are set, because their signals may redraw the strips under
    // it. A drag released outside the surface takes the background colour.
    const Colour taken = surface_.rect().contains(at) ? fromQColor(surface_.pixelColor(at)) : back_;
    // On the strips themselves they keep showing the shades they were drawn
    // for, so the next shade can still be picked.
    keepStrips_ = layoutTwips(at.y()) >= StripsTop;
    bars_[0]->setValue(RedOf(taken));
    bars_[1]->setValue(GreenOf(taken));
    bars_[2]->setValue(BlueOf(taken));
    // Covers a pick that moved no bar, as in setColour.
    if (!keepStrips_) drawStrips();
    // Left on, this would freeze the strips for later moves of the bars.
    keepStrips_ = false;
}

}  // namespace ketta
