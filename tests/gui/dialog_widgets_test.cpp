// The create, print-from-file and editor windows are made of the program's
// own widgets: their buttons, text boxes and frames, the file button, the
// tooltip display of each window, the scheme colours with readable captions
// in a dark and a light scheme, and buttons pressed from the keyboard.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/create_dialog.h"
#include "common/row_print.h"
#include "common/temp_dir.h"
#include "editor/edit_surface.h"
#include "editor/editor_window.h"
#include "print/print_dialog.h"
#include "print/printers.h"
#include "widgets/box_control.h"
#include "widgets/file_dialog.h"
#include "widgets/framex.h"
#include "widgets/labelx.h"
#include "widgets/msgbox/msgbox_seam.h"
#include "widgets/readable_ink.h"
#include "widgets/textx.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

enum class Window { Create, Print, Editor };

// Each window with the object names of its own buttons, text boxes and
// frames, and the button that refuses empty entries with a message.
struct WindowRow {
    std::string name;
    Window window;
    std::vector<const char*> buttons;
    std::vector<const char*> textBoxes;
    std::vector<const char*> frames;
    const char* refusing;
    QString refusal;
};

const WindowRow Windows[] = {
    {"Create",
     Window::Create,
     {"Command1", "Command2"},
     {"Text1", "FileNow"},
     {},
     "Command1",
     "Incorrect Number or Size of Puzzles"},
    {"Print",
     Window::Print,
     {"Command1", "command2"},
     {"FileNow", "Text1", "Text2"},
     {"Frame5", "InFileFrame", "Frame1"},
     "Command1",
     "No puzzles in this file: "},
    {"Editor",
     Window::Editor,
     {"cmdnew", "cmdclear", "cmdread", "cmdapply", "cmdexit"},
     {},
     {"Frame1", "Frame2"},
     "cmdapply",
     "No numbers in this puzzle!"},
};

class DialogWidgetsTest : public ::testing::Test {
  protected:
    DialogWidgetsTest() {
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir.path().string()));
        state.AppFolder = dir.path().string() + "/";
        state.PuzRows = state.PuzCols = 7;
    }
    ~DialogWidgetsTest() override { QDir::setCurrent(previous); }

    // The window made as the program makes it, then opened afresh.
    QDialog& open(Window window) {
        switch (window) {
            case Window::Create: {
                auto* form = new Form3(settings, state.AppFolder);
                form->setTag("X");
                dialog.reset(form);
                break;
            }
            case Window::Print: {
                auto* form = new Form5(state, settings, printer, nullptr);
                form->setTag("X");
                dialog.reset(form);
                break;
            }
            case Window::Editor:
                dialog = std::make_unique<Form6>(state, settings);
                break;
        }
        dialog->show();
        return *dialog;
    }
    // Enter shows the button going down and up before it acts.
    void waitForABox() {
        for (int waited = 0; boxes.count() == 0 && waited < 2000; waited += 10) QTest::qWait(10);
    }
    template <typename Widget = QWidget>
    Widget* child(const char* name) {
        auto* found = dialog->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    testing::TempDir dir;
    QString previous;
    PuzzleState state;
    Settings settings;
    QString printer;
    PrinterSeam printers;
    MsgboxSeam boxes;
    std::unique_ptr<QDialog> dialog;
};

class WindowTest : public DialogWidgetsTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(WindowTest, IsMadeOfTheProgramsWidgets) {
    const WindowRow& row = GetParam();
    open(row.window);
    for (const char* name : row.buttons) {
        SCOPED_TRACE(name);
        auto* button = child<BoxControl>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0);
    }
    for (const char* name : row.textBoxes) EXPECT_NE(child<Textx>(name), nullptr) << name;
    for (const char* name : row.frames) EXPECT_NE(child<FrameX>(name), nullptr) << name;
    auto* file = child<FNDialog>("gf1");
    ASSERT_NE(file, nullptr);
    EXPECT_NE(qobject_cast<BoxControl*>(file->innerButton()), nullptr);
    auto* tip = child<Labelx>("ToolTipLabel");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_NE(child<QTimer>("ttimer"), nullptr);
    // No control keeps a tip for the system to show.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (AsTooltipCarrier(control) != nullptr) continue;
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    }
}

