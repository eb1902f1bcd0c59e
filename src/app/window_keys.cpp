#include "app/window_keys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace ketta {

QString PlainCaption(const QString& caption) {
    QString plain;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

WindowKeys::WindowKeys(QMainWindow& window, const std::vector<QLineEdit*>& boxes,
                       QLineEdit* numberBox, QWidget* board)
    : QObject(&window), window_(window) {
    // The menu bar's first menu, as F10 does on most desktops.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    f10->setObjectName("menuBarKey");
    connect(f10, &QShortcut::activated, &window, [&window] {
        QMenuBar* bar = window.menuBar();
        if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
    });
    for (QLineEdit* box : boxes) box->installEventFilter(this);
    // A number typed and loaded: the next keys play on the board again (H
    // for a hint, not an "h" in the box).
    if (numberBox && board)
        connect(numberBox, &QLineEdit::returnPressed, board,
                [board] { board->setFocus(Qt::OtherFocusReason); });
}

bool WindowKeys::windowWins(const QKeyEvent& key) const {
    if (!(key.modifiers() & Qt::ControlModifier) || key.matches(QKeySequence::Paste)) return false;
    const QKeySequence typed(key.keyCombination());
    for (const QAction* action : window_.findChildren<QAction*>()) {
        if (!action->isEnabled()) continue;
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut.matches(typed) == QKeySequence::ExactMatch) return true;
    }
    return false;
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    // Kept from the box, the override goes on to the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride &&
        windowWins(static_cast<const QKeyEvent&>(*event)))
        return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace ketta
