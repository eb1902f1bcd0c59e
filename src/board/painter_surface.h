// A drawing surface painted with Qt on any paint device (an image, a printer,
// a PDF file): twips become the device's pixels, pen widths are device
// pixels, and everything is drawn as vectors through a painter that stays
// open between primitives.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <map>
#include <memory>

#include "board/surface.h"

namespace ketta {

class PainterSurface : public Surface {
  public:
    ~PainterSurface() override;

    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void filledBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;
    double textWidth(const std::string& text) override;
    double textHeight(const std::string& text) override;

    // Finishes the painting in progress so the device can be shown, copied,
    // resized or (for a printer) closed; the next primitive starts a new one.
    // A subclass owning its device calls it in its destructor. False when the
    // device could not finish what was painted.
    bool endPainting();
    double twipsPerDevicePixel() const { return twipsPerDevicePixel_; }

  protected:
    explicit PainterSurface(double twipsPerDevicePixel);
    // For a surface whose device changes its pixel density.
    void setTwipsPerDevicePixel(double value);
    // The pen's width in the device's own pixels.
    virtual int devicePenWidth() const { return penWidth(); }
    virtual QPaintDevice* device() = 0;
    // Called after anything was drawn.
    virtual void changed() {}
    void drawText(double x, double y, const std::string& text) override;
    void fontChanged() override;
    // Device pixel of a coordinate or length in twips.
    // Halves round up; inline because a board redraw converts thousands.
    int pixel(double twips) const {
        const double v = twips / twipsPerDevicePixel_ + 0.5;
        const int i = static_cast<int>(v);
        return i > v ? i - 1 : i;
    }
    const QFont& qfont() const { return qfont_; }
    const QFontMetricsF& metrics();
    // The open painter, begun on the device when none is; nullptr when the
    // device cannot be painted on.
    QPainter* painter();

  private:
    void usePen(Colour colour);
    void useBrush(bool filled, Colour colour);

    double twipsPerDevicePixel_;
    std::unique_ptr<QPainter> painter_;
    // What the painter holds now, so unchanged state is not set again.
    bool penSet_ = false;
    Colour penColour_ = 0;
    int penPixels_ = 0;
    bool brushSet_ = false;
    bool brushFilled_ = false;
    Colour brushColour_ = 0;
    bool fontSet_ = false;
    QFont qfont_;
    std::unique_ptr<QFontMetricsF> metrics_;
    std::map<std::string, double> widths_;  // of texts in the current font, twips
    double lineHeight_ = -1.0;              // twips; below 0 until measured
};

}  // namespace ketta
