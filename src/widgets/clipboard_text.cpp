/*
 * Asks the active seam first, which counts the read, before the application's clipboard.
 */
#include "widgets/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ketta {

QString ClipboardText() {
    if (ClipboardTextSeam* seam = ClipboardTextSeam::active()) return seam->respond();
    return QGuiApplication::clipboard()->text();
}

}  // namespace ketta
