// The commands that bring a grid text onto the board: Import (a grid text
// file the user picks), Paste (grid text on the clipboard, through
// "tempin.txt") and the editor hand-over (cmdedit opens the editor and reads
// what Apply wrote). All three end in ReadGridText, which reads the grid,
// lays the board out and draws the grid, the guide lines of every pair of
// nodes that see each other, and the numbers.
#pragma once

#include <string>

#include "commands/command_context.h"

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
    void drawImportedGrid();

    CommandContext context_;
    FNDialog& dialog_;
    Form6* editor_ = nullptr;
};

}  // namespace ketta
