// Who the program is to the desktop: its icon (the pictures the package
// installs, built in) and the name of its desktop entry, which docks and
// Wayland compositors match the running window against to show that icon.
#pragma once

#include <QIcon>

namespace ketta {

inline constexpr const char* DesktopFileName = "io.github.kettavolo.kettavolo";

// The icon at each size built in.
QIcon ProgramIcon();

// Gives the whole program its icon and desktop entry name; every window
// opened afterwards carries them.
void SetProgramIdentity();

}  // namespace ketta
