// Painting the main window's controls with the colour scheme.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "app/main_window.h"
#include "board/board_view.h"
#include "commands/picture_button.h"
#include "settings/colour_scheme.h"
#include "widgets/menu_bar_colour.h"
#include "widgets/qt_text.h"
#include "widgets/readable_ink.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

// Window colours labels and plain widgets, Base the inside of the line edits, so one call serves
// both kinds. A label paints no background of its own until auto fill is on.
void paintBackground(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    palette.setColor(QPalette::Base, toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void paintButton(QWidget* button, Colour colour) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, toQColor(colour));
    button->setPalette(palette);
}

// Captions on the widget keep to the contrast rule of the labels.
void paintInk(QWidget* widget, Colour background) {
    QPalette palette = widget->palette();
    const QColor ink = toQColor(ReadableInk(background));
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Text, ink);
    widget->setPalette(palette);
}

}  // namespace

// ApplySchemeValues comes first because the colours below are read from settings_. The controls
// must already exist, since each pointer is used unchecked. Every paint helper copies the widget's
// palette and changes only its own roles, so the ink set last leaves the backgrounds as they are.
void Form1::ApplyScheme() {
    ApplySchemeValues(settings_);
    const auto& colours = settings_.SchemeColors;
    const Colour background = colours[2];

    std::vector<QWidget*> buttons = {cmdcancel,  cmdundo,    cmdnew1,    cmdload,   cmdsave,
                                     cmdviewcol, cmdverify,  cmdedit,    arrows[0], arrows[1],
                                     arrows[2],  cmdzoom[0], cmdzoom[1], cmdzoom[2]};
    for (QWidget* button : buttons) paintButton(button, colours[settings_.SchemeButtonSlot]);
    paintBackground(Puzfile, background);

    QString upper = qs(settings_.SchemeFile).toUpper();
    // "default" anywhere in SchemeFile, in any case, keeps the platform's menu bar; the empty
    // palette takes back the colour an earlier scheme gave it.
    if (!upper.contains("DEFAULT")) {
        SetMenuBarColour(this, colours[3]);
    } else {
        menuBar()->setPalette(QPalette());
        menuBar()->setAutoFillBackground(false);
    }

    for (QWidget* widget :
         std::vector<QWidget*>{GridSize, PuzNumNow, PuzNumber, Label2, centralWidget(), pb})
        paintBackground(widget, background);
    paintBackground(this, background);
    board_->applyBackground();

    // Labels without their own colour take the window's text colour.
    paintInk(centralWidget(), background);
    // findChildren goes down through all levels, so nested controls get the ink too; the menu bar
    // lies outside the central widget and is not touched.
    for (QWidget* widget : centralWidget()->findChildren<QWidget*>()) paintInk(widget, background);
}

}  // namespace ketta
