/*
 * Sets up an icon button whose tooltip doubles as its accessible name and which leaves keyboard
 * focus alone when clicked.
 */
#include "app/picture_button.h"

namespace ketta {

PictureButton::PictureButton(const QString& objectName, const QIcon& icon, const QString& toolTip,
                             QWidget* parent)
    : BoxControl(parent) {
    setObjectName(objectName);
    setIcon(icon);
    setIconSize(QSize(22, 22));
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace ketta
