// Form5, "Print Puzzles From File": where the user picks the printer, the
// puzzle collection file, the range of puzzles to print and where their
// solutions go. It checks the
// file and the range before it lets the job start; the answer travels in its
// tag ("Y" accepted, "" cancelled or closed).
#pragma once

#include <QDialog>
#include <QString>

#include "print/solution_placement.h"

class QComboBox;

namespace ketta {

class BoxControl;
class FNDialog;
class FrameX;
class Labelx;
class Textx;
struct PuzzleState;
struct Settings;

class Form5 : public QDialog {
    Q_OBJECT
  public:
    // currentPrinter is the printer the program prints on; "Print" makes the
    // one picked in the list the current one.
    Form5(const PuzzleState& state, const Settings& settings, QString& currentPrinter,
          QWidget* parent);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    // True once the window's close box was used; the owner then drops it.
    bool closedByUser() const { return closedByUser_; }

    // The range and file of an accepted dialog.
    int fromNumber() const;
    int toNumber() const;
    QString fileNow() const;
    int puzzleCount() const { return count_; }
    // The list of where solutions go; the owner sets it before each opening.
    SolutionPlacement solutionPlacement() const;
    void setSolutionPlacement(SolutionPlacement placement);

    void choosePuzzleFile();
    void printPressed();
    void exitPressed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void buildControls();
    void fillPrinterList();
    void freshOpening();
    void applyColours();

    const PuzzleState& state_;
    const Settings& settings_;
    QString& currentPrinter_;
    QString tag_;
    int count_ = 0;
    bool closedByUser_ = false;

    FrameX* Frame5 = nullptr;
    QComboBox* Combo1 = nullptr;
    FrameX* InFileFrame = nullptr;
    FNDialog* gf1 = nullptr;
    Textx* FileNow = nullptr;
    FrameX* Frame1 = nullptr;
    Labelx* Label1 = nullptr;
    Textx* Text1 = nullptr;
    Labelx* Label2 = nullptr;
    Textx* Text2 = nullptr;
    FrameX* Frame2 = nullptr;
    Labelx* Label3 = nullptr;
    QComboBox* Combo2 = nullptr;
    BoxControl* Command1 = nullptr;
    BoxControl* command2 = nullptr;
};

}  // namespace ketta
