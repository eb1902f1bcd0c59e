// Form6, the puzzle editor window "Edit Number Values": the user picks a grid
// size, types node numbers 1 to 8 into the cells with the keyboard or the
// mouse, clears the grid, reads a grid file, saves the grid, and hands it to
// the main window with Apply. The main window sets EditorTag to "" and shows
// the window modally; the window fills itself from the current puzzle, and on
// Apply writes "tempeditpuzzle.txt" and sets EditorTag to "Y". It is hidden,
// not destroyed, between uses, and reads the puzzle state only when it opens.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "config/settings.h"
#include "editor/edit_grid.h"
#include "puzzle/puzzle_state.h"

class QComboBox;
class QToolButton;

namespace ketta {

class BoxControl;
class EditSurface;
class FNDialog;
class FrameX;

// The file Apply hands to the main window, in the current directory.
inline constexpr const char* EditHandOverFile = "tempeditpuzzle.txt";

class Form6 : public QDialog {
    Q_OBJECT
  public:
    Form6(const PuzzleState& state, const Settings& settings, QWidget* parent = nullptr);

    // "" before the main window opens the editor, "N" once it has filled
    // itself or was left without applying, "Y" after Apply.
    QString EditorTag;
    int NumbersChanged = 0;

    EditGrid& grid() { return grid_; }
    EditSurface& picture() { return *Picture1x; }

    // The commands, one per control.
    void newGrid();
    void clearGrid();
    void readGrid();
    void saveGrid();
    void apply();
    void exitEditor();

    // Writes the grid in the compact one-line form; mode 0 replaces the file,
    // 1 appends to it. False when the file cannot be written.
    bool WriteEditGrid(const std::string& name, int mode);

    // The grid surface's handlers.
    void characterTyped(int character);
    void keyReleased(int keyCode);
    void mouseReleased(int button, double x, double y);

    // Escape on any control but the grid, and the close box: the same
    // leaving as Exit, with its question when a number has changed.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void applyColours();
    // Fills the window from the current puzzle, unless it already has since
    // the main window opened it.
    void openFromPuzzle();
    void layoutGrid();
    void redraw();
    void placeCursor(int row, int col);
    void moveCursor(int key);
    void setCursorCell(const std::string& text);
    void focusGrid();
    void prepareDialog(const QString& fileTypes, const QString& fileTypesName);

    const PuzzleState& state_;
    const Settings& settings_;
    EditGrid grid_;

    EditSurface* Picture1x = nullptr;
    FrameX* Frame1 = nullptr;
    FrameX* Frame2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    BoxControl* cmdnew = nullptr;
    BoxControl* cmdclear = nullptr;
    BoxControl* cmdread = nullptr;
    BoxControl* cmdapply = nullptr;
    BoxControl* cmdexit = nullptr;
    QToolButton* cmdsave = nullptr;
    FNDialog* gf1 = nullptr;
};

}  // namespace ketta
