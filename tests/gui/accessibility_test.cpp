// What assistive technology and test tools find: every control of the main
// window by a name (the first tooltip line or its caption), and a message box
// by its text and buttons, read through QAccessible as a screen reader would.
#include <QAccessible>
#include <QScreen>

#include "common/row_print.h"
#include "main_window_fixture.h"
#include "param_name.h"
#include "widgets/msgbox/msgbox.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

QString accessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString("(no interface)");
}

struct NamedControl {
    const char* object;
    const char* name;
};

class ControlNameTest : public Form1Test, public ::testing::WithParamInterface<NamedControl> {};

TEST_P(ControlNameTest, AnswersToItsName) {
    writePuzzles("puzzles.txt", FivePuzzles());
    start();
    EXPECT_EQ(accessibleName(child(GetParam().object)), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlNameTest,
    ::testing::Values(NamedControl{"arrows_0", "Previous puzzle, right-click for first puzzle"},
                      NamedControl{"arrows_1", "Random puzzle"},
                      NamedControl{"arrows_2", "Next puzzle, right-click for last puzzle"},
                      NamedControl{"cmdload", "Load a puzzle file"},
                      NamedControl{"cmdsave", "Save current puzzle"},
                      NamedControl{"cmdedit", "Edit/Import a puzzle"},
                      NamedControl{"cmdnew1", "Create a new puzzle"},
                      NamedControl{"cmdverify", "Check if your solution is correct"},
                      NamedControl{"cmdviewcol", "View solution"},
                      NamedControl{"cmdzoom_0", "Zoom out"}, NamedControl{"cmdzoom_1", "Zoom in"},
                      NamedControl{"cmdzoom_2", "Reset zoom"}, NamedControl{"cmdundo", "Undo"},
                      NamedControl{"cmdcancel", "Cancel"}, NamedControl{"Picture1", "Board"},
                      NamedControl{"Picture5", "Board area"},
                      NamedControl{"PuzNumNow", "Puzzle number"},
                      NamedControl{"GridSize", "Set grid size (7x7 to 25x25)"},
                      NamedControl{"PuzNumber", " of 5"}, NamedControl{"Puzfile", "puzzles.txt"}),
    [](const auto& row) { return std::string(row.param.object); });

TEST_F(Form1Test, TheWindowItselfHasItsName) {
    writePuzzles("puzzles.txt", FivePuzzles());
    start();
    EXPECT_EQ(accessibleName(window.get()), "Kettavolo");
}

// The box as a screen reader finds it: its caption, its text and each button
// shown, with the hidden places left out.
TEST(MsgboxAccessTest, ExposesItsTextAndButtons) {
    MsgboxSeam seam([](MsgForm& form) {
        form.show();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&form);
        EXPECT_EQ(box->role(), QAccessible::Dialog);
        EXPECT_EQ(box->text(QAccessible::Name), "Kettavolo");
        EXPECT_EQ(box->text(QAccessible::Description), "You have changed the Numbers\nExit?");
        QStringList texts, buttons;
        for (int i = 0; i < box->childCount(); ++i) {
            QAccessibleInterface* item = box->child(i);
            if (item->state().invisible) continue;
            if (item->role() == QAccessible::PushButton)
                buttons << item->text(QAccessible::Name);
            else if (item->role() == QAccessible::StaticText)
                texts << item->text(QAccessible::Name);
        }
        EXPECT_EQ(buttons, (QStringList{"Yes", "No"}));
        EXPECT_TRUE(texts.contains("You have changed the Numbers\nExit?"))
            << texts.join("|").toStdString();
        form.hide();
        return MsgNo;
    });
    EXPECT_EQ(MsgboxA("You have changed the Numbers\r\nExit?", "vbYesNo+vbquestion"), MsgNo);
}

// Once a box has closed no window may be active; the next box still opens
// over the main window, not mid-screen.
TEST_F(Form1Test, AMessageBoxIsCentredOnTheMainWindow) {
    writePuzzles("puzzles.txt", FivePuzzles());
    start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(screen.topLeft() + QPoint(20, 30));
    QPoint boxCentre;
    boxes.setAnswerer([&](MsgForm& form) {
        boxCentre = form.frameGeometry().center();
        return MsgOk;
    });
    MsgboxA("All Done!", "vbhappy+vbok");
    const QPoint windowCentre = window->frameGeometry().center();
    ASSERT_GT((windowCentre - screen.center()).manhattanLength(), 40) << "not told apart";
    EXPECT_LE((boxCentre - windowCentre).manhattanLength(), 4)
        << boxCentre.x() << "," << boxCentre.y() << " vs " << windowCentre.x() << ","
        << windowCentre.y();
}

}  // namespace
}  // namespace ketta::testing
