#include "app/picture_button.h"

#include <QMouseEvent>

namespace ketta {

int mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

PictureButton::PictureButton(const QString& objectName, const QIcon& icon, const QString& toolTip,
                             QWidget* parent)
    : QPushButton(parent) {
    setObjectName(objectName);
    setIcon(icon);
    setIconSize(QSize(22, 22));
    setToolTip(toolTip);
    setFocusPolicy(Qt::NoFocus);
    setFlat(false);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    setDown(true);
    emit pressedWith(mouseButtonCode(event->button()));
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    setDown(false);
    event->accept();
    emit lifted(mouseButtonCode(event->button()));
    if (rect().contains(event->position().toPoint()))
        emit releasedWith(mouseButtonCode(event->button()));
}

}  // namespace ketta
