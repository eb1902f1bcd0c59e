// Creating puzzles with the generator: Single Puzzle (and the toolbar's
// "Create a new puzzle") makes one puzzle of the size typed in GridSize, or
// of a random size when the box is empty, shows it through the work file
// temp.txt and says what it made; Miltiple Puzzles appends as many new
// puzzles as Form3 asks for to a file and then shows the first of them from
// that file; Cancel ends the run with the puzzle being made. Which puzzles
// both make is chosen in the Create menu or in Form3's list. Both refuse
// while another job runs, and a file that cannot be written is reported
// while the board keeps (or, when no puzzle was made, gets back) the puzzle
// shown before.
#pragma once

#include <memory>
#include <string>

#include "commands/command_context.h"

class QLineEdit;

namespace ketta {

class Form3;
class GradeShow;
class Random;
class WindowSettings;

// The size a GridSize text asks for: "" a random size (each side 7 to 24),
// "9" a square, "9x12" or "9 x 12" rows by columns, letter case and outer
// blanks ignored. False when the text names no size ("x12", "9x", "abc").
// The range 7..25 is the caller's to check.
bool GridSizeFromText(const std::string& text, Random& random, int& rows, int& cols);

// The work file a single creation goes through, in the current folder.
inline constexpr const char* CreateWorkFile = "temp.txt";

class CreateCommands {
  public:
    // Wires cmdnew1, mnunewpuzx, mnucreatemany and the right-click on
    // GridSize; creates Form3, hidden.
    explicit CreateCommands(const CommandContext& context);
    ~CreateCommands();
    CreateCommands(const CreateCommands&) = delete;
    CreateCommands& operator=(const CreateCommands&) = delete;

    void createOne();
    void createMany();

    // Which puzzles the create commands make, as an entry of CreateKindTexts:
    // the settings take it, the menu's checks show it, and the window's
    // settings file keeps it when one is given.
    void chooseKind(int index);
    // The menu's checks after the settings changed elsewhere (start-up).
    void showKind();
    void setWindowSettings(WindowSettings* kept) { kept_ = kept; }
    // Where the status line after a single creation learns what was made.
    void setGradeShow(GradeShow* grade) { grade_ = grade; }

    Form3& dialog() { return *dialog_; }

  private:
    // The puzzle read last, back on the board, after "Error writing to
    // file: " + path.
    void reportWriteError(const std::string& path);

    CommandContext context_;
    QLineEdit& gridSize_;
    std::unique_ptr<Form3> dialog_;
    WindowSettings* kept_ = nullptr;
    GradeShow* grade_ = nullptr;
};

}  // namespace ketta
