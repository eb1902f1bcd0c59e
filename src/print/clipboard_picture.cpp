/*
 * Cuts a drawn surface to its size in whole device pixels and hands the image to the seam in force
 * or, without one, to the desktop's clipboard.
 */
#include "print/clipboard_picture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ketta {

void CopyPictureToClipboard(ImageSurface& picture) {
    const int width = static_cast<int>(picture.width() / picture.twipsPerDevicePixel() + 0.5);
    const int height = static_cast<int>(picture.height() / picture.twipsPerDevicePixel() + 0.5);
    // A picture that rounds to less than one pixel leaves the clipboard as it was.
    if (width < 1 || height < 1) return;
    const QImage image = picture.image().copy(0, 0, width, height);
    if (ClipboardSeam* seam = ClipboardSeam::active()) {
        seam->put(image);
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

}  // namespace ketta