// Space and Enter press a button once, as a click of the mouse does.
TEST_P(WindowTest, SpaceAndEnterPressAButtonOnce) {
    const WindowRow& row = GetParam();
    open(row.window);
    auto* button = child<BoxControl>(row.refusing);
    ASSERT_NE(button, nullptr);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        boxes.clear();
        button->setFocus();
        QTest::keyClick(button, key);
        waitForABox();
        QTest::qWait(50);
        ASSERT_EQ(boxes.count(), 1) << QKeySequence(key).toString().toStdString();
        EXPECT_TRUE(boxes.last().message.startsWith(row.refusal));
    }
    boxes.clear();
    const QPoint middle = button->rect().center();
    QTest::mouseClick(button, Qt::RightButton, Qt::NoModifier, middle);
    EXPECT_EQ(boxes.count(), 1) << "a release of any mouse button";
}

// Enter in a box of the create window presses Create, and Escape there
// empties the box instead of closing the window.
TEST_F(DialogWidgetsTest, EnterInACreateBoxPressesCreate) {
    open(Window::Create);
    auto* count = child<Textx>("Text1");
    count->setText("0");
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Return);
    waitForABox();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Incorrect Number or Size of Puzzles");
    QTest::keyClick(count, Qt::Key_Escape);
    EXPECT_EQ(count->text(), "");
    EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTest, ::testing::ValuesIn(Windows),
                         [](const auto& row) { return row.param.name; });

struct SchemeRow {
    std::string name;
    Colour background;  // slot 2
    Colour buttons;     // slot 4
};

class SchemeTest : public DialogWidgetsTest,
                   public ::testing::WithParamInterface<std::tuple<WindowRow, SchemeRow>> {};

// The window and its frames take slot 2, its buttons and boxes slot 4, and
// every caption is printed in an ink that can be read on its own colour.
TEST_P(SchemeTest, ColoursReachEveryControlWithReadableCaptions) {
    const auto& [window, scheme] = GetParam();
    settings.SchemeColors[2] = scheme.background;
    settings.SchemeColors[4] = scheme.buttons;
    QDialog& shown = open(window.window);
    const QColor back = toQColor(scheme.background), face = toQColor(scheme.buttons);
    const QColor backInk = toQColor(ReadableInk(scheme.background));
    const QColor faceInk = toQColor(ReadableInk(scheme.buttons));
    EXPECT_EQ(shown.palette().color(QPalette::Window), back);
    for (FrameX* frame : shown.findChildren<FrameX*>()) {
        SCOPED_TRACE(frame->title().toStdString());
        EXPECT_EQ(frame->palette().color(QPalette::Window), back);
        EXPECT_EQ(frame->palette().color(QPalette::WindowText), backInk);
    }
    for (const char* name : window.buttons) {
        SCOPED_TRACE(name);
        auto* button = child<BoxControl>(name);
        EXPECT_EQ(toQColor(button->BackColor()), face);
        EXPECT_EQ(toQColor(button->ForeColor()), faceInk);
    }
    for (const char* name : window.textBoxes) {
        SCOPED_TRACE(name);
        auto* box = child<Textx>(name);
        EXPECT_EQ(toQColor(box->BackColor()), face);
        EXPECT_EQ(toQColor(box->ForeColor()), faceInk);
    }
    auto* file = child<FNDialog>("gf1");
    EXPECT_EQ(file->backColor(), scheme.buttons);
    EXPECT_EQ(toQColor(file->innerButton()->ForeColor()), faceInk);
    if (window.window != Window::Editor) return;
    // The grid's outlines: black, unless black would vanish in the scheme.
    auto& editor = static_cast<Form6&>(shown);
    const EditGrid& grid = editor.grid();
    const QImage& image = editor.picture().surface().image();
    const QColor outline = image.pixelColor(twipsToPixels(grid.cellX(2)),
                                            twipsToPixels(grid.cellY(1) + grid.EditCellSize / 2));
    EXPECT_EQ(outline, scheme.name == "Dark" ? backInk : QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemeTest,
    ::testing::Combine(::testing::ValuesIn(Windows),
                       ::testing::Values(SchemeRow{"Dark", Rgb(32, 40, 64), Rgb(48, 64, 96)},
                                         SchemeRow{"Light", Rgb(236, 233, 216),
                                                   Rgb(200, 208, 224)})),
    [](const auto& row) { return std::get<0>(row.param).name + std::get<1>(row.param).name; });

}  // namespace
}  // namespace ketta
