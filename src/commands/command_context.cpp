/*
 * Connects commands to the main window's items and refuses them while a job runs. An item is
 * looked up by its object name, connected and only then enabled; a name the window does not know
 * ends in an exception. The onRelease form whose command takes no button wraps it and hands it to
 * the other form.
 */
#include "commands/command_context.h"

#include <QAction>
#include <stdexcept>

#include "commands/job_guard.h"
#include "commands/picture_button.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "widgets/msgbox/msgbox.h"

namespace ketta {

void CommandContext::onMenu(const QString& name, std::function<void()> command) const {
    QAction* action = window.menuAction(name);
    if (action == nullptr) missing(name);
    // The item is also the connection's context object, so Qt drops the connection when the item
    // is destroyed.
    QObject::connect(action, &QAction::triggered, action,
                     [command = std::move(command)] { command(); });
    action->setEnabled(true);
}

void CommandContext::onRelease(const QString& name, std::function<void()> command) const {
    onRelease(name, [command = std::move(command)](int) { command(); });
}

void CommandContext::onRelease(const QString& name, std::function<void(int button)> command) const {
    auto& button = control<PictureButton>(name);
    QObject::connect(&button, &PictureButton::releasedWith, &button, std::move(command));
    button.setEnabled(true);
}

QWidget& CommandContext::control(const QString& name) const {
    QWidget* widget = window.control(name);
    if (widget == nullptr) missing(name);
    return *widget;
}

bool CommandContext::refuseWhileBusy() const {
    if (state.JobBusy != FlagOn) return false;
    // A flag set without a guard keeps the words the window always had.
    const char* name = state.JobName != nullptr ? state.JobName : AutoSolveJob;
    MsgboxA(QString("Cancel %1 first").arg(QString::fromUtf8(name)), "vbinformation+vbok");
    hooks.letEventsRun();
    return true;
}

void CommandContext::missing(const QString& name) {
    // Throwing is what lets the callers use their pointer right after the null check.
    throw std::logic_error("the main window has no command item " + name.toStdString());
}

}  // namespace ketta
