// The ring around the node that keyboard play has in focus: a dashed square
// over the board picture, apart from its drawing like the marker, so redraws
// leave it alone. It lets mouse events through to the picture.
#pragma once

#include <QWidget>

namespace ketta {

class FocusRing : public QWidget {
    Q_OBJECT
  public:
    explicit FocusRing(QWidget* parent);
    // Centred on (x, y) with this side, all in twips of the board picture.
    void placeAround(double x, double y, double side);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ketta
