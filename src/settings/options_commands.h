// Options > Set: opens the options window over the main window. The window
// is made once at start-up, hidden; its scheme list is filled from the list
// the main window read at start-up.
#pragma once

#include <memory>

#include "commands/command_context.h"

namespace ketta {

class Form2;

class OptionsCommands {
  public:
    explicit OptionsCommands(const CommandContext& context);
    ~OptionsCommands();

    void set();
    Form2& window() { return *form2_; }

  private:
    CommandContext context_;
    std::unique_ptr<Form2> form2_;
    bool listFilled_ = false;
};

}  // namespace ketta
