// The commands that bring a grid text onto the board: Import (a grid text
// file the user picks, copied to "tempin.txt"), Paste (grid text on the
// clipboard, through "tempin.txt") and the editor hand-over (cmdedit opens
// the editor and reads what Apply wrote). The board then reads from the work
// file, a file of one grid, and the state marks it as a grid text. All three end in ReadGridText,
// which reads the grid, lays the board out and draws the grid, the guide lines of every pair of
// nodes that see each other, and the numbers.
#pragma once

#include <string>
#include <vector>

#include "commands/command_context.h"
#include "puzzle/puzzle_reader.h"

namespace ketta {

class FNDialog;
class Form6;

// The work file Paste writes the clipboard's rows to, in the current folder.
inline constexpr const char* PasteWorkFile = "tempin.txt";

class ImportCommands {
  public:
    // Wires mnuimport, mnupaste and cmdedit.
    explicit ImportCommands(const CommandContext& context);

    void import();
    void paste();
    void editPuzzle();

    // Reads line n's grid of the file and shows it; 0 when read, 1 when not
    // (the user has been told, and the board and the state are unchanged).
    int ReadGridText(const std::string& path, int n);

    // The editor window, made on first use and kept between uses.
    Form6& editor();

  private:
    // The reader's message for a grid it refused.
    void tellRefused(const ReadOutcome& outcome);
    // Replaces the work file of Import and Paste by these rows; false (the
    // user has been told) when it cannot be written.
    bool writeWorkFile(const std::vector<std::string>& rows);
    void drawImportedGrid();

    CommandContext context_;
    FNDialog& dialog_;
    Form6* editor_ = nullptr;
};

}  // namespace ketta
