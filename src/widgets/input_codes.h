// The numbers the program's controls hand to their event handlers: mouse
// button (1 left, 2 right, 4 middle), shift state (1 Shift, 2 Ctrl, 4 Alt),
// key codes (the virtual key numbering: 'A' = 65, Enter = 13, Left = 37) and
// typed characters (Enter = 13).
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

namespace ketta {

int MouseButtonCode(Qt::MouseButton button);
int MouseButtonsCode(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);
int KeyCodeOf(const QKeyEvent& event);
// The character a key press types, 0 when it types none.
int KeyCharOf(const QKeyEvent& event);

}  // namespace ketta
