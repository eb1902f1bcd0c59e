// "Copy to Clipboard": the puzzle on the board, without or with its stored
// solution, drawn in the print style on the hidden picture Picture4 and put
// on the clipboard as an image. Neither command waits for a job or a loaded
// puzzle: they copy whatever the state holds.
#pragma once

#include "board/image_surface.h"
#include "commands/command_context.h"

namespace ketta {

class ClipboardCommands {
  public:
    // Wires mnucopyclippuz and mnucopyclipsol.
    explicit ClipboardCommands(const CommandContext& context);

    void copyPuzzle();
    void copySolution();

    ImageSurface& picture4() { return Picture4; }

  private:
    void copy(int mode, const char* titlePrefix, const char* status);

    CommandContext context_;
    ImageSurface Picture4;
};

}  // namespace ketta
