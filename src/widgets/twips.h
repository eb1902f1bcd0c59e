// Conversion between twips (1/1440 inch, the unit of every length on the
// program's windows and drawing surfaces) and device pixels, and between the
// program's 0x00BBGGRR colours and Qt's.
#pragma once

#include <QColor>
#include <QRect>

class QWidget;

#include "config/colour.h"

namespace ketta {

// 1440 / the screen's logical dots per inch; tests fix it with setTwipsPerPixel.
double twipsPerPixel();
void setTwipsPerPixel(double value);

// Device pixels per pixel (2 on a doubled screen): of the primary screen, or
// of the screen the widget is on; tests fix it with setPixelRatio.
double screenPixelRatio();
double pixelRatioOf(const QWidget* widget);
void setPixelRatio(double value);

inline int twipsToPixels(double twips) {
    return static_cast<int>(twips / twipsPerPixel() + 0.5);
}
inline double pixelsToTwips(double pixels) {
    return pixels * twipsPerPixel();
}

// A rectangle given in twips, in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

inline QColor toQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline Colour fromQColor(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

}  // namespace ketta
