// The editor's grid surface (Picture1x): a 6000 by 6000 twips picture that
// keeps what is drawn on it, with the red cell cursor (Shape1) lying over it.
// It takes the keyboard focus and hands its keys and mouse releases to the
// editor in the numbers the editor works with: typed characters, key codes,
// mouse button codes and twips.
#pragma once

#include <QWidget>

#include "board/board_overlays.h"
#include "board/image_surface.h"

namespace ketta {

constexpr int EditSurfaceSide = 6000;

class EditSurface : public QWidget {
    Q_OBJECT
  public:
    explicit EditSurface(QWidget* parent);

    ImageSurface& surface() { return surface_; }
    MarkerShape* cursor() const { return cursor_; }

  signals:
    // Every key press that types a character, before the key's release.
    void characterTyped(int character);
    void keyReleased(int keyCode);
    // x and y in twips from the surface's top-left corner.
    void mouseReleased(int button, double x, double y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ImageSurface surface_;
    MarkerShape* cursor_;
};

}  // namespace ketta
