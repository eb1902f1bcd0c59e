/*
 * Gives a window's menu bar, and the menus found under it at the time of the call, one fill and
 * one text colour.
 */
#include "widgets/menu_bar_colour.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "widgets/readable_ink.h"
#include "widgets/twips.h"

namespace ketta {

void SetMenuBarColour(QMainWindow* window, Colour colour) {
    // QMainWindow creates an empty menu bar here if the window has none.
    QMenuBar* bar = window->menuBar();
    const QColor fill = toQColor(colour);
    // Captions keep to the labels' contrast rule, so no scheme hides them.
    const QColor ink = toQColor(ReadableInk(colour));
    auto paint = [&](QWidget* widget) {
        QPalette own = widget->palette();
        own.setColor(QPalette::Window, fill);
        own.setColor(QPalette::Button, fill);
        own.setColor(QPalette::Base, fill);
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            own.setColor(role, ink);
        widget->setPalette(own);
        widget->setAutoFillBackground(true);
    };
    paint(bar);
    // findChildren searches the whole object tree, so submenus nested below the bar are reached
    // too.
    for (QMenu* menu : bar->findChildren<QMenu*>()) paint(menu);
}

}  // namespace ketta
