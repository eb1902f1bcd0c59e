// Ready-drawn small pictures of the pieces a board repeats many times: node
// discs and node numbers. Painting a disc or a string costs microseconds;
// copying a finished one costs a fraction of that, and a redraw of a large
// board draws each node once per link end. Each stamp is kept as runs of
// opaque pixels, copied as they are, and the few edge pixels that are
// blended, so the transparent corners cost nothing.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "config/settings.h"

namespace ketta {

struct Stamp {
    struct Run {
        int y, x, length;  // opaque pixels of row y from column x
    };
    struct Edge {
        int y, x;
        QRgb value;  // premultiplied, alpha below 255
    };
    int width = 0;
    int height = 0;
    std::vector<QRgb> pixels;  // premultiplied ARGB, row by row
    std::vector<Run> runs;
    std::vector<Edge> edges;
    int originX = 0;  // the stamp's pixel that lands on the target position
    int originY = 0;
};

class StampCache {
  public:
    // A circle centred on the centre of the origin pixel.
    const Stamp& circle(double radiusPixels, int penPixels, Colour lineColour, bool filled,
                        Colour fillColour);
    // A text drawn before in this colour and the current font, or null.
    const Stamp* findText(const std::string& text, Colour colour) const;
    // Draws the text with its top-left corner at the origin; the font's
    // points become pixels at dotsPerInch, the target's rate.
    const Stamp& addText(const std::string& key, const QString& text, const QFont& font,
                         int dotsPerInch, double ascentPixels, double widthPixels,
                         double heightPixels, Colour colour);
    // Texts depend on the font; call when it changes.
    void forgetTexts() { texts_.clear(); }

  private:
    using CircleKey = std::tuple<long, int, Colour, bool, Colour>;
    using TextKey = std::tuple<std::string, Colour>;
    // Colours and sizes change rarely; a bound keeps odd uses from piling up.
    static constexpr size_t MaxEntries = 512;
    std::map<CircleKey, Stamp> circles_;
    std::map<TextKey, Stamp> texts_;
};

}  // namespace ketta
