/*
 * Builds the options dialog and carries values between its controls and the settings. A showing
 * with the tag set loads the controls through initialise. Scheme and button colours go into the
 * settings as soon as they are chosen, since ColourOptionsWindow paints the dialog from there. The
 * drawing colours, node shape and playing options stay in the controls until apply copies them and
 * has the main window repaint. The colour picker is the common source for the four drawing
 * colours: their buttons copy its current colour into the samples.
 */
#include "settings/options_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QRadioButton>

#include "config/scheme_block.h"
#include "puzzle/text_file.h"
#include "settings/colour_picker.h"
#include "settings/colour_scheme.h"
#include "widgets/box_control.h"
#include "widgets/desktop_font.h"
#include "widgets/framex.h"
#include "widgets/labelx.h"
#include "widgets/menu_bar_colour.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"
#include "widgets/readable_ink.h"
#include "widgets/textx.h"
#include "widgets/tooltip_display.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

void letEventsRun() {
    QCoreApplication::processEvents();
}

}  // namespace

SampleLine::SampleLine(QWidget* parent) : QWidget(parent) {}

void SampleLine::setColour(Colour colour) {
    colour_ = colour;
    update();
}

void SampleLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(toQColor(colour_), 3));
    painter.drawLine(0, height() / 2, width(), height() / 2);
}

// The dialog is made without a parent, although it knows the main window. apply depends on this:
// it looks for a child of main_ named "command2", and the dialog has a button of that name too.
Form2::Form2(Settings& settings, QMainWindow* main) : settings_(settings), main_(main) {
    setObjectName("Form2");
    setWindowTitle("Ketta Options");
    setAccessibleName("Ketta Options");
    build();
    PrepareTooltips(this);
}

