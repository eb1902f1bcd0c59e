/*
 * Turns drawing calls given in twips into QPainter calls on the device a subclass supplies. Each
 * primitive first asks painter() for an open painter, which is begun on demand and stays open
 * until endPainting(), then sets only the pen, brush or font that differs from what that painter
 * holds, draws, and reports through changed(). Text is measured apart from the painter, and the
 * results are cached in twips until the font or the scale changes.
 */
#include "board/painter_surface.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace ketta {

PainterSurface::PainterSurface(double twipsPerDevicePixel)
    : twipsPerDevicePixel_(twipsPerDevicePixel > 0.0 ? twipsPerDevicePixel : 15.0) {
    // Virtual calls do not reach a subclass during construction, so the class is named outright;
    // this builds qfont_ from the default font before any text is measured.
    PainterSurface::fontChanged();
}

PainterSurface::~PainterSurface() = default;

void PainterSurface::setTwipsPerDevicePixel(double value) {
    endPainting();
    twipsPerDevicePixel_ = value > 0.0 ? value : 15.0;
    // The cached widths and line height were multiplied by the old scale, so they must go with it.
    fontChanged();
}

QPainter* PainterSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(device())) {
            painter_.reset();
            return nullptr;
        }
        // Coordinates here are the device's own pixels; a device with more
        // than one of them per pixel would have Qt scale them once more.
        const qreal ratio = device()->devicePixelRatio();
        // With a ratio of 2, Qt would put coordinate 10 on device pixel 20; scaling by 0.5 brings
        // it back to 10.
        if (ratio != 1.0) painter_->scale(1.0 / ratio, 1.0 / ratio);
        // A new painter starts with Qt's own pen, brush and font, so what the last one held must
        // not count as set.
        penSet_ = brushSet_ = fontSet_ = false;
    }
    return painter_.get();
}

bool PainterSurface::endPainting() {
    // Having nothing open counts as success.
    const bool ended = !painter_ || painter_->end();
    painter_.reset();
    return ended;
}

void PainterSurface::usePen(Colour colour) {
    const int width = devicePenWidth();
    if (penSet_ && penColour_ == colour && penPixels_ == width) return;
    QPen pen(toQColor(colour));
    pen.setWidth(width);
    // Flat caps end a thick line at its end points instead of half a pen width beyond, and mitred
    // joins keep box corners square.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
    penSet_ = true;
    penColour_ = colour;
    penPixels_ = width;
}

void PainterSurface::useBrush(bool filled, Colour colour) {
    // An unfilled brush matches whatever its colour.
    if (brushSet_ && brushFilled_ == filled && (!filled || brushColour_ == colour)) return;
    painter_->setBrush(filled ? QBrush(toQColor(colour)) : QBrush(Qt::NoBrush));
    brushSet_ = true;
    brushFilled_ = filled;
    brushColour_ = colour;
}

void PainterSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    if (!painter()) return;
    usePen(colour);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->drawLine(pixel(x1), pixel(y1), pixel(x2), pixel(y2));
    changed();
}

void PainterSurface::box(double x1, double y1, double x2, double y2, Colour colour) {
    if (!painter()) return;
    const int left = pixel(std::min(x1, x2));
    const int top = pixel(std::min(y1, y2));
    const int w = pixel(std::max(x1, x2)) - left;
    const int h = pixel(std::max(y1, y2)) - top;
    // An outline from pixel 10 to 20 has w = 10 but touches 11 pixels, hence the + 1. The fill
    // goes first so that the outline stays on top.
    if (fillStyle() == FillStyle::Solid)
        painter_->fillRect(QRect(left, top, w + 1, h + 1), toQColor(fillColor()));
    usePen(colour);
    // The inside is already done; a brush left by a filled circle would paint it again.
    useBrush(false, 0);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->drawRect(QRect(left, top, w, h));
    changed();
}

void PainterSurface::filledBox(double x1, double y1, double x2, double y2, Colour colour) {
    if (!painter()) return;
    const int left = pixel(std::min(x1, x2));
    const int top = pixel(std::min(y1, y2));
    const int right = pixel(std::max(x1, x2));
    const int bottom = pixel(std::max(y1, y2));
    painter_->fillRect(QRect(left, top, right - left + 1, bottom - top + 1), toQColor(colour));
    changed();
}

void PainterSurface::circle(double x, double y, double radius, Colour colour) {
    if (!painter()) return;
    usePen(colour);
    useBrush(fillStyle() == FillStyle::Solid, fillColor());
    painter_->setRenderHint(QPainter::Antialiasing, true);
    // Centred on the pixel that a line through (x, y) covers.
    const double r = radius / twipsPerDevicePixel_;
    painter_->drawEllipse(QPointF(pixel(x) + 0.5, pixel(y) + 0.5), r, r);
    changed();
}

void PainterSurface::fontChanged() {
    const SurfaceFont& f = font();
    qfont_ = QFont(qs(f.name));
    qfont_.setPointSizeF(f.size > 0.0 ? f.size : 1.0);
    qfont_.setBold(f.bold);
    fontSet_ = false;
    metrics_.reset();
    widths_.clear();
    lineHeight_ = -1.0;
}

const QFontMetricsF& PainterSurface::metrics() {
    if (!metrics_) metrics_ = std::make_unique<QFontMetricsF>(qfont_, device());
    return *metrics_;
}

double PainterSurface::textWidth(const std::string& text) {
    auto it = widths_.find(text);
    if (it != widths_.end()) return it->second;
    if (widths_.size() > 256) widths_.clear();
    const double w = metrics().horizontalAdvance(qs(text)) * twipsPerDevicePixel_;
    widths_.emplace(text, w);
    return w;
}

double PainterSurface::textHeight(const std::string& /*text*/) {
    if (lineHeight_ < 0.0) lineHeight_ = metrics().height() * twipsPerDevicePixel_;
    return lineHeight_;
}

void PainterSurface::drawText(double x, double y, const std::string& text) {
    const double ascent = metrics().ascent();
    if (!painter()) return;
    if (!fontSet_) {
        painter_->setFont(qfont_);
        fontSet_ = true;
    }
    usePen(foreColor());
    // Qt places text by its baseline, so the ascent is added to the top edge.
    painter_->drawText(QPointF(x / twipsPerDevicePixel_, y / twipsPerDevicePixel_ + ascent),
                       qs(text));
    changed();
}

}  // namespace ketta
