// The Print menu: the current puzzle, or a range of puzzles of a collection
// file picked in Form5, one page per puzzle with its solution in small at the
// bottom. Pages go to the current printer, or to a PDF file named in the save
// dialog when that is the chosen printer or no printer is installed.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "commands/command_context.h"

namespace ketta {

class FNDialog;
class Form5;
class PrinterSurface;

class PrintCommands {
  public:
    // Wires mnuprintcurrent, mnuprintsolution and mnuprintfile.
    explicit PrintCommands(const CommandContext& context);
    ~PrintCommands();
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    void printCurrent();
    void printFromFile();

    // The dialog, created when first needed and again after its close box
    // destroyed it.
    Form5& form5();
    const QString& currentPrinter() const { return currentPrinter_; }

  private:
    // A document on the current printer; nullptr when the user cancelled the
    // PDF file's name or the printer could not take it (told to the user).
    std::unique_ptr<PrinterSurface> openDocument();
    QString askPdfName();

    CommandContext context_;
    QString currentPrinter_;
    QPointer<Form5> form5_;
    FNDialog* pdfDialog_ = nullptr;
};

}  // namespace ketta
