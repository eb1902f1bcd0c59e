// Painting the main window's controls with the colour scheme.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "app/form1.h"
#include "app/picture_button.h"
#include "board/board_view.h"
#include "settings/colour_scheme.h"
#include "widgets/menu_bar_colour.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

// Both roles are set because labels draw their background from Window and line edits from Base.
// Without auto-fill a plain child widget would leave its own background unpainted.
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

// Text stays readable on dark schemes.
Colour textColourOn(Colour background) {
    // The weights add up to 1000, so the result stays within 0 to 255 like the colour parts. Pure
    // blue gives 255 * 114 / 1000 = 29 and gets light text; pure green gives 149 and gets dark
    // text.
    const int luminance =
        (RedOf(background) * 299 + GreenOf(background) * 587 + BlueOf(background) * 114) / 1000;
    return luminance < 110 ? Rgb(235, 235, 235) : DefDarkColor;
}

}  // namespace

void Form1::ApplyScheme() {
    ApplySchemeValues(settings_);
    const auto& colours = settings_.SchemeColors;
    const Colour background = colours[2];

    // These pointers are used unchecked, so the controls must be built before ApplyScheme is
    // called.
    std::vector<QWidget*> buttons = {cmdcancel,  cmdundo,    cmdnew1,    cmdload,   cmdsave,
                                     cmdviewcol, cmdverify,  cmdedit,    arrows[0], arrows[1],
                                     arrows[2],  cmdzoom[0], cmdzoom[1], cmdzoom[2]};
    for (QWidget* button : buttons) paintButton(button, colours[settings_.SchemeButtonSlot]);
    paintBackground(Puzfile, background);

    // The test ignores case and looks at the whole stored name, so "Default.txt" counts as well.
    // Such a scheme gives the menu bar an empty palette, which drops colours set on it earlier.
    QString upper = QString::fromStdString(settings_.SchemeFile).toUpper();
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
    QPalette text = centralWidget()->palette();
    // The palette was copied after the background was painted, so setting it back keeps the new
    // background.
    const QColor ink = toQColor(textColourOn(background));
    text.setColor(QPalette::WindowText, ink);
    text.setColor(QPalette::Text, ink);
    centralWidget()->setPalette(text);
    // The search goes through nested children too. Each palette is copied and only its two text
    // roles change, so the button and background colours set above survive.
    for (QWidget* widget : centralWidget()->findChildren<QWidget*>()) {
        QPalette own = widget->palette();
        own.setColor(QPalette::WindowText, ink);
        own.setColor(QPalette::Text, ink);
        widget->setPalette(own);
    }
}

}  // namespace ketta
