/*
 * Collects the built-in kettavolo-*.png pictures into one icon and sets it, with the desktop entry
 * name, for the whole application.
 */
#include "help/program_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace ketta {

QIcon ProgramIcon() {
    QIcon icon;
    for (const QFileInfo& size : QDir(":/icons").entryInfoList({"kettavolo-*.png"}))
        icon.addFile(size.filePath());
    return icon;
}

void SetProgramIdentity() {
    QGuiApplication::setDesktopFileName(DesktopFileName);
    QGuiApplication::setWindowIcon(ProgramIcon());
}

}  // namespace ketta
