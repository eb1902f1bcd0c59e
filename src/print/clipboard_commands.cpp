/*
 * Draws the current puzzle, with or without its solution, into a picture and puts that on the
 * clipboard. Both menu entries end in copy() and differ only in mode, title prefix and status
 * text.
 */
#include "print/clipboard_commands.h"

#include "print/clipboard_picture.h"
#include "print/puzzle_picture.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

namespace {

constexpr int PictureLeft = 400;
constexpr int PictureTop = 400;

}  // namespace

ClipboardCommands::ClipboardCommands(const CommandContext& context) : context_(context) {
    // The handlers capture this, so the object must stay in place while the menu can call them.
    context_.onMenu("mnucopyclippuz", [this] { copyPuzzle(); });
    context_.onMenu("mnucopyclipsol", [this] { copySolution(); });
}

void ClipboardCommands::copyPuzzle() {
    copy(PicturePuzzle, "Puzzle#", "Puzzle copied to clipboard");
}

void ClipboardCommands::copySolution() {
    copy(PictureWithSolution, "Solution#", "Solution copied to clipboard");
}

void ClipboardCommands::copy(int mode, const char* titlePrefix, const char* status) {
    const PuzzleState& state = context_.state;
    // Drawn anew on each call, so the copy shows the puzzle as it stands.
    RenderPuzzlePicture(Picture4, PictureLeft, PictureTop, mode,
                        PictureTitle(titlePrefix, state.PuzNum, state.PuzFile), state,
                        context_.settings);
    CopyPictureToClipboard(Picture4);
    context_.window.setStatus(status);
}

}  // namespace ketta
