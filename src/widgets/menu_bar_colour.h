// Colouring a window's menu bar and every menu under it.
#pragma once

#include "config/colour.h"

class QMainWindow;

namespace ketta {

void SetMenuBarColour(QMainWindow* window, Colour colour);

}  // namespace ketta
