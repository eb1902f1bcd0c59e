// The program's one way of asking and telling the user: MsgboxA shows the
// shared message box modally and returns the code of the button pressed. The
// box's colours follow the colour scheme through SetMsgboxColours.
#pragma once

#include <QString>

#include "config/settings.h"
#include "widgets/msgbox/msgbox_style.h"
#include "widgets/msgbox/msgbox_window.h"

namespace ketta {

// Shows message (line breaks as CR LF) with the pictures and buttons named by
// style ("vbYesNo+vbquestion") and returns the button's code (1 Ok .. 7 No).
int MsgboxA(const QString& message, const QString& style);

// Colours set by applying a colour scheme: background, button face, text.
void SetMsgboxColours(Colour background, Colour button, Colour text);

// The settings whose button slot a box falls back on while no scheme has given
// it a button colour. Pass nullptr to detach.
void AttachMsgboxSettings(const Settings* settings);

// The window a box is centred on when no window of the program is active
// (the main window). Pass nullptr to detach.
void SetMsgboxHome(QWidget* home);

// Back to the look of a fresh start: list-box background, black text, Arial 9,
// no button colour.
void ResetMsgboxLook();

// The look the next box will have (settles the button colour first).
MsgboxLook CurrentMsgboxLook();

// The reused window, created on first use.
MsgForm& SharedMsgForm();

}  // namespace ketta
