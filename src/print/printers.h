// The printers the program can print on: the installed ones by device name,
// the system's default, and "Print to PDF file", which is always offered and
// writes the pages to a file instead. While a PrinterSeam is in force the
// installed printers are the seam's and a job for any of them is written to
// the seam's PDF file, so tests never reach a real printer.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "print/printer_surface.h"
#include "widgets/nesting_seam.h"

namespace ketta {

inline const char* const PdfPrinterName = "Print to PDF file";

// The device names of the installed printers, in the system's order.
QStringList InstalledPrinters();
// The system's default printer, or "" when there is none.
QString DefaultPrinterName();

// A document on the named installed printer, or in the PDF file when pdfPath
// is not empty. Check ready() before drawing.
std::unique_ptr<PrinterSurface> OpenPrinter(const QString& device, const QString& pdfPath);

class PrinterSeam : public NestingSeam<PrinterSeam> {
  public:
    explicit PrinterSeam(QStringList printers = {}, QString defaultPrinter = {},
                         QString printerPdf = {})
        : printers_(std::move(printers)),
          defaultPrinter_(std::move(defaultPrinter)),
          printerPdf_(std::move(printerPdf)) {}

    const QStringList& printers() const { return printers_; }
    const QString& defaultPrinter() const { return defaultPrinter_; }
    // Where a job for an installed printer is written.
    const QString& printerPdf() const { return printerPdf_; }
    // The device of every job opened, or the PDF file's path for a file job.
    const std::vector<QString>& jobs() const { return jobs_; }
    void recordJob(const QString& target) {
        jobs_.push_back(target);
        pages_.clear();
    }
    // What was drawn on each page of the last job opened.
    const std::vector<PrintedPage>& pages() const { return pages_; }
    std::vector<PrintedPage>* pagesOfNewJob() { return &pages_; }

  private:
    QStringList printers_;
    QString defaultPrinter_;
    QString printerPdf_;
    std::vector<QString> jobs_;
    std::vector<PrintedPage> pages_;
};

}  // namespace ketta
