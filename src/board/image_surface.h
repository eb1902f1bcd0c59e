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
    // twipsPerPixel 0 takes the screen's.
    explicit ImageSurface(double twipsPerPixel = 0.0);
    ~ImageSurface() override { endPainting(); }

    void setSize(double width, double height) override;
    double width() const override { return width_; }
    double height() const override { return height_; }

    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void filledBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;

    // The drawing so far; finishes any painting in progress.
    const QImage& image();
    // Told after every change of the image, so a widget can schedule a repaint.
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

  protected:
    QPaintDevice* device() override { return &image_; }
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

    double width_ = 0.0;
    double height_ = 0.0;
    QImage image_;
    StampCache stamps_;
    std::function<void()> onChange_;
};

}  // namespace ketta
