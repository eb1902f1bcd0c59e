/*
 * Turns shapes given in twips into device pixels and writes them straight into a QImage. Level and
 * upright lines and boxes end in fillPixels, discs and texts in blend, and both close a painter
 * still open on the image before they touch its memory. A new size or pixel ratio goes through
 * makeImage, which starts a blank image and drops the text stamps made for the old one. Drawing
 * done here finishes with changed(), which passes the news to the handler if one is set.
 */
#include "board/image_surface.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace ketta {

namespace {
double orScreen(double ratio) {
    return ratio > 0.0 ? ratio : screenPixelRatio();
}
}  // namespace

// The base class works in device pixels, so it gets the twips per pixel divided by the ratio: 15
// twips at ratio 2 become 7.5. The zero size set in the body still yields an image of one logical
// pixel, so there is something to paint on before the first real setSize.
ImageSurface::ImageSurface(double tpp, double ratio)
    : PainterSurface((tpp > 0.0 ? tpp : ketta::twipsPerPixel()) / orScreen(ratio)),
      twipsPerPixel_(tpp > 0.0 ? tpp : ketta::twipsPerPixel()),
      ratio_(orScreen(ratio)) {
    setSize(0.0, 0.0);
}

void ImageSurface::setPixelRatio(double ratio) {
    ratio = orScreen(ratio);
    if (ratio == ratio_) return;
    ratio_ = ratio;
    // This must come before makeImage, which derives the image's dots per meter from it. makeImage
    // is called directly because setSize would keep the old image, with its old ratio, if the
    // device size happened to come out the same.
    setTwipsPerDevicePixel(twipsPerPixel_ / ratio_);
    const QSize size = logicalSize();
    makeImage(deviceLength(size.width()), deviceLength(size.height()));
}

QSize ImageSurface::logicalSize() const {
    // Never below one pixel, so the image can always be painted on.
    auto pixels = [this](double twips) {
        // Halves round up: 100 twips at 15 per pixel are 6.67 and give 7 pixels, while 0 twips
        // give 1.
        return std::max(1, static_cast<int>(std::floor(twips / twipsPerPixel_ + 0.5)));
    };
    return {pixels(width_), pixels(height_)};
}

int ImageSurface::deviceLength(int logical) const {
    return static_cast<int>(std::lround(logical * ratio_));
}

int ImageSurface::devicePenWidth() const {
    return std::max(1, static_cast<int>(std::lround(penWidth() * ratio_)));
}

void ImageSurface::setSize(double width, double height) {
    endPainting();
    width_ = width;
    height_ = height;
    // A whole number of pixels, so the image covers its widget exactly.
    const QSize size = logicalSize();
    const int w = deviceLength(size.width());
    const int h = deviceLength(size.height());
    // The same device size keeps the image and what is drawn on it; any other size starts blank.
    if (image_.width() == w && image_.height() == h) return;
    makeImage(w, h);
}

