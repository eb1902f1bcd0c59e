#include "editor/edit_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/input_codes.h"
#include "widgets/twips.h"

namespace ketta {

EditSurface::EditSurface(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1x");
    setAccessibleName("Number grid");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    surface_.setSize(EditSurfaceSide, EditSurfaceSide);
    setFixedSize(surface_.logicalSize());
    surface_.setChangeHandler([this] { update(); });
    cursor_ = new MarkerShape(this);
    cursor_->show();
}

void EditSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    surface_.paintOn(painter, event->rect());
}

void EditSurface::keyPressEvent(QKeyEvent* event) {
    // Every key is the grid's: Enter must not press a button of the window,
    // nor Escape close it.
    event->accept();
    const int character = KeyCharOf(*event);
    if (character != 0) emit characterTyped(character);
}

void EditSurface::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // A held key acts once, when it is let go.
    if (event->isAutoRepeat()) return;
    emit keyReleased(KeyCodeOf(*event));
}

void EditSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(MouseButtonCode(event->button()), pixelsToTwips(event->position().x()),
                       pixelsToTwips(event->position().y()));
}

}  // namespace ketta