// Makes the controls and their connections but leaves most of them without a value; initialise
// supplies those at each tagged showing.
void Form2::build() {
    // Every frame is also kept in frames_, which ColourOptionsWindow goes through; a frame made
    // without this helper would not be recoloured with the rest.
    auto frame = [&](const QString& caption, QRect place) {
        auto* made = new FrameX(caption, this);
        made->setGeometry(place);
        frames_.push_back(made);
        return made;
    };
    auto button = [&](QWidget* parent, const char* name, const QString& caption, QRect place,
                      const QString& tip = QString()) {
        auto* made = new BoxControl(caption, parent);
        made->setObjectName(name);
        made->setGeometry(place);
        made->setToolTip(tip);
        return made;
    };
    const int rowTop = 330, buttonHeight = 345;

    FrameX* scheme = frame("Colour Scheme", TwipsRect(120, 60, 2700, 780));
    Combo1 = new QComboBox(scheme);
    Combo1->setObjectName("Combo1");
    Combo1->setAccessibleName("Colour Scheme");
    Combo1->setToolTip("Select a colour scheme");
    Combo1->setGeometry(TwipsRect(150, rowTop, 1800, buttonHeight));
    // activated comes only from a choice by the user. The setCurrentIndex calls in initialise and
    // resetToDefault do not emit it, so they load no scheme by themselves.
    connect(Combo1, &QComboBox::activated, this, [this] { chooseScheme(); });
    cmdadjust4 = button(scheme, "cmdadjust4", "+-", TwipsRect(2050, rowTop, 500, buttonHeight));
    cmdadjust4->setAccessibleName("+- (left darker, right lighter)");
    connect(cmdadjust4, &BoxControl::releasedWith, this, &Form2::adjustButtonColour);
    // The keyboard's menu key (or Shift+F10) stands for the right button, so
    // brightening needs no mouse.
    cmdadjust4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdadjust4, &QWidget::customContextMenuRequested, this, [this] {
        // While the right button is down the request comes from the mouse, whose release already
        // arrives through releasedWith. Stepping here as well would brighten twice for one click.
        if (!QGuiApplication::mouseButtons().testFlag(Qt::RightButton)) adjustButtonColour(2);
    });

    FrameX* selector = frame("Colour Selector", TwipsRect(120, 900, 2700, 4800));
    ColPik1 = new ColPik(selector);
    ColPik1->setObjectName("ColPik1");
    ColPik1->setAccessibleName("Select a colour");
    ColPik1->setToolTip("Select a colour");
    ColPik1->move(twipsToPixels(200), twipsToPixels(330));

    FrameX* colours = frame("Colours", TwipsRect(2950, 60, 3000, 2000));
    // Each row holds the address of the member that is to point to its button, so the loop can
    // make the button and store it in one go.
    const struct {
        BoxControl** slot;
        const char* name;
        const char* caption;
        const char* tip;
    } colourButtons[] = {
        {&cmdgridcol, "cmdgridcol", "Puzzle Line", "Set grid colour|Select colour first"},
        {&cmdgivenfg, "cmdgivenfg", "Numbers", "Set fixed numbers colour|Select colour first"},
        {&cmdchaincol, "cmdchaincol", "User Line", "Set chain colour|Select colour first"},
        {&cmdnodecol, "cmdnodecol", "Nodes", "Set fixed numbers colour|Select colour first"},
    };
    // Rows are 405 twips apart, at 330, 735, 1140 and 1545, the same tops as the samples to their
    // right. A change to this step has to be made in the samples' positions too.
    for (int i = 0; i < 4; ++i) {
        const auto& spec = colourButtons[i];
        *spec.slot = button(colours, spec.name, spec.caption,
                            TwipsRect(150, rowTop + 405 * i, 1300, buttonHeight), spec.tip);
        (*spec.slot)->setAccessibleName(spec.caption);
    }
    Line1 = new SampleLine(colours);
    Line1->setObjectName("Line1");
    Line1->setAccessibleName("Puzzle Line colour");
    Line1->setGeometry(TwipsRect(1700, rowTop, 900, buttonHeight));
    Label1 = new Labelx(colours);
    Label1->setObjectName("Label1");
    Label1->setAccessibleName("Numbers colour");
    Label1->setGeometry(TwipsRect(1700, rowTop + 405, 345, buttonHeight));
    Line2 = new SampleLine(colours);
    Line2->setObjectName("Line2");
    Line2->setAccessibleName("User Line colour");
    Line2->setGeometry(TwipsRect(1700, rowTop + 810, 900, buttonHeight));
    Label2 = new Labelx(colours);
    Label2->setObjectName("Label2");
    Label2->setAccessibleName("Nodes colour");
    Label2->setGeometry(TwipsRect(1700, rowTop + 1215, 345, buttonHeight));
    // A click on one of these two squares does the same as the button beside it.
    for (Labelx* sample : {Label1, Label2})
        connect(sample, &Labelx::MouseUp, this,
                [this, sample] { sample->setBackColor(ColPik1->colour()); });
    // The picker is asked at the moment of the click, and the colour goes only into the sample.
    // apply later reads it from there, so the samples are the store for colours not yet applied.
    connect(cmdgridcol, &BoxControl::releasedWith, this,
            [this] { Line1->setColour(ColPik1->colour()); });
    connect(cmdgivenfg, &BoxControl::releasedWith, this,
            [this] { Label1->setBackColor(ColPik1->colour()); });
    connect(cmdchaincol, &BoxControl::releasedWith, this,
            [this] { Line2->setColour(ColPik1->colour()); });
    connect(cmdnodecol, &BoxControl::releasedWith, this,
            [this] { Label2->setBackColor(ColPik1->colour()); });

    // A radio button or check box of a frame, named and with its tip.
    auto choice = [&](auto* made, const char* name, const char* tip, int top, int width) {
        made->setObjectName(name);
        made->setToolTip(tip);
        made->setGeometry(TwipsRect(150, top, width, 300));
        return made;
    };
    FrameX* node = frame("Node", TwipsRect(2950, 2150, 1450, 1100));
    // Both radio buttons have the same frame as parent, which is what makes them exclude each
    // other.
    Option1 = choice(new QRadioButton("Square", node), "Option1", "Node shape", rowTop, 1200);
    Option2 = choice(new QRadioButton("Circle", node), "Option2", "Node shape", rowTop + 360, 1200);

    FrameX* printed = frame("Printed Line", TwipsRect(4500, 2150, 1450, 1100));
    Text3 = new Textx(printed);
    Text3->setObjectName("Text3");
    Text3->setAccessibleName("Printed Line");
    Text3->setToolTip("Set line width for printer puzzles");
    Text3->setFont(AtDesktopSize(QFont("Courier New"), 9));
    Text3->setReadOnly(true);
    Text3->setGeometry(TwipsRect(150, rowTop, 700, buttonHeight));

    FrameX* lines = frame("Bridge Lines", TwipsRect(2950, 3350, 3000, 850));
    Combo2 = new QComboBox(lines);
    Combo2->setObjectName("Combo2");
    Combo2->setAccessibleName("Lines between cells");
    Combo2->setToolTip("Show lines between cells");
    // Each entry carries its setting value as data. showPlayOptions finds the entry by that value
    // and apply reads it back, so neither the order nor the wording of the entries matters to the
    // settings.
    Combo2->addItem("Off", GuideLinesOff);
    Combo2->addItem("Every possible link", GuideLinesOpenPairs);
    Combo2->addItem("The solution's pairs", GuideLinesSolution);
    Combo2->setGeometry(TwipsRect(150, rowTop, 2700, buttonHeight));

    FrameX* playing = frame("While Playing", TwipsRect(2950, 4300, 3000, 1100));
    Check2 = choice(new QCheckBox("Show mistakes as you play", playing), "Check2",
                    "Over-full nodes and links that cross or pass over a node", rowTop, 2800);
    Check3 = choice(new QCheckBox("Dim finished nodes", playing), "Check3",
                    "A node with all its links has its number dimmed", rowTop + 360, 2800);

    Command1 = button(this, "Command1", "Apply", TwipsRect(2950, 5550, 900, 400));
    reset = button(this, "reset", "Default", TwipsRect(4000, 5550, 900, 400),
                   "Put the first-start colours and options in the window|Apply to use them");
    command2 = button(this, "command2", "Exit", TwipsRect(5050, 5550, 900, 400));
    connect(Command1, &BoxControl::releasedWith, this, &Form2::apply);
    connect(reset, &BoxControl::releasedWith, this, &Form2::resetToDefault);
    connect(command2, &BoxControl::releasedWith, this, &Form2::exitWindow);

    setFixedSize(twipsToPixels(6100), twipsToPixels(6100));
}

