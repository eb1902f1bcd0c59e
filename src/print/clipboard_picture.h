// Putting a picture on the system clipboard as an image, pixel for pixel, so
// it can be pasted into another program. While a ClipboardSeam is in force the
// image goes to the seam instead, and tests leave the desktop's clipboard
// alone.
#pragma once

#include <QImage>
#include <vector>

#include "board/image_surface.h"
#include "widgets/nesting_seam.h"

namespace ketta {

// The whole picture, its size in twips converted to pixels, replaces what the
// clipboard held.
void CopyPictureToClipboard(ImageSurface& picture);

class ClipboardSeam : public NestingSeam<ClipboardSeam> {
  public:
    ClipboardSeam() = default;
    const std::vector<QImage>& images() const { return images_; }
    const QImage& last() const { return images_.back(); }
    void put(const QImage& image) { images_.push_back(image); }

  private:
    std::vector<QImage> images_;
};

}  // namespace ketta
