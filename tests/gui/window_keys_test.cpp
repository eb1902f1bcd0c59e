// The main window by keyboard alone: each shortcut reaches its command from
// the board and from both text boxes, the text boxes keep plain letters, F10
// opens the menu bar, Enter in the number box gives the board the keys back,
// and every menu and item has a mnemonic of its own.
#include "app/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "main_window_fixture.h"
#include "param_name.h"

namespace ketta::testing {
namespace {

struct ShortcutRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* action;
    bool inTextBoxes;  // false: a text box takes the key as typing
};

struct KeyCase {
    ShortcutRow row;
    const char* focus;  // object name of the control holding the focus
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.row.name << " on " << c.focus;
}

class ShortcutTest : public Form1Test, public ::testing::WithParamInterface<KeyCase> {};

// The command itself is tested with its group; here only that the key
// reaches the item, so the item's command is unhooked first.
TEST_P(ShortcutTest, ReachesItsCommand) {
    writePuzzles("puzzles.txt", FivePuzzles());
    start();
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    const ShortcutRow& row = GetParam().row;
    QAction* action = w().menuAction(row.action);
    ASSERT_NE(action, nullptr);
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QSignalSpy spy(action, &QAction::triggered);
    QWidget* target = child(GetParam().focus);
    target->setFocus();
    ASSERT_TRUE(target->hasFocus());
    auto* box = qobject_cast<QLineEdit*>(target);
    const QString before = box ? box->text() : QString();
    QTest::keyClick(target, row.key, row.modifiers);
    const bool expected = row.inTextBoxes || box == nullptr;
    EXPECT_EQ(spy.count(), expected ? 1 : 0);
    if (box && !expected) {
        EXPECT_NE(box->text(), before) << "typed into the box";
    }
}

const ShortcutRow kShortcuts[] = {
    {"CtrlO", Qt::Key_O, Qt::ControlModifier, "mnuload", true},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, "mnusave", true},
    {"CtrlQ", Qt::Key_Q, Qt::ControlModifier, "mnuexit", true},
    {"CtrlP", Qt::Key_P, Qt::ControlModifier, "mnuprintcurrent", true},
    {"F1", Qt::Key_F1, Qt::NoModifier, "mnuhelp", true},
    {"CtrlZ", Qt::Key_Z, Qt::ControlModifier, "mnuundo", true},
    {"CtrlY", Qt::Key_Y, Qt::ControlModifier, "mnuredo", true},
    {"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "mnuredo", true},
    {"CtrlU", Qt::Key_U, Qt::ControlModifier, "mnunextunsolved", true},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier, "mnuprevious", true},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, "mnunext", true},
    {"CtrlHome", Qt::Key_Home, Qt::ControlModifier, "mnufirst", true},
    {"CtrlEnd", Qt::Key_End, Qt::ControlModifier, "mnulast", true},
    {"CtrlR", Qt::Key_R, Qt::ControlModifier, "mnurandom", true},
    {"CtrlG", Qt::Key_G, Qt::ControlModifier, "mnugoto", true},
    {"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, "mnuzoomout", true},
    {"CtrlEqual", Qt::Key_Equal, Qt::ControlModifier, "mnuzoomin", true},
    {"Ctrl0", Qt::Key_0, Qt::ControlModifier, "mnuzoomreset", true},
    {"H", Qt::Key_H, Qt::NoModifier, "mnuhint", false},
};

std::vector<KeyCase> keyCases() {
    std::vector<KeyCase> cases;
    for (const ShortcutRow& row : kShortcuts)
        for (const char* focus : {"Picture1", "PuzNumNow", "GridSize"})
            cases.push_back({row, focus});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ShortcutTest, ::testing::ValuesIn(keyCases()), [](const auto& row) {
    return std::string(row.param.row.name) + "_" + row.param.focus;
});

class WindowKeysTest : public Form1Test {
  protected:
    void SetUp() override {
        writePuzzles("puzzles.txt", FivePuzzles());
        start();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }
};

TEST_F(WindowKeysTest, F10OpensTheFirstMenu) {
    child("Picture1")->setFocus();
    QTest::keyClick(child("Picture1"), Qt::Key_F10);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, w().menuBar()->actions().first()->menu());
    popup->close();
}

// A number typed and loaded; the H after it is a hint, not an "h" in the box.
TEST_F(WindowKeysTest, EnterInTheNumberBoxGivesTheBoardTheKeysBack) {
    auto* box = child<QLineEdit>("PuzNumNow");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "3");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(state().PuzNum, 3);
    EXPECT_EQ(QApplication::focusWidget(), child("Picture1"));
    QSignalSpy hint(w().menuAction("mnuhint"), &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    EXPECT_EQ(hint.count(), 1);
    EXPECT_EQ(box->text(), "3");
}

TEST_F(WindowKeysTest, CtrlGPutsTheCaretInTheNumberBox) {
    child("Picture1")->setFocus();
    QTest::keyClick(child("Picture1"), Qt::Key_G, Qt::ControlModifier);
    auto* box = child<QLineEdit>("PuzNumNow");
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), box->text());
}

// Alt and the letter open a menu, the letter alone picks an item: no two
// share a letter, and none lacks one.
void expectMnemonics(const QList<QAction*>& actions, const QString& where) {
    QSet<QChar> letters;
    for (const QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QString text = action->text();
        const int at = text.indexOf(QRegularExpression("&[^&]"));
        EXPECT_GE(at, 0) << where.toStdString() << ": " << text.toStdString();
        if (at < 0) continue;
        const QChar letter = text[at + 1].toLower();
        EXPECT_FALSE(letters.contains(letter))
            << where.toStdString() << ": " << text.toStdString() << " shares its letter";
        letters.insert(letter);
        if (action->menu())
            expectMnemonics(action->menu()->actions(), PlainCaption(action->text()));
    }
}

TEST_F(WindowKeysTest, EveryMenuAndItemHasAMnemonicOfItsOwn) {
    expectMnemonics(w().menuBar()->actions(), "menu bar");
}

TEST(PlainCaptionTest, DropsTheMnemonicMarkOnly) {
    EXPECT_EQ(PlainCaption("&Load Puzzle File"), "Load Puzzle File");
    EXPECT_EQ(PlainCaption("Cance&l"), "Cancel");
    EXPECT_EQ(PlainCaption("Salt && &Pepper"), "Salt & Pepper");
    EXPECT_EQ(PlainCaption("Plain"), "Plain");
}

}  // namespace
}  // namespace ketta::testing
