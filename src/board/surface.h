// The drawing surface every picture of the program is drawn through: the
// board, the hidden clipboard picture and the printer. Lengths are twips from
// the surface's top-left corner, pen widths device pixels, font sizes points,
// colours 0x00BBGGRR. The surface keeps a current pen width, fill style and
// colour, font, text colour and text position, like a classic picture box;
// the drawing primitives read them.
#pragma once

#include <string>

#include "config/settings.h"

namespace ketta {

enum class FillStyle { Solid, Transparent };

struct SurfaceFont {
    std::string name = "Arial";
    double size = 8.0;  // points
    bool bold = false;
    bool operator==(const SurfaceFont& o) const {
        return name == o.name && size == o.size && bold == o.bold;
    }
};

class Surface {
  public:
    virtual ~Surface() = default;

    // Size in twips.
    virtual void setSize(double width, double height) = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;

    // Paints the background colour everywhere and puts the text position at
    // the top-left corner.
    void clear() {
        clearSurface();
        currentX_ = 0.0;
        currentY_ = 0.0;
    }
    void setBackColor(Colour c) { backColor_ = c; }
    Colour backColor() const { return backColor_; }

    void setPenWidth(int pixels) { penWidth_ = pixels < 1 ? 1 : pixels; }
    int penWidth() const { return penWidth_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillColor(Colour c) { fillColor_ = c; }
    Colour fillColor() const { return fillColor_; }

    // A straight line in the pen width.
    virtual void line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A box outline in colour; its inside takes the fill colour when the fill
    // style is solid.
    virtual void box(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A box filled with colour, whatever the fill style.
    virtual void filledBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A circle outline in colour; filled like a box.
    virtual void circle(double x, double y, double radius, Colour colour) = 0;

    // Text.
    void setFont(const SurfaceFont& font) {
        font_ = font;
        fontChanged();
    }
    const SurfaceFont& font() const { return font_; }
    void setForeColor(Colour c) { foreColor_ = c; }
    Colour foreColor() const { return foreColor_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    virtual double textWidth(const std::string& text) = 0;
    virtual double textHeight(const std::string& text) = 0;
    // Draws text with its top-left corner at the text position in the text
    // colour, then moves the position to the start of the next line.
    void print(const std::string& text) {
        drawText(currentX_, currentY_, text);
        currentY_ += textHeight(text);
        currentX_ = 0.0;
    }

  protected:
    virtual void clearSurface() = 0;
    virtual void drawText(double x, double y, const std::string& text) = 0;
    virtual void fontChanged() {}

  private:
    Colour backColor_ = 0x00FFFFFF;
    Colour fillColor_ = 0x00FFFFFF;
    Colour foreColor_ = 0x00000000;
    FillStyle fillStyle_ = FillStyle::Solid;
    int penWidth_ = 1;
    SurfaceFont font_;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
};

}  // namespace ketta
