/*
 * Carries out the Print menu. A command gets a PrinterSurface from openDocument, draws on it
 * through puzzlePage and solutionPage, and ends it with endDocument, whose result decides between
 * the "Printed" message and cannotWrite. The two commands for the current puzzle draw what the
 * state already holds; printing from a file reads one puzzle after another into that same state,
 * so it runs as a job and puts the board back afterwards. The choice in placement_ is shared with
 * the menu, Form5 and the window settings, and changes to it go through setSolutionPlacement.
 */
#include "print/print_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <vector>

#include "commands/job_guard.h"
#include "commands/kept_board.h"
#include "config/settings.h"
#include "print/print_dialog.h"
#include "print/printers.h"
#include "print/puzzle_picture.h"
#include "puzzle/file_names.h"
#include "puzzle/job_hooks.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_state.h"
#include "settings/window_settings.h"
#include "widgets/file_dialog.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/product.h"
#include "widgets/qt_text.h"
#include "widgets/system_question.h"

namespace ketta {

namespace {

constexpr int PageLeft = 1200;
constexpr int PageTop = 800;
constexpr int AnswerYes = 6;

void cannotWrite(const QString& path) {
    MsgboxA("Error writing to file: " + path, "vbcritical+vbok");
}

// The menu items of the solution choices, in the order of the enum.
constexpr std::array<const char*, 3> PlacementItems = {"mnuprintsolbelow", "mnuprintsolpages",
                                                       "mnuprintsolnone"};

// What Current Puzzle asks, by the same order.
constexpr std::array<const char*, 3> CurrentPuzzleQuestions = {
    "Print Current Puzzle and its Solution?",
    "Print Current Puzzle, and its Solution on a page of its own?",
    "Print Current Puzzle without its Solution?"};

}  // namespace

PrintCommands::PrintCommands(const CommandContext& context) : context_(context) {
    currentPrinter_ = DefaultPrinterName();
    // Without a default printer the PDF entry becomes the current one, so openDocument will ask
    // for a file name.
    if (currentPrinter_.isEmpty()) currentPrinter_ = PdfPrinterName;
    QWidget* client = &context_.control("Form1Client");
    pdfDialog_ = new FNDialog(client);
    pdfDialog_->setObjectName("gfpdf");
    pdfDialog_->hide();
    // Form5 is made when first needed, so that it lists the printers
    // installed by then.
    context_.onMenu("mnuprintcurrent", [this] { printCurrent(); });
    context_.onMenu("mnuprintsolution", [this] { printSolution(); });
    context_.onMenu("mnuprintfile", [this] { printFromFile(); });
    auto* choices = new QActionGroup(client);
    for (int i = 0; i < static_cast<int>(PlacementItems.size()); ++i) {
        QAction* item = context_.window.menuAction(PlacementItems[i]);
        // The index is captured by value, because the loop variable is gone by the time the item
        // is used.
        context_.onMenu(PlacementItems[i],
                        [this, i] { setSolutionPlacement(SolutionPlacementAt(i)); });
        item->setCheckable(true);
        choices->addAction(item);
        placementItems_[i] = item;
    }
    // Must follow the loop, since it checks an item out of placementItems_. Nothing is stored yet:
    // windowSettings_ is still null.
    setSolutionPlacement(placement_);
}

PrintCommands::~PrintCommands() {
    // The dialog is also a child of the main window, which may have destroyed it already; the
    // QPointer is null then and the delete does nothing.
    delete form5_.data();
}

Form5& PrintCommands::form5() {
    if (!form5_) {
        // Form5 keeps a reference to currentPrinter_ and writes the user's pick straight into it,
        // so it must not outlive this object.
        form5_ = new Form5(context_.state, context_.settings, currentPrinter_,
                           context_.control("Form1Client").window());
        form5_->setSolutionPlacement(placement_);
    }
    return *form5_;
}

void PrintCommands::setSolutionPlacement(SolutionPlacement placement) {
    const bool changed = placement != placement_;
    placement_ = placement;
    // A QActionGroup is exclusive by default, so checking this item unchecks the other two.
    placementItems_[SolutionPlacementIndex(placement)]->setChecked(true);
    if (changed && windowSettings_ != nullptr)
        windowSettings_->setPrintSolutions(SolutionPlacementKey(placement));
}

void PrintCommands::useWindowSettings(WindowSettings& settings) {
    // Null while the kept choice is taken over, so that setSolutionPlacement does not write back
    // what was just read.
    windowSettings_ = nullptr;
    setSolutionPlacement(SolutionPlacementFromKey(settings.printSolutions()));
    windowSettings_ = &settings;
}

QString PrintCommands::askPdfName() {
    // The working folder is put back after the dialog, on cancel too, so that relative paths keep
    // their meaning.
    const QString current = QDir::currentPath();
    pdfDialog_->setTitle(QString(ProductName));
    pdfDialog_->setFileTypes("*.pdf");
    pdfDialog_->setFileTypesName("PDF Files");
    pdfDialog_->setDefaultDir(CollectionFolder(context_.state.PuzFile, context_.state.AppFolder));
    const QString chosen = pdfDialog_->GetFileName("SAVE");
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return {};
    std::string name = chosen.toStdString();
    AddExtension(name, "pdf");
    const QString path = qs(name);
    // Declining to overwrite returns the same empty path as cancelling, and openDocument then
    // stops without a message.
    return ConfirmOverwrite(path) ? path : QString();
}

std::unique_ptr<PrinterSurface> PrintCommands::openDocument() {
    // A chosen printer that is not among the installed ones also leads to a PDF file.
    const bool toFile =
        currentPrinter_ == PdfPrinterName || !InstalledPrinters().contains(currentPrinter_);
    QString pdfPath;
    if (toFile) {
        pdfPath = askPdfName();
        if (pdfPath.isEmpty()) return nullptr;
    }
    auto printer = OpenPrinter(currentPrinter_, pdfPath);
    if (printer->ready()) return printer;
    if (toFile)
        cannotWrite(pdfPath);
    else
        MsgboxA("Unable to print on " + currentPrinter_, "vbcritical+vbok");
    return nullptr;
}

void PrintCommands::puzzlePage(PrinterSurface& printer, int n, const std::string& file) {
    // Only BelowPuzzle asks for the page mode that has the solution on it; the other two choices
    // both draw the puzzle alone.
    const int mode = placement_ == SolutionPlacement::BelowPuzzle ? PicturePage : PicturePageAlone;
    RenderPuzzlePicture(printer, PageLeft, PageTop, mode, PictureTitle("Puzzle#", n, file),
                        context_.state, context_.settings);
}

// Titled after its puzzle's page, so a sheet of solutions is matched to the
// puzzles by number.
void PrintCommands::solutionPage(PrinterSurface& printer, int n, const std::string& file) {
    RenderPuzzlePicture(printer, PageLeft, PageTop, PicturePageSolved,
                        PictureTitle("Solution to Puzzle#", n, file), context_.state,
                        context_.settings);
}

void PrintCommands::printBoardPages(const char* question,
                                    const std::function<void(PrinterSurface&)>& pages) {
    // Asked before openDocument, so the PDF name dialog opens only after a Yes.
    if (MsgboxA(question, "vbquestion+vbyesno") != AnswerYes) return;
    auto printer = openDocument();
    if (!printer) return;
    bool written = false;
    {
        // The inner block ends BusyPointer before a message box opens, while endDocument, which
        // flushes and commits a PDF file, still runs under it.
        BusyPointer busy(context_.hooks);
        pages(*printer);
        written = printer->endDocument();
    }
    if (!written) {
        cannotWrite(printer->pdfPath());
        return;
    }
    MsgboxA("Printed", "vbinformation+vbok");
}

bool PrintCommands::refuseBoardPrint() const {
    if (context_.refuseWhileBusy()) return true;
    if (context_.state.PuzNum >= 1) return false;
    MsgboxA("No puzzle to print", "vbinformation+vbok");
    return true;
}

void PrintCommands::printCurrent() {
    if (refuseBoardPrint()) return;
    const PuzzleState& state = context_.state;
    printBoardPages(CurrentPuzzleQuestions[SolutionPlacementIndex(placement_)],
                    [&](PrinterSurface& printer) {
                        puzzlePage(printer, state.PuzNum, state.PuzFile);
                        // With OwnPages this makes two pages, the puzzle and then its solution;
                        // otherwise the document ends after one.
                        if (placement_ != SolutionPlacement::OwnPages) return;
                        printer.newPage();
                        solutionPage(printer, state.PuzNum, state.PuzFile);
                    });
}

// Printing never starts a solve of its own: on a large puzzle that may take
// long, and AutoSolve also keeps what it finds in the solution file.
void PrintCommands::printSolution() {
    if (refuseBoardPrint()) return;
    const PuzzleState& state = context_.state;
    if (!state.HasStoredSolution()) {
        MsgboxA("This puzzle has no solution to print yet: AutoSolve finds one",
                "vbinformation+vbok");
        return;
    }
    printBoardPages("Print the Solution of the Current Puzzle?", [&](PrinterSurface& printer) {
        solutionPage(printer, state.PuzNum, state.PuzFile);
    });
}

void PrintCommands::printFromFile() {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    Form5& dialog = form5();
    // A choice left in the list by Exit is not the program's.
    dialog.setSolutionPlacement(placement_);
    // Any non-empty tag makes Form5::showEvent refill the fields and clear the tag, so a "Y" found
    // after exec can only come from this opening's Print button.
    dialog.setTag("X");
    dialog.exec();
    const bool accepted = dialog.tag() == "Y";
    // The answers are copied out first, because the dialog may be deleted just below.
    const int from = dialog.fromNumber(), to = dialog.toNumber();
    const std::string file = dialog.fileNow().toStdString();
    const SolutionPlacement placement = dialog.solutionPlacement();
    // After the close box the next form5() builds a new dialog with a new printer list. Print,
    // Exit and Escape only hide it.
    if (dialog.closedByUser()) delete form5_.data();
    if (!accepted) return;
    setSolutionPlacement(placement);
    // Opened before the job starts, so cancelling the PDF name leaves no job to end and no board
    // to restore.
    auto printer = openDocument();
    if (!printer) return;

    JobGuard job(state, context_.hooks, PrintJob);
    // Taken before the first ReadPuzzle, which replaces the puzzle in the state.
    KeptBoard board(context_);
    state.CancelRequested = FlagOff;
    // An unreadable puzzle keeps its page, empty, so page n is always puzzle n,
    // and its solution's page after the puzzles is empty too.
    std::vector<bool> printed;
    for (int n = from; n <= to; ++n) {
        // The document already has its first page. For 3 to 5, puzzle 3 goes there and 4 and 5
        // each start a new one; with OwnPages the solutions follow on pages 4 to 6.
        if (n > from) printer->newPage();
        printed.push_back(context_.window.ReadPuzzle(file, n) == 0);
        if (printed.back()) puzzlePage(*printer, n, file);
    }
    if (placement_ == SolutionPlacement::OwnPages) {
        // Read again rather than kept: a range may be thousands of puzzles.
        for (int n = from; n <= to; ++n) {
            printer->newPage();
            // The vector starts at from, so for 3 to 5 puzzle 3 is at index 0. The second reading
            // can fail too, hence its own test.
            if (printed[n - from] && context_.window.ReadPuzzle(file, n) == 0)
                solutionPage(*printer, n, file);
        }
    }
    const bool written = printer->endDocument();
    job.jobDone();
    state.CancelRequested = FlagOff;
    context_.window.setStatus("");
    board.putBack();
    job.release();
    // Reported only now, when the board is back and the job released, so no message box opens in
    // the middle of the job.
    if (!written) {
        cannotWrite(printer->pdfPath());
        return;
    }
    MsgboxA(qs("Printed" + PaddedNumText(to - from + 1) + " puzzles from file:\r\n" + file),
            "vbinformation+vbok");
}

}  // namespace ketta
