// The program's label. Besides a caption it can be a bar (BarSize, BarColor)
// or a yes/no box (CheckBox, Value); with AutoSize on it is the tooltip
// display's label, sizing itself to caption lines split at "|". Colours are
// the palette's window and text colours, so code that colours a stock label
// colours this one too.
#pragma once

#include <QLabel>

#include "config/colour.h"
#include "widgets/tooltip_display.h"

namespace ketta {

class Labelx : public QLabel, public TooltipCarrier {
    Q_OBJECT
  public:
    explicit Labelx(QWidget* parent = nullptr);
    Labelx(const QString& caption, QWidget* parent);

    // Sets the caption and, with AutoSize on, the size.
    void setCaption(const QString& caption);

    Colour BackColor() const;
    void setBackColor(Colour colour);
    Colour ForeColor() const;
    void setForeColor(Colour colour);

    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int BarSize() const { return barSize_; }
    void setBarSize(int size);  // 0..100, the bar's share of the width
    Colour BarColor() const { return barColor_; }
    void setBarColor(Colour colour);
    bool CheckBox() const { return checkBox_; }
    void setCheckBox(bool on);
    int Value() const { return value_; }
    void setValue(int value);

    // The caption's lines as printed, a blank each side.
    QStringList captionLines() const;

  signals:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void fitToCaption();

    bool autoSize_ = false;
    int barSize_ = 0;
    Colour barColor_ = 0;
    bool checkBox_ = false;
    int value_ = 0;
};

}  // namespace ketta