// Cleared first so that filling again does not double the names. None of this emits activated, so
// no scheme is loaded.
void Form2::fillSchemeList(const std::vector<std::string>& names) {
    Combo1->clear();
    for (const std::string& name : names) Combo1->addItem(qs(name));
}

void Form2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a showing announced by setTag reloads the controls. The tag is cleared at once, so the
    // hide and show at the end of apply, or a window restored later, keeps what the user has
    // entered.
    if (tag_.isEmpty()) return;
    tag_.clear();
    initialise();
}

void Form2::initialise() {
    auto& colours = settings_.SchemeColors;
    // Slot 4 is the scheme's own button colour, and slot 13 the one that overrides it. An override
    // of 0 counts as not set and takes over slot 4.
    settings_.SchemeButtonSlot = 4;
    if (colours[13] == 0) colours[13] = colours[4];
    // Read as a signed number, a value with its top bit set is negative and does not override; a
    // plain colour such as 0x00ECE9D8 is positive and does.
    if (static_cast<std::int32_t>(colours[13]) > 0)
        colours[settings_.SchemeButtonSlot] = colours[13];
    const QString file = qs(settings_.SchemeFile);
    // "xp.col" is looked up as "xp". A scheme that is not in the list gives index -1, which leaves
    // the box with no choice and an empty text; apply then keeps the scheme name it has.
    Combo1->setCurrentIndex(Combo1->findText(file.section('.', 0, 0)));
    ColourOptionsWindow();
    ColPik1->setColour(colours[2]);
    Text3->setText(QString::number(settings_.PrintLineWidth));
    (settings_.NodeShape == 1 ? Option2 : Option1)->setChecked(true);
    Label1->setBackColor(settings_.NumberColor);
    Label2->setBackColor(settings_.NodeFillColor);
    Line1->setColour(settings_.GuideColor);
    Line2->setColour(settings_.UserLinkColor);
    showPlayOptions(settings_);
}

// Takes the options as a parameter because initialise shows the settings in force, while
// resetToDefault shows those of a fresh Settings.
void Form2::showPlayOptions(const Settings& options) {
    // A value no choice stands for draws as the solution's pairs do.
    const int choice = Combo2->findData(options.ShowLines);
    Combo2->setCurrentIndex(choice >= 0 ? choice : Combo2->findData(GuideLinesSolution));
    Check2->setChecked(options.ShowMistakes);
    Check3->setChecked(options.ShowFinished);
}

