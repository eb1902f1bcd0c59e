// The program's own tooltips: every window has one label, "ToolTipLabel",
// and one 1500 ms timer, "ttimer". The program's widgets carry their tip text
// and an anchor (TagX, Topx, TopY, ToolTipXY) and show the label next to
// themselves while the pointer moves over them; the system's own tooltip is
// never shown. A "|" in a tip starts a new line.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QEvent;
class QTimer;
class QWidget;

namespace ketta {

class Labelx;

// The tip and where it is placed from. Topx and TopY are in twips, in the
// window's coordinates; ToolTipXY is "", or "L"/"R" then "T"/"B".
struct TooltipProps {
    QString TagX;
    int Topx = 0;
    int TopY = 0;
    QString ToolTipXY;
};

// Mixed into the widgets that keep their tooltip.
class TooltipCarrier {
  public:
    TooltipProps& tooltipProps() { return props_; }
    const TooltipProps& tooltipProps() const { return props_; }

  protected:
    ~TooltipCarrier() = default;
    // The widget's event handling around its base class's (base): keeps TagX
    // in step with the tooltip text, swallows the system tooltip, and after
    // the widget has reported a mouse move shows ours.
    bool carrierEvent(QWidget* self, QEvent* event, const std::function<bool()>& base);

  private:
    TooltipProps props_;
};

TooltipCarrier* AsTooltipCarrier(QWidget* widget);

// One per window, made by PrepareTooltips.
class TooltipDisplay : public QObject {
    Q_OBJECT
  public:
    static constexpr int HideAfterMs = 1500;

    explicit TooltipDisplay(QWidget* window);

    // The display of the window the widget is on, or nullptr.
    static TooltipDisplay* of(const QWidget* widget);

    Labelx* label() const { return label_; }
    QTimer* timer() const { return timer_; }

    // The pointer moved over a widget carrying these properties.
    void hover(QWidget* widget, const TooltipProps& props);
    void hide();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Labelx* label_;
    QTimer* timer_;
};

// Done once for every window: moves each control's tooltip into the tooltip
// display. Stock controls lose theirs (the text is kept as their accessible
// description); the program's widgets get TagX and their anchor.
void PrepareTooltips(QWidget* window);

}  // namespace ketta
