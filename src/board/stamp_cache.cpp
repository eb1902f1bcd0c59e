/*
 * Paints a disc or text once into a transparent image, then has makeStamp sort its pixels into
 * opaque runs and blended edges. The stamps live in two maps, keyed by everything that changes
 * their look except the font, so forgetTexts must follow a font change. circle looks up and draws
 * in one call, while for text the caller tries findText first and then addText.
 */
#include "board/stamp_cache.h"

#include <QPainter>
#include <cmath>

#include "widgets/twips.h"

namespace ketta {

namespace {

// Coverage this close to none or full cannot be told apart on the screen;
// rounding it keeps the pixels that need blending few.
constexpr int NearlyClear = 4;
constexpr int NearlyOpaque = 250;

Stamp makeStamp(QImage image, int originX, int originY) {
    Stamp stamp;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (a <= NearlyClear) row[x] = 0;
            // Dividing the alpha out first restores the full colour: white at alpha 250 is stored
            // as 250 per channel and would otherwise turn opaque as a light grey.
            if (a >= NearlyOpaque) row[x] = qUnpremultiply(row[x]) | 0xFF000000u;
        }
        int x = 0;
        while (x < image.width()) {
            const int a = qAlpha(row[x]);
            if (a == 255) {
                const int start = x;
                while (x < image.width() && qAlpha(row[x]) == 255) ++x;
                // Opaque columns 3 to 6 give start 3 and length 4; x already stands on column 7.
                stamp.runs.push_back({y, start, x - start});
                continue;
            }
            if (a > 0) stamp.edges.push_back({y, x, row[x]});
            ++x;
        }
    }
    stamp.width = image.width();
    stamp.height = image.height();
    // Copied after the rounding above, so pixels agrees with runs and edges.
    stamp.pixels.reserve(static_cast<size_t>(stamp.width) * stamp.height);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        stamp.pixels.insert(stamp.pixels.end(), row, row + image.width());
    }
    stamp.originX = originX;
    stamp.originY = originY;
    return stamp;
}

QImage transparentImage(int w, int h, int dotsPerInch) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // Qt wants dots per metre: 96 per inch becomes 3780. Fonts sized in points scale by it.
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

const Stamp& StampCache::circle(double radiusPixels, int penPixels, Colour lineColour, bool filled,
                                Colour fillColour) {
    // Radii are compared in 1/1024 pixel, so tiny rounding differences share a stamp. An unfilled
    // circle ignores its fill colour, which would only make duplicates.
    const CircleKey key{std::lround(radiusPixels * 1024), penPixels, lineColour, filled,
                        filled ? fillColour : 0};
    auto it = circles_.find(key);
    if (it != circles_.end()) return it->second;
    // This ends the life of every circle stamp handed out before, so a returned reference must not
    // be kept across calls.
    if (circles_.size() >= MaxEntries) circles_.clear();

    // Radius 5 with pen 1 gives half 7 and a 15 pixel image centred on pixel 7, leaving a spare
    // pixel for the soft edge.
    const int half = static_cast<int>(std::ceil(radiusPixels + penPixels / 2.0)) + 1;
    QImage image = transparentImage(2 * half + 1, 2 * half + 1, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(half + 0.5, half + 0.5);
    if (filled && lineColour == fillColour) {
        // A disc in one colour: its outline is just a larger fill, and a fill
        // has a narrower soft edge than a stroke.
        const double r = radiusPixels + penPixels / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(fillColour));
        p.drawEllipse(centre, r, r);
    } else {
        QPen pen(toQColor(lineColour));
        pen.setWidth(penPixels);
        p.setPen(pen);
        p.setBrush(filled ? QBrush(toQColor(fillColour)) : QBrush(Qt::NoBrush));
        p.drawEllipse(centre, radiusPixels, radiusPixels);
    }
    p.end();
    return circles_.emplace(key, makeStamp(std::move(image), half, half)).first->second;
}

const Stamp* StampCache::findText(const std::string& text, Colour colour) const {
    auto it = texts_.find(TextKey{text, colour});
    return it == texts_.end() ? nullptr : &it->second;
}

const Stamp& StampCache::addText(const std::string& key, const QString& text, const QFont& font,
                                 int dotsPerInch, double ascentPixels, double widthPixels,
                                 double heightPixels, Colour colour) {
    if (texts_.size() >= MaxEntries) texts_.clear();
    // Glyphs may reach a little past their advance on either side.
    const int pad = 2 + static_cast<int>(heightPixels) / 4;
    // A height of 14 gives a pad of 5 on each side; passing pad as originX cancels the shift when
    // the stamp is placed.
    const int w = static_cast<int>(std::ceil(widthPixels)) + 2 * pad;
    const int h = static_cast<int>(std::ceil(heightPixels)) + 1;
    QImage image = transparentImage(w, h, dotsPerInch);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(toQColor(colour));
    // Qt places text by its baseline, so the ascent puts the top at row 0.
    p.drawText(QPointF(pad, ascentPixels), text);
    p.end();
    return texts_.emplace(TextKey{key, colour}, makeStamp(std::move(image), pad, 0)).first->second;
}

}  // namespace ketta
