// The Print menu: the current puzzle, its solution, or a range of puzzles of a
// collection file picked in Form5, one page per puzzle. Where the solutions go
// is one choice of the menu's Solutions items and of Form5: small at the
// bottom of each puzzle's page, on pages of their own after the puzzles, or
// not at all. Pages go to the current printer, or to a PDF file named in the
// save dialog when that is the chosen printer or no printer is installed.
#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "commands/command_context.h"
#include "print/solution_placement.h"

class QAction;

namespace ketta {

class FNDialog;
class Form5;
class PrinterSurface;
class WindowSettings;

class PrintCommands {
  public:
    // Wires mnuprintcurrent, mnuprintsolution, mnuprintfile and the
    // Solutions items mnuprintsolbelow, mnuprintsolpages and mnuprintsolnone.
    explicit PrintCommands(const CommandContext& context);
    ~PrintCommands();
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    void printCurrent();
    // The stored solution of the puzzle on the board, on a page of its own.
    void printSolution();
    void printFromFile();

    // The dialog, created when first needed and again after its close box
    // destroyed it.
    Form5& form5();
    const QString& currentPrinter() const { return currentPrinter_; }

    SolutionPlacement solutionPlacement() const { return placement_; }
    // Checks the choice's menu item and, once the window's settings are
    // known, keeps a changed choice there.
    void setSolutionPlacement(SolutionPlacement placement);
    // Takes the choice kept in these settings and keeps later ones there.
    void useWindowSettings(WindowSettings& settings);

  private:
    // A document on the current printer; nullptr when the user cancelled the
    // PDF file's name or the printer could not take it (told to the user).
    std::unique_ptr<PrinterSurface> openDocument();
    QString askPdfName();
    // True when a job runs or no puzzle is on the board, told to the user.
    bool refuseBoardPrint() const;
    // Asks the question, then prints the pages drawn by pages and says
    // "Printed" or why not.
    void printBoardPages(const char* question, const std::function<void(PrinterSurface&)>& pages);
    // Pages of the puzzle now in the state, as puzzle number n of file.
    void puzzlePage(PrinterSurface& printer, int n, const std::string& file);
    void solutionPage(PrinterSurface& printer, int n, const std::string& file);

    CommandContext context_;
    QString currentPrinter_;
    QPointer<Form5> form5_;
    FNDialog* pdfDialog_ = nullptr;
    SolutionPlacement placement_ = SolutionPlacement::BelowPuzzle;
    std::array<QAction*, 3> placementItems_{};
    WindowSettings* windowSettings_ = nullptr;
};

}  // namespace ketta
