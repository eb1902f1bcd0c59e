/*
 * Ties two menu entries to their windows: the help window is created on demand and may vanish when
 * closed, while the about window is built once and reused.
 */
#include "help/help_commands.h"

#include <QCoreApplication>
#include <QUrl>

#include "config/settings.h"
#include "help/about_window.h"
#include "help/help_window.h"
#include "puzzle/puzzle_state.h"
#include "widgets/qt_text.h"

namespace ketta {

HelpCommands::HelpCommands(const CommandContext& context)
    : context_(context), about_(std::make_unique<AboutForm>(context.settings, context.state)) {
    context_.onMenu("mnuhelp", [this] { help(); });
    context_.onMenu("mnuabout", [this] { about(); });
}

// The help window is created without a parent, so it is deleted here if still open; after a close
// the pointer is null and the delete does nothing.
HelpCommands::~HelpCommands() {
    delete form4_.data();
}

Form4* HelpCommands::helpWindow() const {
    return form4_.data();
}

QString HelpCommands::helpAddress() const {
    const QString folder = qs(context_.state.AppFolder);
    return QUrl::fromLocalFile(folder + "ketta.htm").toString();
}

void HelpCommands::help() {
    if (form4_.isNull()) form4_ = new Form4(context_.settings);
    form4_->open(helpAddress());
    form4_->show();
    form4_->raise();
    QCoreApplication::processEvents();
}

void HelpCommands::about() {
    // Modality has to be set before show() to take effect.
    about_->setWindowModality(Qt::ApplicationModal);
    about_->show();
    about_->raise();
    about_->activateWindow();
    QCoreApplication::processEvents();
}

}  // namespace ketta
