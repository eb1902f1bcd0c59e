// A toolbar button that acts when a mouse button is released over it and
// tells which button it was (1 left, 2 right, 4 middle), so commands such as
// the arrows can give the right button its own meaning.
#pragma once

#include <QPushButton>

namespace ketta {

class PictureButton : public QPushButton {
    Q_OBJECT
  public:
    PictureButton(const QString& objectName, const QIcon& icon, const QString& toolTip,
                  QWidget* parent);

  signals:
    // A mouse button went down over the button.
    void pressedWith(int button);
    // A mouse button was released over the button.
    void releasedWith(int button);
    // A mouse button was released, over the button or not.
    void lifted(int button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ketta
