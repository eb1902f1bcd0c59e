// The Puzzle menu's file commands: Save appends the puzzle on the board to a
// collection file of the user's choice, Export writes its numbers as a grid
// text file, Delete takes the current puzzle out of its file, and Reset reads
// the current puzzle again, throwing away the player's links. Files are only
// ever replaced whole, so a failed write leaves every puzzle where it was, and
// Delete and Reset first check that the file still holds the board's puzzle
// where it was read.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_context.h"

namespace ketta {

class ProgressKeeper;

class FNDialog;

// The grid text of the puzzle's numbers: one line per row, the node number
// for values 1 to 8 and "." for everything else (solver marks included).
std::vector<std::string> ExportGridLines(const PuzzleState& state);

// The backup Delete leaves in the current folder: the file as it was
// rewritten, in case the user wants the old order back by hand.
inline constexpr const char* DeleteBackupName = "kettatemp.tmp";

class FileCommands {
  public:
    // Told of solves, help and fresh starts; may stay unset.
    void setProgress(ProgressKeeper* keeper) { progress_ = keeper; }
    // Wires mnusave, mnuexport, mnudelete, mnureset and the cmdsave button.
    explicit FileCommands(const CommandContext& context);

    void save();
    void exportPuzzle();
    void deletePuzzle();
    void reset();

    // What Reset calls to read a grid text on the board again from its work
    // file (the import commands' reader, which also draws it).
    void setGridTextReader(std::function<int(const std::string& path)> reader) {
        gridTextReader_ = std::move(reader);
    }

  private:
    // The save dialog of gf1 with this title and file types, starting in
    // the program's folder: the name chosen, with ".txt" when it has no
    // extension, or "" when cancelled. The current folder is kept.
    std::string chooseSaveFile(const QString& title, const QString& typesName);
    // The message when written, else the write error.
    void tellWritten(bool written, const std::string& path, const std::string& message);
    void reportWriteError(const std::string& path);

    CommandContext context_;
    ProgressKeeper* progress_ = nullptr;
    FNDialog& dialog_;
    std::function<int(const std::string& path)> gridTextReader_;
};

}  // namespace ketta
