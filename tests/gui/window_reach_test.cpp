// Every window the program opens, swept control by control: each control a
// person can operate (buttons, boxes, lists, scroll bars, pictures that take
// clicks) answers assistive technology by a name, so screen readers and test
// tools find it.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QSet>
#include <functional>
#include <memory>

#include "app/create_dialog.h"
#include "common/row_print.h"
#include "editor/editor_window.h"
#include "help/about_window.h"
#include "help/help_window.h"
#include "main_window_fixture.h"
#include "print/print_dialog.h"
#include "settings/options_window.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

bool operable(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
           qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
           qobject_cast<QListWidget*>(widget) || widget->focusPolicy() != Qt::NoFocus;
}

// Parts Qt builds inside a control (the scroll bars of a list or a text
// view, a drop-down list's popup) are reached through that control; the text
// part of an editable list is read on its own and needs its own name.
bool insideAControl(QWidget* widget, QWidget* window) {
    if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget());
        list && list->lineEdit() == widget)
        return false;
    for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (up->objectName().startsWith("qt_scrollarea") || qobject_cast<QComboBox*>(up) ||
            QByteArray(up->metaObject()->className()) == "QComboBoxPrivateContainer")
            return true;
    }
    return false;
}

// The controls without a name, as "objectName (class)".
std::string unnamed(QWidget* window, int& swept) {
    QStringList missing;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!operable(widget) || !widget->isVisible() || insideAControl(widget, window)) continue;
        ++swept;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            missing << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    }
    return missing.join(", ").toStdString();
}

struct WindowRow {
    const char* name;
    int controls;  // at least this many operable controls
    std::function<std::unique_ptr<QWidget>(Form1&)> open;
};

class WindowReachTest : public Form1Test, public ::testing::WithParamInterface<WindowRow> {
  protected:
    // Starts the main window and opens the row's window over it, shown.
    QWidget* openRow() {
        writePuzzles("puzzles.txt", FivePuzzles());
        start();
        opened = GetParam().open(w());
        QWidget* target = opened ? opened.get() : window.get();
        target->show();
        QCoreApplication::processEvents();
        return target;
    }
    std::unique_ptr<QWidget> opened;
};

TEST_P(WindowReachTest, EveryControlHasAName) {
    QWidget* target = openRow();
    int swept = 0;
    EXPECT_EQ(unnamed(target, swept), "");
    EXPECT_GE(swept, GetParam().controls) << "the sweep missed the window's controls";
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(target);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << "the window itself";
}

// Every control a person can operate is reached by Tab: walking the focus
// chain of the window finds it (the keyboard's only other way in is a menu
// item or shortcut, tested with the main window's keys).
std::string outOfTabReach(QWidget* window, int& swept) {
    QSet<QWidget*> chain;
    for (QWidget* at = window->nextInFocusChain(); at != window; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled())
            chain.insert(at);
    QStringList missing;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!operable(widget) || !widget->isVisible() || !widget->isEnabled() ||
            insideAControl(widget, window))
            continue;
        // A control that hands its focus on is reached through the one it names.
        QWidget* reached = widget->focusProxy() ? widget->focusProxy() : widget;
        // An editable list's text part is its list's.
        if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget());
            list && list->lineEdit() == widget)
            reached = list;
        ++swept;
        if (!chain.contains(reached) && !chain.contains(reached->focusProxy()))
            missing << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    }
    return missing.join(", ").toStdString();
}

TEST_P(WindowReachTest, EveryControlIsReachedByTab) {
    QWidget* target = openRow();
    int swept = 0;
    EXPECT_EQ(outOfTabReach(target, swept), "");
    EXPECT_GE(swept, GetParam().controls) << "the sweep missed the window's controls";
}

QString printer;

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowReachTest,
    ::testing::Values(
        WindowRow{"MainWindow", 15, [](Form1&) { return std::unique_ptr<QWidget>(); }},
        WindowRow{"Options", 10,
                  [](Form1& f) { return std::make_unique<Form2>(f.settings(), &f); }},
        WindowRow{
            "CreateMany", 5,
            [](Form1& f) { return std::make_unique<Form3>(f.settings(), f.state().AppFolder); }},
        WindowRow{"PrintFromFile", 4,
                  [](Form1& f) {
                      return std::make_unique<Form5>(f.state(), f.settings(), printer, nullptr);
                  }},
        WindowRow{"Editor", 6,
                  [](Form1& f) { return std::make_unique<Form6>(f.state(), f.settings()); }},
        WindowRow{"Help", 1, [](Form1& f) { return std::make_unique<Form4>(f.settings()); }},
        WindowRow{"About", 1,
                  [](Form1& f) { return std::make_unique<AboutForm>(f.settings(), f.state()); }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta::testing
