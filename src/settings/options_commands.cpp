/*
 * Makes the options window hidden, ties it to its menu entry and shows it on demand, blocking the
 * program's other windows. The scheme list is filled on the first showing only, so names added
 * later do not appear.
 */
#include "settings/options_commands.h"

#include <QCoreApplication>
#include <QMainWindow>

#include "settings/options_window.h"
#include "settings/window_settings.h"

namespace ketta {

OptionsCommands::OptionsCommands(const CommandContext& context)
    : context_(context),
      form2_(std::make_unique<Form2>(
          context.settings, qobject_cast<QMainWindow*>(context.control("command2").window()))) {
    context_.onMenu("mnuoptset", [this] { set(); });
    form2_->setPlayMarksKeeper([this] {
        WindowSettings(WindowSettingsFolder(context_.state)).savePlayMarks(context_.settings);
    });
}

OptionsCommands::~OptionsCommands() = default;

void OptionsCommands::set() {
    // The scheme list is read at start-up, after this window is made.
    if (!listFilled_) {
        form2_->fillSchemeList(context_.settings.SchemeNames);
        listFilled_ = true;
    }
    // Tells showEvent to load the controls from the settings; a showing without the tag leaves
    // them as they are.
    form2_->setTag("X");
    form2_->setWindowModality(Qt::ApplicationModal);
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
    QCoreApplication::processEvents();
}

}  // namespace ketta
