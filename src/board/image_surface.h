// The drawing surface of pictures kept in memory: the board picture and the
// hidden clipboard picture. What is drawn stays in the image until the next
// clear. Rows and columns lines, boxes, discs and short texts - all a board
// is made of - go straight into the image's pixels, discs and texts copied
// from ready-drawn stamps, because a redraw of a large board draws each node
// once per link end; anything else is painted through Qt.
#pragma once

#include <QImage>
#include <functional>

#include "board/painter_surface.h"
#include "board/stamp_cache.h"

namespace ketta {

class ImageSurface : public PainterSurface {
  public:
    // twipsPerPixel and pixelRatio 0 take the screen's. The image holds
    // pixelRatio device pixels per pixel, so on a doubled screen it is drawn
    // at twice the pixels rather than shown enlarged.
    explicit ImageSurface(double twipsPerPixel = 0.0, double pixelRatio = 0.0);
    ~ImageSurface() override { endPainting(); }

    void setSize(double width, double height) override;
    double width() const override { return width_; }
    double height() const override { return height_; }

    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void filledBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;

    // A new ratio takes effect at once; the image is cleared at its new size.
    void setPixelRatio(double ratio);
    double pixelRatio() const { return ratio_; }
    // The size in pixels of the screen, before the ratio.
    QSize logicalSize() const;

    // The drawing so far, its device pixel ratio set; finishes any painting
    // in progress.
    const QImage& image();
    // Copies the part of the image under rect (in the widget's pixels) to a
    // widget's painter, one image pixel per device pixel.
    void paintOn(QPainter& painter, const QRect& rect);
    // Told after every change of the image, so a widget can schedule a repaint.
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

  protected:
    QPaintDevice* device() override { return &image_; }
    int devicePenWidth() const override;
    void changed() override;
    void clearSurface() override;
    void drawText(double x, double y, const std::string& text) override;
    void fontChanged() override;

  private:
    // Pixel operations; both clip to the image.
    void fillPixels(int left, int top, int right, int bottom, Colour colour);
    // Puts the stamp's origin on pixel (x, y).
    void blend(const Stamp& stamp, int x, int y);
    // A line of the pen's width along a row (horizontal) or a column.
    void band(int from, int to, int at, bool horizontal, Colour colour);

    void makeImage(int w, int h);
    int deviceLength(int logical) const;

    double twipsPerPixel_;
    double ratio_;
    double width_ = 0.0;
    double height_ = 0.0;
    QImage image_;
    StampCache stamps_;
    std::function<void()> onChange_;
};

}  // namespace ketta
