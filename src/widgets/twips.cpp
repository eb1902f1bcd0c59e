/*
 * Tells how many twips and device pixels a pixel takes, from the primary screen or a widget. A
 * forced value above 0 wins over both; the two forced values are shared by the whole program and
 * last until set back to 0.
 */
#include "widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ketta {

namespace {
double forcedTwipsPerPixel = 0.0;
double forcedPixelRatio = 0.0;
}  // namespace

double screenPixelRatio() {
    if (forcedPixelRatio > 0.0) return forcedPixelRatio;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

double pixelRatioOf(const QWidget* widget) {
    if (forcedPixelRatio > 0.0) return forcedPixelRatio;
    return widget ? widget->devicePixelRatioF() : screenPixelRatio();
}

void setPixelRatio(double value) {
    forcedPixelRatio = value;
}

double twipsPerPixel() {
    if (forcedTwipsPerPixel > 0.0) return forcedTwipsPerPixel;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // At 96 dots per inch this is 1440 / 96 = 15, the same as the fallback for a screen that
    // reports no density.
    return dpi > 0.0 ? 1440.0 / dpi : 15.0;
}

void setTwipsPerPixel(double value) {
    forcedTwipsPerPixel = value;
}

}  // namespace ketta
