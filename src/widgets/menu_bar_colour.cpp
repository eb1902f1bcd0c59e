#include "widgets/menu_bar_colour.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "widgets/twips.h"

namespace ketta {

void SetMenuBarColour(QMainWindow* window, Colour colour) {
    QMenuBar* bar = window->menuBar();
    const QColor fill = toQColor(colour);
    auto paint = [&](QWidget* widget) {
        QPalette own = widget->palette();
        own.setColor(QPalette::Window, fill);
        own.setColor(QPalette::Button, fill);
        own.setColor(QPalette::Base, fill);
        widget->setPalette(own);
        widget->setAutoFillBackground(true);
    };
    paint(bar);
    for (QMenu* menu : bar->findChildren<QMenu*>()) paint(menu);
}

}  // namespace ketta
