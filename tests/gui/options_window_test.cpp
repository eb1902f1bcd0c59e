// The options window as the user drives it: opening from the main window's
// menu, the scheme list, "+-", the colour buttons and samples, Apply, Default
// and Exit, and the colour picker inside it.
#include "settings/options_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>

#include "common/row_print.h"
#include "config/cfg_lines.h"
#include "main_window_fixture.h"
#include "puzzle/text_file.h"
#include "settings/colour_picker.h"
#include "settings/colour_scheme.h"
#include "settings/options_commands.h"
#include "widgets/box_control.h"
#include "widgets/labelx.h"
#include "widgets/textx.h"
#include "widgets/tooltip_display.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// Works the window through the main window's real menu and widgets. Widgets are found by object
// name at each use, and settings() is the main window's live copy, so a test can tell what the
// window merely shows from what has been applied.
class OptionsTest : public testing::Form1Test {
  protected:
    void SetUp() override { startWith(testing::FivePuzzles(), 1); }

    void open() { w().menuAction("mnuoptset")->trigger(); }
    Form2& form2() { return w().options().window(); }
    template <typename Widget = QWidget>
    Widget* part(const QString& name) {
        auto* found = form2().findChild<Widget*>(name);
        // EXPECT is used because ASSERT cannot leave a function that returns a value; a missing
        // widget is reported here by name.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void release(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* target = part(name);
        const QPointF middle = QRectF(target->rect()).center();
        press(target, middle, button);
        // The base class's release is hidden by this overload's name, hence the qualified call.
        Form1Test::release(target, middle, button);
    }
    void chooseScheme(const QString& name) {
        auto* list = part<QComboBox>("Combo1");
        const int index = list->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        list->setCurrentIndex(index);
        // Qt sends activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand.
        emit list->activated(index);
    }
    // Picks a colour with the picker's scroll bars, as the user would.
    void pick(Colour colour) {
        // The bars are set one at a time, so the picker passes through mixed colours before it
        // reaches the wanted one.
        ColPik* picker = form2().picker();
        picker->bar(0)->setValue(RedOf(colour));
        picker->bar(1)->setValue(GreenOf(colour));
        picker->bar(2)->setValue(BlueOf(colour));
    }
    Settings& settings() { return w().settings(); }
};

