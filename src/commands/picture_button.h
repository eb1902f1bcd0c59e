// A toolbar button: the program's push button with a picture and a tooltip.
// It acts when a mouse button is released over it and tells which button it
// was (1 left, 2 right, 4 middle), so commands such as the arrows can give
// the right button its own meaning.
#pragma once

#include "widgets/box_control.h"

namespace ketta {

class PictureButton : public BoxControl {
    Q_OBJECT
  public:
    PictureButton(const QString& objectName, const QIcon& icon, const QString& toolTip,
                  QWidget* parent);
};

}  // namespace ketta
