// The pictures of the main window's toolbar buttons, drawn in code so that
// they stay sharp at any screen density and need no image files.
#pragma once

#include <QIcon>
#include <QString>

namespace ketta {

// Names: "previous", "random", "next", "load", "save", "edit", "new",
// "verify", "viewsolution", "zoomout", "zoomin", "zoomreset", "undo",
// "cancel". An unknown name gives an empty icon.
QIcon toolbarIcon(const QString& name);

}  // namespace ketta
