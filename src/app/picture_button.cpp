#include "app/picture_button.h"

#include <QMouseEvent>

#include "widgets/input_codes.h"

namespace ketta {

PictureButton::PictureButton(const QString& objectName, const QIcon& icon, const QString& toolTip,
                             QWidget* parent)
    : QPushButton(parent) {
    setObjectName(objectName);
    setIcon(icon);
    setIconSize(QSize(22, 22));
    setToolTip(toolTip);
    // A picture has no caption to read out; the tooltip's first line says it.
    setAccessibleName(toolTip.section('\n', 0, 0));
    setFocusPolicy(Qt::NoFocus);
    setFlat(false);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    setDown(true);
    emit pressedWith(MouseButtonCode(event->button()));
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    setDown(false);
    event->accept();
    emit lifted(MouseButtonCode(event->button()));
    if (rect().contains(event->position().toPoint()))
        emit releasedWith(MouseButtonCode(event->button()));
}

}  // namespace ketta
