#include "commands/picture_button.h"

namespace ketta {

PictureButton::PictureButton(const QString& objectName, const QIcon& icon, const QString& toolTip,
                             QWidget* parent)
    : BoxControl(parent) {
    setObjectName(objectName);
    setIcon(icon);
    setIconSize(QSize(22, 22));
    setToolTip(toolTip);
    // A picture has no caption to read out; the tooltip's first line says it.
    setAccessibleName(QString(toolTip).replace('|', '\n').section('\n', 0, 0));
    // Reached by Tab and pressed with Space or Enter; a click leaves the
    // focus where it was (on the board, say).
    setFocusPolicy(Qt::TabFocus);
}

}  // namespace ketta
