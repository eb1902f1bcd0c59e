#include "print/print_commands.h"

#include <QDir>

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

}  // namespace

PrintCommands::PrintCommands(const CommandContext& context) : context_(context) {
    currentPrinter_ = DefaultPrinterName();
    if (currentPrinter_.isEmpty()) currentPrinter_ = PdfPrinterName;
    QWidget* client = &context_.control("Form1Client");
    pdfDialog_ = new FNDialog(client);
    pdfDialog_->setObjectName("gfpdf");
    pdfDialog_->hide();
    // Form5 is made when first needed, so that it lists the printers
    // installed by then.
    context_.onMenu("mnuprintcurrent", [this] { printCurrent(); });
    // The page always carries the solution, so both items print the same.
    context_.onMenu("mnuprintsolution", [this] { printCurrent(); });
    context_.onMenu("mnuprintfile", [this] { printFromFile(); });
}

PrintCommands::~PrintCommands() {
    delete form5_.data();
}

Form5& PrintCommands::form5() {
    if (!form5_) {
        form5_ = new Form5(context_.state, context_.settings, currentPrinter_,
                           context_.control("Form1Client").window());
    }
    return *form5_;
}

QString PrintCommands::askPdfName() {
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
    return ConfirmOverwrite(path) ? path : QString();
}

std::unique_ptr<PrinterSurface> PrintCommands::openDocument() {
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

void PrintCommands::printCurrent() {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    if (state.PuzNum < 1) {
        MsgboxA("No puzzle to print", "vbinformation+vbok");
        return;
    }
    if (MsgboxA("Print Current Puzzle and its Solution?", "vbquestion+vbyesno") != AnswerYes)
        return;
    auto printer = openDocument();
    if (!printer) return;
    bool written = false;
    {
        BusyPointer busy(context_.hooks);
        RenderPuzzlePicture(*printer, PageLeft, PageTop, PicturePage,
                            PictureTitle("Puzzle#", state.PuzNum, state.PuzFile), state,
                            context_.settings);
        written = printer->endDocument();
    }
    if (!written) {
        cannotWrite(printer->pdfPath());
        return;
    }
    MsgboxA("Printed", "vbinformation+vbok");
}

void PrintCommands::printFromFile() {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    Form5& dialog = form5();
    dialog.setTag("X");
    dialog.exec();
    const bool accepted = dialog.tag() == "Y";
    const int from = dialog.fromNumber(), to = dialog.toNumber();
    const std::string file = dialog.fileNow().toStdString();
    if (dialog.closedByUser()) delete form5_.data();
    if (!accepted) return;
    auto printer = openDocument();
    if (!printer) return;

    JobGuard job(state, context_.hooks, PrintJob);
    KeptBoard board(context_);
    state.CancelRequested = FlagOff;
    // An unreadable puzzle keeps its page, empty, so page n is always puzzle n.
    for (int n = from; n <= to; ++n) {
        if (n > from) printer->newPage();
        if (context_.window.ReadPuzzle(file, n) == 0)
            RenderPuzzlePicture(*printer, PageLeft, PageTop, PicturePage,
                                PictureTitle("Puzzle#", n, file), state, context_.settings);
    }
    const bool written = printer->endDocument();
    job.jobDone();
    state.CancelRequested = FlagOff;
    context_.window.setStatus("");
    board.putBack();
    job.release();
    if (!written) {
        cannotWrite(printer->pdfPath());
        return;
    }
    MsgboxA(qs("Printed" + PaddedNumText(to - from + 1) + " puzzles from file:\r\n" + file),
            "vbinformation+vbok");
}

}  // namespace ketta