// The open painter must be closed first, since it paints on the very image that is replaced here.
// The 32-bit format gives one QRgb per pixel, which fillPixels and blend rely on when they address
// rows.
void ImageSurface::makeImage(int w, int h) {
    endPainting();
    image_ = QImage(w, h, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    // Points become pixels at the same rate as on the screen.
    const int dotsPerMeter = static_cast<int>(std::lround(1440.0 / twipsPerDevicePixel() / 0.0254));
    // An inch has 1440 twips and 0.0254 meters: 15 twips per device pixel are 96 dots per inch,
    // stored as 3780 per meter.
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    // Text stamps drawn at the old resolution are dropped before anything is drawn again. The
    // clear is needed because a new QImage starts with undefined pixels.
    fontChanged();
    clearSurface();
}

const QImage& ImageSurface::image() {
    endPainting();
    return image_;
}

void ImageSurface::paintOn(QPainter& painter, const QRect& r) {
    const QImage& shown = image();
    const double ratio = shown.devicePixelRatio();
    // The source rectangle counts image pixels and the target counts widget pixels: at ratio 2, a
    // part at (10, 20) sized 30 by 40 is read from (20, 40) sized 60 by 80.
    painter.drawImage(QPointF(r.topLeft()), shown,
                      QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void ImageSurface::changed() {
    if (onChange_) onChange_();
}

void ImageSurface::clearSurface() {
    endPainting();
    image_.fill(toQColor(backColor()));
    changed();
}

void ImageSurface::fontChanged() {
    PainterSurface::fontChanged();
    // findText is asked by text and colour alone, so a stamp in the old font would otherwise be
    // found and reused.
    stamps_.forgetTexts();
}

// All four bounds are inclusive and must come in order; a reversed pair draws nothing. Columns -3
// to 4 are clipped to 0 to 4, five pixels.
void ImageSurface::fillPixels(int left, int top, int right, int bottom, Colour colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image_.width() - 1);
    bottom = std::min(bottom, image_.height() - 1);
    if (left > right || top > bottom) return;
    // Writing pixels while a painter holds the image would race it.
    endPainting();
    const QRgb value = 0xFF000000u | (static_cast<QRgb>(RedOf(colour)) << 16) |
                       (static_cast<QRgb>(GreenOf(colour)) << 8) | BlueOf(colour);
    // The pointer is fetched after the painter is closed and used for the whole fill. Rows are
    // stepped by the image's own byte stride.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = top; y <= bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + left, row + right + 1, value);
    }
}

namespace {
// Each 8-bit channel of x times a / 255, two channels at a time.
inline QRgb byteMul(QRgb x, QRgb a) {
    // The mask keeps red and blue with 8 spare bits above each, so a product of up to 255 * 255
    // cannot spill into its neighbour. Adding the product's high byte and 128 before the shift
    // divides by 255 with rounding: 200 * 128 gives 100.
    QRgb t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}
// Premultiplied source over an opaque destination.
inline QRgb over(QRgb s, QRgb d) {
    // The sum cannot carry between channels, because a premultiplied channel is never above its
    // alpha. White at alpha 128 over a channel of 200 gives 128 + 100 = 228.
    return s + byteMul(d, 255 - qAlpha(s));
}
}  // namespace

void ImageSurface::blend(const Stamp& stamp, int x, int y) {
    const int left = x - stamp.originX;
    const int top = y - stamp.originY;
    const int w = image_.width(), h = image_.height();
    if (left >= w || top >= h || left + stamp.width <= 0 || top + stamp.height <= 0) return;
    endPainting();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    auto at = [&](int px, int py) { return reinterpret_cast<QRgb*>(bits + py * stride) + px; };
    // A stamp wholly inside the image skips the clipping tests below for each run and edge pixel.
    const bool inside = left >= 0 && top >= 0 && left + stamp.width <= w && top + stamp.height <= h;
    for (const Stamp::Run& run : stamp.runs) {
        const QRgb* src = stamp.pixels.data() + run.y * stamp.width + run.x;
        const int py = top + run.y;
        int from = left + run.x, to = from + run.length;
        if (!inside) {
            if (py < 0 || py >= h) continue;
            // A run of 10 starting at column -3 loses 3 pixels: the source moves on by 3 and
            // columns 0 to 6 are written.
            const int cut = std::max(0, -from);
            src += cut;
            from += cut;
            to = std::min(to, w);
            if (from >= to) continue;
        }
        // Runs are short: a plain loop beats a call to memmove.
        QRgb* dst = at(from, py);
        for (int i = 0, n = to - from; i < n; ++i) dst[i] = src[i];
    }
    if (inside) {
        QRgb* const origin = at(left, top);
        // The stride is in bytes, and dividing it by the pixel size lets edges be reached by plain
        // QRgb pointer steps.
        const qsizetype pitch = stride / static_cast<qsizetype>(sizeof(QRgb));
        const Stamp::Edge* e = stamp.edges.data();
        const Stamp::Edge* const end = e + stamp.edges.size();
        for (; e != end; ++e) {
            QRgb* d = origin + e->y * pitch + e->x;
            const QRgb value = e->value;
            *d = over(value, *d);
        }
        return;
    }
    for (const Stamp::Edge& e : stamp.edges) {
        const int px = left + e.x, py = top + e.y;
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        QRgb* d = at(px, py);
        *d = over(e.value, *d);
    }
}

void ImageSurface::band(int from, int to, int at, bool horizontal, Colour colour) {
    // A pen of width w covers w pixels centred on the line, the extra one
    // after it for even widths, as Qt's pens do.
    const int w = devicePenWidth();
    // Width 3 at row 10 covers rows 9 to 11, and width 2 covers rows 10 and 11.
    const int low = at - (w - 1) / 2;
    const int high = low + w - 1;
    if (horizontal)
        fillPixels(std::min(from, to), low, std::max(from, to), high, colour);
    else
        fillPixels(low, std::min(from, to), high, std::max(from, to), colour);
}

void ImageSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    // Straightness is judged after rounding to pixels, so a slight tilt in twips within one row
    // still takes the fast path. A line of a single pixel counts as horizontal.
    const int px1 = pixel(x1), py1 = pixel(y1), px2 = pixel(x2), py2 = pixel(y2);
    if (py1 == py2) {
        band(px1, px2, py1, true, colour);
    } else if (px1 == px2) {
        band(py1, py2, px1, false, colour);
    } else {
        PainterSurface::line(x1, y1, x2, y2, colour);
        return;
    }
    changed();
}

void ImageSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    const int left = pixel(std::min(x1, x2)), right = pixel(std::max(x1, x2));
    const int top = pixel(std::min(y1, y2)), bottom = pixel(std::max(y1, y2));
    // The fill comes first, since the outline is centred on the same edge pixels and must stay on
    // top.
    if (fillStyle() == FillStyle::Solid) fillPixels(left, top, right, bottom, fillColor());
    band(left, right, top, true, colour);
    band(left, right, bottom, true, colour);
    band(top, bottom, left, false, colour);
    band(top, bottom, right, false, colour);
    changed();
}

void ImageSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    fillPixels(pixel(std::min(x1, x2)), pixel(std::min(y1, y2)), pixel(std::max(x1, x2)),
               pixel(std::max(y1, y2)), colour);
    changed();
}

void ImageSurface::circle(double x, double y, double radius, Colour colour) {
    const bool filled = fillStyle() == FillStyle::Solid;
    blend(stamps_.circle(radius / twipsPerDevicePixel(), devicePenWidth(), colour, filled,
                         fillColor()),
          pixel(x), pixel(y));
    changed();
}

void ImageSurface::drawText(double x, double y, const std::string& text) {
    // Colour is part of the lookup because a stamp holds finished pixels. Measuring and drawing
    // the text happen only when no stamp is found.
    const Stamp* stamp = stamps_.findText(text, foreColor());
    if (!stamp) {
        const QFontMetricsF& m = metrics();
        const QString qtext = qs(text);
        stamp = &stamps_.addText(text, qtext, qfont(), image_.logicalDpiY(), m.ascent(),
                                 m.horizontalAdvance(qtext), m.height(), foreColor());
    }
    blend(*stamp, pixel(x), pixel(y));
    changed();
}

}  // namespace ketta