// Paints the whole dialog from two colours, slot 2 for the backgrounds and the button slot for the
// button faces. It reads the settings and changes none of them, so it has to be called again after
// each change to either slot.
void Form2::ColourOptionsWindow() {
    const Colour background = settings_.SchemeColors[2];
    const Colour face = settings_.SchemeColors[settings_.SchemeButtonSlot];
    PaintWithInk(this, QPalette::Window, background);
    setAutoFillBackground(true);
    for (FrameX* frame : frames_) PaintWithInk(frame, QPalette::Window, background);
    for (QWidget* widget : std::initializer_list<QWidget*>{Check2, Check3, Option1, Option2})
        PaintWithInk(widget, QPalette::Window, background);
    for (QComboBox* list : {Combo1, Combo2}) {
        PaintWithInk(list, QPalette::Base, background);
        PaintWithInk(list, QPalette::Button, background);
    }
    // The window may have no tooltip display, hence the test.
    if (TooltipDisplay* display = TooltipDisplay::of(this)) {
        display->label()->setBackColor(background);
        display->label()->setForeColor(ReadableInk(background));
    }
    // Redraws the palette and the strips on the new background; the colour chosen in the picker
    // stays.
    ColPik1->setBackColour(background);
    // The search goes down through the frames, so it reaches the buttons inside them as well as
    // the three placed on the window itself.
    for (BoxControl* button : findChildren<BoxControl*>())
        PaintWithInk(button, QPalette::Button, face);
    PaintWithInk(Text3, QPalette::Base, face);
}

// Writes the scheme's colours straight into the settings and hands back its background, slot 2, in
// picked for the colour picker. It does not repaint; the callers do that with ColourOptionsWindow
// once slot 13 is set too.
void Form2::LoadSchemeByName(const std::string& name, Colour& picked) {
    auto& colours = settings_.SchemeColors;
    // This name is not looked up in the file. It puts the desktop's window colour on background
    // and buttons and sets slot 3 to 0; the other slots keep their values.
    if (qs(name).toLower() == "default.col") {
        const Colour system = fromQColor(QApplication::palette().color(QPalette::Window));
        colours[2] = system;
        colours[settings_.SchemeButtonSlot] = system;
        colours[3] = 0;
        picked = colours[2];
        return;
    }
    std::vector<std::string> lines;
    bool read = ReadLines(settings_.SchemeListFile, lines);
    // The palette stands in only when the file cannot be read or has no line with this name, so a
    // block in the file goes first, as in ReadSchemeFile.
    if (IsDesktopScheme(name) &&
        (!read || std::find(lines.begin(), lines.end(), name) == lines.end())) {
        lines = DesktopSchemeBlock();
        read = true;
    }
    // The name must match a whole line exactly. After a failed read found is the end of the list,
    // so read stays false and the loop below does not run.
    const auto found = read ? std::find(lines.begin(), lines.end(), name) : lines.end();
    read = found != lines.end();
    auto next = found;
    // Unlike the main window's reading, every slot comes from its own line:
    // this is the scheme as the file holds it.
    for (int slot = 0; read && slot < SchemeSlotsRead; ++slot) {
        int r = 0, g = 0, b = 0;
        // The step comes before the reading, because next starts on the name line: with the name
        // at index 10, slot 0 comes from index 11 and slot 12 from index 23. The test for the end
        // has to stand before the dereference, as a block may be cut short at the end of the file.
        read = ++next != lines.end() && ParseSchemeColourLine(*next, r, g, b);
        if (read) colours[slot] = LimitedRgb(r, g, b);
    }
    if (read) {
        picked = colours[2];
        return;
    }
    MsgboxA("Color Scheme: " + qs(name) + " not found", "vbcritical+vbok");
    picked = 0;
    settings_.SchemeFile = "default.col";
}

void Form2::chooseScheme() {
    // The list shows bare names, while the blocks and the settings carry the ending: "xp" becomes
    // "xp.col". SchemeFile itself is set to the chosen name by apply, not here.
    const std::string name = Combo1->currentText().toStdString() + ".col";
    Colour picked = 0;
    LoadSchemeByName(name, picked);
    ColPik1->setColour(picked);
    ColPik1->update();
    letEventsRun();
    auto& colours = settings_.SchemeColors;
    // Makes the new scheme's button colour the override too. With the old one left in slot 13,
    // initialise would lay it over the new scheme the next time the window is opened.
    colours[13] = colours[settings_.SchemeButtonSlot];
    ColourOptionsWindow();
    letEventsRun();
    ColPik1->setColour(picked);
}

