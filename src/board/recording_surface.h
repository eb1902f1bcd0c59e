// A drawing surface that paints nothing and lists every primitive drawn on it
// with its arguments and the pen, fill and font state of that moment, so
// tests can check what a drawing routine did. Text is measured with fixed,
// settable numbers instead of a real font.
#pragma once

#include <string>
#include <vector>

#include "board/surface.h"

namespace ketta {

struct DrawOp {
    enum Kind { Clear, Line, Box, FilledBox, Circle, Text };
    Kind kind = Line;
    // Line and boxes: the two corners. Circle: the centre in x1, y1. Text: the
    // top-left corner.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0;
    Colour colour = 0;  // the line colour, or the text colour for text
    int penWidth = 1;
    FillStyle fillStyle = FillStyle::Solid;
    Colour fillColor = 0;
    std::string text;
    SurfaceFont font;
};

class RecordingSurface : public Surface {
  public:
    void setSize(double width, double height) override {
        width_ = width;
        height_ = height;
    }
    double width() const override { return width_; }
    double height() const override { return height_; }

    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void filledBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;

    // Text measures charWidth twips per character and lineHeight twips high.
    // Until set, both follow the font size: 12 and 23 twips per point.
    void setTextMetrics(double charWidth, double lineHeight);
    double textWidth(const std::string& text) override;
    double textHeight(const std::string& text) override;

    const std::vector<DrawOp>& ops() const { return ops_; }
    std::vector<DrawOp> opsOfKind(DrawOp::Kind kind) const;
    void forget() { ops_.clear(); }

  protected:
    void clearSurface() override;
    void drawText(double x, double y, const std::string& text) override;

  private:
    DrawOp record(DrawOp::Kind kind, Colour colour) const;
    // A line or box from one corner to the other.
    DrawOp corners(DrawOp::Kind kind, double x1, double y1, double x2, double y2,
                   Colour colour) const;

    double width_ = 0.0;
    double height_ = 0.0;
    double charWidth_ = 0.0;
    double lineHeight_ = 0.0;
    std::vector<DrawOp> ops_;
};

}  // namespace ketta
