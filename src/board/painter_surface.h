// Drawing surfaces painted with Qt: PainterSurface draws on any paint device
// (an image, a printer) and converts twips to the device's pixels;
// ImageSurface keeps its drawing in an image that stays until the next clear,
// as the board picture and the hidden clipboard picture need.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>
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
    void endPainting();
    double twipsPerDevicePixel() const { return twipsPerDevicePixel_; }

  protected:
    explicit PainterSurface(double twipsPerDevicePixel);
    virtual QPaintDevice* device() = 0;
    // Called after anything was drawn.
    virtual void changed() {}
    void drawText(double x, double y, const std::string& text) override;
    void fontChanged() override;
    // Device pixel of a length or coordinate in twips.
    int pixel(double twips) const;

  private:
    QPainter* painter();
    void usePen(Colour colour);
    void useBrush(bool filled, Colour colour);
    const QFontMetricsF& metrics();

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
};

class ImageSurface : public PainterSurface {
  public:
    // twipsPerPixel 0 takes the screen's.
    explicit ImageSurface(double twipsPerPixel = 0.0);

    void setSize(double width, double height) override;
    double width() const override { return width_; }
    double height() const override { return height_; }

    // The drawing so far; finishes the painting in progress.
    const QImage& image();
    // Told after every change of the image, so a widget can schedule a repaint.
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

  protected:
    QPaintDevice* device() override { return &image_; }
    void changed() override;
    void clearSurface() override;

  private:
    double width_ = 0.0;
    double height_ = 0.0;
    QImage image_;
    std::function<void()> onChange_;
};

}  // namespace ketta
