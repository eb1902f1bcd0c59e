// Ketta > Help and Ketta > About. Help opens the help page beside the
// program in a window of its own that does not block the main window; About
// shows the about window over the main window.
#pragma once

#include <QPointer>
#include <memory>

#include "commands/command_context.h"

namespace ketta {

class AboutForm;
class Form4;

class HelpCommands {
  public:
    explicit HelpCommands(const CommandContext& context);
    ~HelpCommands();

    void help();
    void about();

    // The address Help opens.
    QString helpAddress() const;
    Form4* helpWindow() const;
    AboutForm& aboutWindow() { return *about_; }

  private:
    CommandContext context_;
    QPointer<Form4> form4_;  // closing the window deletes it
    std::unique_ptr<AboutForm> about_;
};

}  // namespace ketta