TEST_F(OptionsTest, OpensModallyFromTheMenuWithTheCurrentOptions) {
    // Set before opening, because the window takes its values from the settings as it opens.
    settings().PrintLineWidth = 3;
    settings().ShowLines = 0;
    open();
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(form2().windowTitle(), "Ketta Options");
    EXPECT_EQ(form2().windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(form2().tag(), "");
    EXPECT_EQ(part<QComboBox>("Combo1")->currentText(), "xp");
    EXPECT_EQ(part<Textx>("Text3")->text(), "3");
    EXPECT_TRUE(part<Textx>("Text3")->isReadOnly());
    EXPECT_EQ(part<QComboBox>("Combo2")->currentData().toInt(), GuideLinesOff);
    EXPECT_EQ(part<Labelx>("Label1")->BackColor(), settings().NumberColor);
    EXPECT_EQ(part<Labelx>("Label2")->BackColor(), settings().NodeFillColor);
    EXPECT_EQ(part<SampleLine>("Line1")->colour(), settings().GuideColor);
    EXPECT_EQ(part<SampleLine>("Line2")->colour(), settings().UserLinkColor);
    // Slot 2 is the board's background; the picker starts on it.
    EXPECT_EQ(form2().picker()->colour(), settings().SchemeColors[2]);
    EXPECT_EQ(part<QComboBox>("Combo1")->count(), static_cast<int>(settings().SchemeNames.size()));
}

class NodeShapeTest : public OptionsTest, public ::testing::WithParamInterface<int> {};

// Option1 takes shapes 0 and 2 alike, so a value of 2 still leaves one of the two choices
// selected.
TEST_P(NodeShapeTest, SelectsCircleOnlyForShapeOne) {
    settings().NodeShape = GetParam();
    open();
    EXPECT_EQ(part<QRadioButton>("Option2")->isChecked(), GetParam() == 1);
    EXPECT_EQ(part<QRadioButton>("Option1")->isChecked(), GetParam() != 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NodeShapeTest, ::testing::Values(0, 1, 2),
                         [](const auto& row) { return "Shape" + std::to_string(row.param); });

struct AdjustRow {
    const char* name;
    Qt::MouseButton button;
    Colour before;
    Colour after;
};

class AdjustTest : public OptionsTest, public ::testing::WithParamInterface<AdjustRow> {};

TEST_P(AdjustTest, ButtonColourStepsByTenWithinTenTo255) {
    open();
    // Changed after opening, since the step starts from the live setting. Slot 13 has to follow
    // slot 4, along with the window's own buttons.
    settings().SchemeColors[4] = GetParam().before;
    release("cmdadjust4", GetParam().button);
    EXPECT_EQ(settings().SchemeColors[4], GetParam().after);
    EXPECT_EQ(settings().SchemeColors[13], GetParam().after);
    // The window's buttons show the new colour at once.
    EXPECT_EQ(part<BoxControl>("Command1")->BackColor(), GetParam().after);
}

// Parts are clamped one by one: 0, 100 and 250 plus 10 give 10, 110 and 260, held at 255; 15 less
// 10 gives 5, raised to 10.
INSTANTIATE_TEST_SUITE_P(Buttons, AdjustTest,
                         ::testing::Values(AdjustRow{"RightBrightens", Qt::RightButton,
                                                     Rgb(250, 250, 250), Rgb(255, 255, 255)},
                                           AdjustRow{"LeftDarkens", Qt::LeftButton, Rgb(15, 15, 15),
                                                     Rgb(10, 10, 10)},
                                           AdjustRow{"EachPartOnItsOwn", Qt::RightButton,
                                                     Rgb(0, 100, 250), Rgb(10, 110, 255)}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(OptionsTest, MenuKeyOnPlusMinusBrightensAsTheRightButtonDoes) {
    open();
    settings().SchemeColors[4] = Rgb(100, 100, 100);
    QWidget* adjust = part("cmdadjust4");
    // A menu key event carries no mouse button, so the "+-" button has to treat it as a
    // brightening step by itself: 100 + 10 = 110.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              adjust->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(adjust, &menuKey);
    EXPECT_EQ(settings().SchemeColors[4], Rgb(110, 110, 110));
}

TEST_F(OptionsTest, DefaultSchemeTakesTheSystemWindowColour) {
    open();
    chooseScheme("default");
    // The expected colour is read from the running palette, as it differs between desktops. Slots
    // 2, 4 and 13 take it, and slot 3 is black.
    const Colour system = fromQColor(QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(settings().SchemeColors[2], system);
    EXPECT_EQ(settings().SchemeColors[4], system);
    EXPECT_EQ(settings().SchemeColors[3], 0u);
    EXPECT_EQ(settings().SchemeColors[13], system);
    EXPECT_EQ(form2().picker()->colour(), system);
    EXPECT_EQ(boxes.count(), 0);
}

// Every slot comes from its own line, slots 3 and 5 included: the preview
// shows the scheme as the file holds it.
TEST_F(OptionsTest, ChosenSchemeIsReadAsTheFileHoldsIt) {
    // The scheme list holds a name line followed by one line per colour, so the test reads the
    // file itself to get its expected values.
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(settings().SchemeListFile, lines));
    auto at = std::find(lines.begin(), lines.end(), "sky.col");
    ASSERT_NE(at, lines.end());
    open();
    chooseScheme("sky");
    for (int slot = 0; slot < 13; ++slot) {
        int r = 0, g = 0, b = 0;
        // The increment comes first: at stands on the name line, and slot 0 is the line after it.
        // Slots 0 to 12 come from the file; slot 13 is a copy of slot 4.
        ASSERT_TRUE(ParseSchemeColourLine(*++at, r, g, b));
        EXPECT_EQ(settings().SchemeColors[slot], Rgb(r, g, b)) << slot;
    }
    EXPECT_EQ(form2().picker()->colour(), settings().SchemeColors[2]);
    EXPECT_EQ(settings().SchemeColors[13], settings().SchemeColors[4]);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(OptionsTest, MissingSchemeIsReportedAndFallsBackToDefault) {
    // Put into the list of names but not into the scheme file, so it can be chosen and then not
    // found.
    settings().SchemeNames.push_back("ghost");
    open();
    chooseScheme("ghost");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Color Scheme: ghost.col not found");
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(settings().SchemeFile, "default.col");
    // Black here, unlike picking "default" from the list, which gives the system window colour.
    EXPECT_EQ(form2().picker()->colour(), 0u);
}

// Default puts what a new configuration starts with into the window; only
// Apply makes it the board's. The colours must stay apart on the scheme, or
// the numbers vanish into the nodes and the player's links pass for guide
// lines.
TEST_F(OptionsTest, DefaultThenApplyGivesTheFirstStartOptions) {
    settings().NodeShape = 1;
    settings().ShowLines = 0;
    settings().SchemeFile = "sky.col";
    open();
    // The four colour buttons below take the same colour, which makes numbers match nodes and user
    // lines match guide lines. Default has to undo exactly that, as the inequality checks confirm
    // after Apply.
    pick(Rgb(40, 50, 60));
    for (const char* button : {"cmdgridcol", "cmdgivenfg", "cmdchaincol", "cmdnodecol"})
        release(button);
    release("reset");
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(part<Textx>("Text3")->text(), "4");
    // Nothing but the scheme changes before Apply.
    EXPECT_EQ(settings().NodeShape, 1);
    EXPECT_EQ(settings().ShowLines, 0);
    EXPECT_EQ(settings().SchemeFile, "xp.col");
    // Command1 is Apply; it leaves the window open.
    release("Command1");
    const CfgValues first = DefaultCfgValues();
    EXPECT_EQ(settings().NumberColor, first.NumberColor);
    EXPECT_EQ(settings().NodeFillColor, first.NodeFillColor);
    EXPECT_EQ(settings().UserLinkColor, first.UserLinkColor);
    EXPECT_EQ(settings().GuideColor, first.GuideColor);
    EXPECT_EQ(settings().NodeShape, first.NodeShape);
    EXPECT_EQ(settings().ShowLines, first.ShowLines);
    EXPECT_EQ(settings().PrintLineWidth, 1);
    EXPECT_NE(settings().NumberColor, settings().NodeFillColor);
    EXPECT_NE(settings().UserLinkColor, settings().GuideColor);
    // A colour equal to the background would make that part of the board invisible.
    for (Colour drawn : {settings().NodeFillColor, settings().UserLinkColor, settings().GuideColor})
        EXPECT_NE(drawn, background());
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(OptionsTest, DefaultsTipSaysWhatTheButtonDoes) {
    // The button neither applies nor closes the window.
    EXPECT_EQ(AsTooltipCarrier(part("reset"))->tooltipProps().TagX,
              "Put the first-start colours and options in the window|Apply to use them");
}

struct SampleRow {
    const char* name;   // the sample control
    const char* named;  // what a screen reader calls it
};

class SampleNameTest : public OptionsTest, public ::testing::WithParamInterface<SampleRow> {};

// Each sample is named by what it shows, as the button beside it is.
TEST_P(SampleNameTest, TellsWhatItShows) {
    // Asks Qt's accessibility layer, the way a screen reader does, rather than the widget's own
    // text.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(part(GetParam().name));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleNameTest,
                         ::testing::Values(SampleRow{"Line1", "Puzzle Line colour"},
                                           SampleRow{"Label1", "Numbers colour"},
                                           SampleRow{"Line2", "User Line colour"},
                                           SampleRow{"Label2", "Nodes colour"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(OptionsTest, ApplyRepaintsTheMainWindowWithTheNewScheme) {
    open();
    chooseScheme("dusk");
    release("Command1");
    // A second Settings reads the same scheme on its own, so the expected colours need no fixed
    // numbers here. Slot 2 is checked as the background and as a painted pixel, slot 3 as the menu
    // bar.
    Settings fresh;
    fresh.SchemeListFile = settings().SchemeListFile;
    ASSERT_TRUE(ReadSchemeInto(fresh, "dusk.col"));
    EXPECT_EQ(settings().SchemeFile, "dusk.col");
    EXPECT_EQ(background(), fresh.SchemeColors[2]);
    EXPECT_EQ(colourAt(10, 10), fresh.SchemeColors[2]);
    EXPECT_EQ(fromQColor(w().menuBar()->palette().color(QPalette::Window)), fresh.SchemeColors[3]);
}

TEST_F(OptionsTest, ColourButtonsAndSamplesTakeThePickedColour) {
    open();
    const Colour chosen = Rgb(12, 200, 99);
    pick(chosen);
    // A click on a colour button copies the picker's colour into its sample; the settings wait for
    // Apply.
    release("cmdgridcol");
    release("cmdgivenfg");
    release("cmdchaincol");
    EXPECT_EQ(part<SampleLine>("Line1")->colour(), chosen);
    EXPECT_EQ(part<Labelx>("Label1")->BackColor(), chosen);
    EXPECT_EQ(part<SampleLine>("Line2")->colour(), chosen);
    const Colour other = Rgb(1, 2, 3);
    pick(other);
    release("cmdnodecol");
    EXPECT_EQ(part<Labelx>("Label2")->BackColor(), other);
    pick(chosen);
    // The sample itself acts like the button beside it, here with the right mouse button, and goes
    // back from other to chosen.
    release("Label2", Qt::RightButton);
    EXPECT_EQ(part<Labelx>("Label2")->BackColor(), chosen);
    release("Command1");
    EXPECT_EQ(settings().GuideColor, chosen);
    EXPECT_EQ(settings().NumberColor, chosen);
    EXPECT_EQ(settings().UserLinkColor, chosen);
    EXPECT_EQ(settings().NodeFillColor, chosen);
}

TEST_F(OptionsTest, ExitWithoutApplyKeepsTheBoardAndDropsTheSamples) {
    const Colour numbers = settings().NumberColor;
    open();
    pick(Rgb(90, 10, 10));
    release("cmdgivenfg");
    part<QComboBox>("Combo2")->setCurrentIndex(0);
    release("command2");
    EXPECT_FALSE(form2().isVisible());
    EXPECT_EQ(settings().NumberColor, numbers);
    EXPECT_EQ(settings().ShowLines, 1);
    // Opening again reloads the window from the settings, so the picked colour and the list choice
    // of the last visit are gone.
    open();
    EXPECT_EQ(part<Labelx>("Label1")->BackColor(), numbers);
    EXPECT_EQ(part<QComboBox>("Combo2")->currentData().toInt(), GuideLinesSolution);
}

// The guide lines choice goes to ketta.cfg on Save; the two marks options
// are kept in the window's own file at once and come back on the next start.
TEST_F(OptionsTest, PlayOptionsApplyAndComeBackOnTheNextStart) {
    open();
    auto* lines = part<QComboBox>("Combo2");
    ASSERT_EQ(lines->count(), 3);
    EXPECT_EQ(lines->currentData().toInt(), GuideLinesSolution);  // the fixture's file holds 1
    EXPECT_TRUE(part<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(part<QCheckBox>("Check3")->isChecked());
    lines->setCurrentIndex(lines->findText("Every possible link"));
    part<QCheckBox>("Check2")->setChecked(false);
    release("Command1");
    EXPECT_EQ(settings().ShowLines, GuideLinesOpenPairs);
    EXPECT_FALSE(settings().ShowMistakes);
    EXPECT_TRUE(settings().ShowFinished);
    // Without this step the guide lines choice would not survive the start() below, while the
    // marks options would.
    w().menuAction("mnuoptsave")->trigger();
    form2().hide();

    start();
    EXPECT_EQ(settings().ShowLines, GuideLinesOpenPairs);
    EXPECT_FALSE(settings().ShowMistakes);
    EXPECT_TRUE(settings().ShowFinished);
    open();
    EXPECT_EQ(part<QComboBox>("Combo2")->currentData().toInt(), GuideLinesOpenPairs);
    EXPECT_FALSE(part<QCheckBox>("Check2")->isChecked());

    // Default puts every option back, the marks among them, for Apply.
    part<QCheckBox>("Check3")->setChecked(false);
    // Moved away so that Default has something to restore. Default gives open pairs, which is not
    // what the fixture's file starts with.
    part<QComboBox>("Combo2")->setCurrentIndex(0);
    release("reset");
    EXPECT_EQ(part<QComboBox>("Combo2")->currentData().toInt(), GuideLinesOpenPairs);
    EXPECT_TRUE(part<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(part<QCheckBox>("Check3")->isChecked());
    // Default has filled in the window alone; the setting turns true with the Apply that follows.
    EXPECT_FALSE(settings().ShowMistakes);
    release("Command1");
    EXPECT_TRUE(settings().ShowMistakes);
    EXPECT_TRUE(settings().ShowFinished);
}

// Each of the new controls says what it is to a screen reader.
TEST_F(OptionsTest, PlayOptionsHaveNames) {
    for (const char* name : {"Combo2", "Check2", "Check3"}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(part(name));
        ASSERT_NE(face, nullptr) << name;
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << name;
    }
}

struct SaveRow {
    const char* name;
    bool blocked;  // ketta.cfg is a folder, which no rename replaces, root's or not
    const char* status;
};

class OptionsSaveTest : public OptionsTest, public ::testing::WithParamInterface<SaveRow> {};

// Options > Save says the options were saved only when they were; a failed
// save's own message is all the user gets.
TEST_P(OptionsSaveTest, StatusSaysSavedOnlyAfterASave) {
    const std::string cfg = file("ketta.cfg");
    // The old file goes first, so what is found afterwards comes from this save.
    std::filesystem::remove(cfg);
    if (GetParam().blocked) std::filesystem::create_directory(cfg);
    settings().NodeShape = 1;
    // A known text to start from: after a failed save it must still stand, with no "Options saved"
    // over it.
    w().setStatus("before");
    w().menuAction("mnuoptsave")->trigger();
    EXPECT_EQ(w().status().toStdString(), GetParam().status);
    if (GetParam().blocked) {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().message.endsWith("could not be accessed, options not saved"));
        EXPECT_TRUE(std::filesystem::is_directory(cfg));
    } else {
        EXPECT_EQ(boxes.count(), 0);
        // rfind with position 0 can match just at the start, so this tests that the file begins
        // with the scheme name and a CR LF.
        EXPECT_EQ(testing::readFile(cfg).rfind("xp.col\r\n 1  1  ", 0), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, OptionsSaveTest,
                         ::testing::Values(SaveRow{"Writable", false, "Options saved"},
                                           SaveRow{"CannotBeWritten", true, "before"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The picker on its own.
class ColPikTest : public ::testing::Test {
  protected:
    ColPikTest() { setTwipsPerPixel(15); }
    // The scale is not held by the picker, so it is put back to 15 for the tests that follow.
    ~ColPikTest() override { setTwipsPerPixel(15); }
    void releaseAt(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        // x and y are in the picker's own units; pixelOf turns them into pixels, and the quarter
        // pixel keeps the point off the pixel's edge.
        const QPointF at = ColPik::pixelOf(x, y) + QPointF(0.25, 0.25);
        QMouseEvent up(QEvent::MouseButtonRelease, at, picker.mapToGlobal(at), button, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&picker, &up);
    }
    ColPik picker;
};

// Dark shades are the colour times n / 256, and light ones 255 - (255 - part) x n / 256. At 128, a
// part of 51 gives 25.5, rounded to 26, and 200 gives 255 - 27.5 = 227.5, rounded to 228.
TEST_F(ColPikTest, ShadesRunFromBlackAndFromWhiteToTheColour) {
    const Colour colour = Rgb(200, 100, 51);
    EXPECT_EQ(ColPik::DarkShade(colour, 0), Rgb(0, 0, 0));
    EXPECT_EQ(ColPik::DarkShade(colour, 128), Rgb(100, 50, 26));
    EXPECT_EQ(ColPik::DarkShade(colour, 256), colour);
    EXPECT_EQ(ColPik::LightShade(colour, 0), Rgb(255, 255, 255));
    EXPECT_EQ(ColPik::LightShade(colour, 128), Rgb(228, 178, 153));
    EXPECT_EQ(ColPik::LightShade(colour, 256), colour);
}

// Swatches are 65 wide and 225 high, starting at (10, 30); the release skips two columns and one
// row and lands 20 and 100 inside. Colour numbers count from 0: 1 x 4 + 2 = 6.
TEST_F(ColPikTest, ReleaseOnThePaletteTakesThatColourAndRedrawsTheStrips) {
    picker.setColour(Rgb(255, 255, 255));
    // Row 2, column 3: colour number 6.
    releaseAt(10 + 65 * 2 + 20, 30 + 225 + 100, Qt::RightButton);
    EXPECT_EQ(picker.colour(), ColPik::ConsoleColour(6));
    EXPECT_EQ(picker.number(0)->text(), "128");
    // The strip's far end, 256 along, shows the unshaded colour, so it tells which colour the
    // strips were drawn for.
    EXPECT_EQ(picker.colourAt(10 + 256, 1000), ColPik::ConsoleColour(6));
}

// Unlike a palette release, one on a strip picks a shade and must not redraw the strips from it,
// or further shades of the same colour could not be picked. Halfway along gives a darker colour,
// while the far end still shows 200, 100, 50.
TEST_F(ColPikTest, ReleaseOnAStripKeepsTheStripsAsDrawn) {
    picker.setColour(Rgb(200, 100, 50));
    const Colour lightEnd = picker.colourAt(10, 1250);
    releaseAt(10 + 128, 1000);
    EXPECT_EQ(picker.colour(), picker.colourAt(10 + 128, 1000));
    EXPECT_NE(picker.colour(), Rgb(200, 100, 50));
    EXPECT_EQ(picker.colourAt(10 + 256, 1000), Rgb(200, 100, 50));
    EXPECT_EQ(picker.colourAt(10, 1250), lightEnd);
}

TEST_F(ColPikTest, ScrollBarsSetTheColourAndTellTheWindow) {
    // Starts at a value other than the one awaited, so the check fails if the signal never comes.
    Colour told = 1;
    QObject::connect(&picker, &ColPik::colourChanged, [&](Colour c) { told = c; });
    // Red and green start at 0, so moving the blue bar alone gives 0, 0, 77; here the strips are
    // redrawn too.
    picker.bar(2)->setValue(77);
    EXPECT_EQ(picker.colour(), Rgb(0, 0, 77));
    EXPECT_EQ(told, Rgb(0, 0, 77));
    EXPECT_EQ(picker.number(2)->text(), "77");
    EXPECT_EQ(picker.colourAt(10 + 256, 1000), Rgb(0, 0, 77));
}

void keyOn(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// The arrows walk the 4 x 4 swatches (round at the edges), Space takes one
// as a click would: bars, numbers and strips follow.
TEST_F(ColPikTest, KeysWalkTheSwatchesAndTakeOne) {
    picker.setColour(Rgb(255, 255, 255));
    EXPECT_EQ(picker.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    // From swatch 0: right to 1 and 2, then down a row of four to 6.
    keyOn(&picker, Qt::Key_Right);
    keyOn(&picker, Qt::Key_Right);
    keyOn(&picker, Qt::Key_Down);
    EXPECT_EQ(picker.swatch(), 6);
    keyOn(&picker, Qt::Key_Space);
    EXPECT_EQ(picker.colour(), ColPik::ConsoleColour(6));
    EXPECT_EQ(picker.number(0)->text(), "128");
    EXPECT_EQ(picker.colourAt(10 + 256, 1000), ColPik::ConsoleColour(6));
    // Up from 6 goes to 2 and round to 14, then left to 13, 12 and round within the row to 15.
    keyOn(&picker, Qt::Key_Up);
    keyOn(&picker, Qt::Key_Up);
    keyOn(&picker, Qt::Key_Left);
    keyOn(&picker, Qt::Key_Left);
    keyOn(&picker, Qt::Key_Left);
    EXPECT_EQ(picker.swatch(), 15);  // row 4, column 4
    keyOn(&picker, Qt::Key_Return);
    EXPECT_EQ(picker.colour(), ColPik::ConsoleColour(15));
}

TEST_F(ColPikTest, ScrollBarsTakeTheFocusAndStepByKeys) {
    picker.setColour(Rgb(100, 100, 100));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(picker.bar(c)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    const int before = picker.bar(1)->value();
    keyOn(picker.bar(1), Qt::Key_Down);
    keyOn(picker.bar(1), Qt::Key_Down);
    // One arrow step is 1 and a page is 16, so the next check expects 2 + 16 = 18. The absolute
    // difference leaves the direction open.
    EXPECT_EQ(std::abs(picker.bar(1)->value() - before), 2);
    keyOn(picker.bar(1), Qt::Key_PageDown);
    EXPECT_EQ(std::abs(picker.bar(1)->value() - before), 18);
    EXPECT_EQ(picker.number(1)->text(), QString::number(picker.bar(1)->value()));
}

// The caption "Selected" stands out from the picker's background on light,
// middle and dark schemes.
class SelectedInkTest : public ColPikTest, public ::testing::WithParamInterface<Colour> {};

TEST_P(SelectedInkTest, CaptionReadsOnTheBackground) {
    picker.setBackColour(GetParam());
    picker.show();
    const QImage shot = picker.selectedLabel()->grab().toImage();
    const QColor back = toQColor(GetParam());
    // Finds the pixel whose grey differs most from the background's. The caption has to be at
    // least 100 of 255 away; on 128, black or white ink would reach 128 or 127.
    int strongest = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            strongest = std::max(strongest, std::abs(qGray(shot.pixel(x, y)) - qGray(back.rgb())));
    EXPECT_GE(strongest, 100);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, SelectedInkTest,
                         ::testing::Values(Rgb(236, 233, 216), Rgb(128, 128, 128), Rgb(40, 40, 48),
                                           Rgb(0, 0, 0)),
                         [](const auto& row) { return "Colour" + std::to_string(row.param); });

}  // namespace
}  // namespace ketta