void Form2::adjustButtonColour(int mouseButton) {
    // Button 2, the right one, brightens and button 1, the left one, darkens; other buttons do
    // nothing.
    const int step = mouseButton == 2 ? 10 : mouseButton == 1 ? -10 : 0;
    if (step == 0) return;
    auto& colours = settings_.SchemeColors;
    const Colour now = colours[settings_.SchemeButtonSlot];
    // Each channel is held on its own: 250 goes up to 255 and 15 goes down to 10. Once a channel
    // is held, a step back does not restore the old colour, as 250 up and down again ends at 245.
    // The lower limit of 10 also keeps the result from being 0, which initialise takes for no
    // override in slot 13.
    auto held = [step](int part) { return std::clamp(part + step, 10, 255); };
    const Colour changed = Rgb(held(RedOf(now)), held(GreenOf(now)), held(BlueOf(now)));
    // Both slots change together: the button slot is what gets painted now, and slot 13 is what
    // initialise copies over it at the next opening.
    colours[settings_.SchemeButtonSlot] = changed;
    colours[13] = changed;
    ColourOptionsWindow();
}

void Form2::apply() {
    // The text is empty when the scheme in force is not in the list; its name is then left alone
    // instead of becoming ".col".
    if (!Combo1->currentText().isEmpty())
        settings_.SchemeFile = Combo1->currentText().toStdString() + ".col";
    ColourOptionsWindow();
    ColPik1->setColour(settings_.SchemeColors[2]);
    ColPik1->setBackColour(settings_.SchemeColors[2]);
    settings_.NodeShape = Option2->isChecked() ? 1 : 0;
    settings_.NumberColor = Label1->BackColor();
    settings_.NodeFillColor = Label2->BackColor();
    settings_.UserLinkColor = Line2->colour();
    settings_.GuideColor = Line1->colour();
    settings_.ShowLines = Combo2->currentData().toInt();
    settings_.ShowMistakes = Check2->isChecked();
    settings_.ShowFinished = Check3->isChecked();
    // Has to follow the assignments above, since the function set by OptionsCommands saves the
    // play marks out of these same settings. It is optional and skipped when none was set.
    if (keepPlayMarks_) keepPlayMarks_();
    SetMenuBarColour(main_, settings_.SchemeColors[3]);
    letEventsRun();
    // The main window does its own repainting when this button is clicked. click() runs the
    // connected slots before it returns, so the settings must be complete by now.
    if (auto* setColors = main_->findChild<QAbstractButton*>("command2")) setColors->click();
    letEventsRun();
    // The window stays open over the repainted main window.
    hide();
    letEventsRun();
    // The tag is empty here, so this showing does not run initialise.
    show();
}

// The scheme and button colours are reset in the settings at once; everything else is only put
// into the controls and waits for apply.
void Form2::resetToDefault() {
    // Set before the loading, because LoadSchemeByName changes this name itself when the scheme
    // cannot be read.
    settings_.SchemeFile = "xp.col";
    Combo1->setCurrentIndex(Combo1->findText("xp"));
    Colour picked = 0;
    LoadSchemeByName("xp.col", picked);
    ColPik1->setColour(picked);
    ColPik1->update();
    // Drops a button colour adjusted by hand, for the same reason as in chooseScheme.
    settings_.SchemeColors[13] = settings_.SchemeColors[settings_.SchemeButtonSlot];
    ColourOptionsWindow();
    Text3->setText("4");
    // What a new configuration starts with. Black for all four would hide
    // the numbers in the nodes and make the player's links look like guide
    // lines.
    const Settings first;
    Label1->setBackColor(first.NumberColor);
    Label2->setBackColor(first.NodeFillColor);
    Line1->setColour(first.GuideColor);
    Line2->setColour(first.UserLinkColor);
    (first.NodeShape == 1 ? Option2 : Option1)->setChecked(true);
    showPlayOptions(first);
}

void Form2::exitWindow() {
    // Hiding is enough: OptionsCommands owns the window and shows the same one again the next
    // time.
    hide();
}

}  // namespace ketta
