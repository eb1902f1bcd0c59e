// The colour picker of the options window: a palette of the 16 console
// colours, two strips of shades of the current colour (from black and from
// white), three scroll bars for red, green and blue with their numbers and
// samples, and a "Selected" preview. A mouse release on the picker's own
// surface takes the colour under the pointer. By keys: the arrows walk the
// palette's swatches and Space or Enter takes the one ringed; each scroll bar
// takes the focus and steps with the arrow and page keys.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "config/colour.h"
#include "widgets/tooltip_display.h"

class QLabel;
class QScrollBar;

namespace ketta {

class ColPik : public QWidget, public TooltipCarrier {
    Q_OBJECT
  public:
    // The surface is laid out in twips as below, drawn this many times larger
    // so that a swatch is big enough to hit.
    static constexpr int Scale = 3;
    static constexpr int StripsTop = 900;  // twips; the shade strips lie below

    explicit ColPik(QWidget* parent = nullptr);

    Colour colour() const;
    // From outside: the bars follow, the preview and the strips are redrawn.
    void setColour(Colour colour);
    Colour backColour() const { return back_; }
    // Also colours the "Selected" label and redraws the palette.
    void setBackColour(Colour colour);

    // The console colour n (0..15).
    static Colour ConsoleColour(int n);
    // Line i (0..256) of the strip from black, and of the strip from white.
    static Colour DarkShade(Colour colour, int i);
    static Colour LightShade(Colour colour, int i);

    // A point of the surface given in its layout twips, in pixels, and the
    // colour drawn there.
    static QPoint pixelOf(int x, int y);
    Colour colourAt(int x, int y) const;

    QScrollBar* bar(int channel) const { return bars_[channel]; }
    QLabel* selectedLabel() const { return selected_; }
    // The swatch (0..15) the keys work on.
    int swatch() const { return swatch_; }
    QLabel* number(int channel) const { return numbers_[channel]; }

  signals:
    void colourChanged(Colour colour);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void barsMoved();
    void drawPalette();
    void drawStrips();
    void setSwatch(int n);

    QImage surface_;
    Colour back_ = 0x00C0C0C0;
    bool keepStrips_ = false;
    int swatch_ = 0;
    std::array<QScrollBar*, 3> bars_{};
    std::array<QLabel*, 3> numbers_{};
    std::array<QLabel*, 3> samples_{};
    QLabel* preview_ = nullptr;
    QLabel* selected_ = nullptr;
};

}  // namespace ketta
