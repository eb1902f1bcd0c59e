// The board's two windows: the fixed square frame (Picture5) and, inside it,
// the board picture (Picture1) that shows its retained image and carries the
// marker, the rubber band and the marker timer. The picture reports mouse
// presses, moves, releases and clicks with positions in twips; what they do
// is decided by whoever listens.
#pragma once

#include <QTimer>
#include <QWidget>

#include "board/board_overlays.h"
#include "board/image_surface.h"
#include "config/settings.h"

namespace ketta {

struct BoardMouseEvent {
    Qt::MouseButton button = Qt::NoButton;  // the button pressed or released
    Qt::MouseButtons buttons;               // every button held after the event
    Qt::KeyboardModifiers modifiers;        // Shift, Control, Alt
    double x = 0.0;                         // twips from the board picture's origin
    double y = 0.0;
    // Twips from the board frame's origin, which does not move while the
    // picture is dragged; for the frame's own events x and y are the same.
    double frameX = 0.0;
    double frameY = 0.0;
};

class BoardPicture : public QWidget {
    Q_OBJECT
  public:
    explicit BoardPicture(QWidget* parent);

    ImageSurface& surface() { return surface_; }
    MarkerShape* marker() const { return marker_; }         // Shape1
    RubberBand* rubberBand() const { return rubberBand_; }  // Line1
    QTimer* markerTimer() const { return timer_; }          // Timer1

    // Size and place in the frame, in twips; resizing keeps nothing drawn.
    void setBoardSize(double width, double height);
    void moveTo(double left, double top);
    double left() const { return left_; }
    double top() const { return top_; }

    // Shows the marker with its top-left corner there (twips) and starts the
    // timer that hides it after a second. A timer already running keeps its
    // time.
    void showMarker(double left, double top);

  signals:
    void mousePressed(const ketta::BoardMouseEvent& event);
    void mouseMoved(const ketta::BoardMouseEvent& event);
    void mouseReleased(const ketta::BoardMouseEvent& event);
    // A left press and release over the picture; comes after mouseReleased.
    void clicked();
    // The window went to another screen, which may have another pixel ratio.
    void screenChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    BoardMouseEvent boardEvent(const QMouseEvent* event) const;
    void hideMarker();

    ImageSurface surface_;
    MarkerShape* marker_;
    RubberBand* rubberBand_;
    QTimer* timer_;
    double left_ = 0.0;
    double top_ = 0.0;
    bool leftPressed_ = false;
    bool repaintPending_ = false;
};

class BoardFrame : public QWidget {
    Q_OBJECT
  public:
    explicit BoardFrame(QWidget* parent);
    void setBackground(Colour colour);
    Colour background() const { return background_; }

  signals:
    // A release on the frame where the board picture does not cover it.
    void mouseReleased(const ketta::BoardMouseEvent& event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Colour background_ = 0x00FFFFFF;
};

}  // namespace ketta
