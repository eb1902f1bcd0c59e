/*
 * Lists the printers and opens documents on them, asking the seam in force first and the system
 * otherwise. PDF files and jobs under a seam share one page setup, so both give the same layout.
 */
#include "print/printers.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinterInfo>

#include "widgets/product.h"

namespace ketta {

namespace {

// A PDF page is laid out like a paper page: the resolution of a common laser
// printer and its quarter inch that cannot be printed on.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    // PrinterSurface takes its scale from this when it is constructed: 1440 / 600 gives 2.4 twips
    // per device pixel.
    printer->setResolution(600);
    printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    return printer;
}

}  // namespace

QStringList InstalledPrinters() {
    if (PrinterSeam* seam = PrinterSeam::active()) return seam->printers();
    return QPrinterInfo::availablePrinterNames();
}

QString DefaultPrinterName() {
    if (PrinterSeam* seam = PrinterSeam::active()) return seam->defaultPrinter();
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<PrinterSurface> OpenPrinter(const QString& device, const QString& pdfPath) {
    if (PrinterSeam* seam = PrinterSeam::active()) {
        seam->recordJob(pdfPath.isEmpty() ? device : pdfPath);
        return std::make_unique<PrinterSurface>(
            pdfPrinter(pdfPath.isEmpty() ? seam->printerPdf() : pdfPath));
    }
    // A PDF path takes precedence, and the device name is then not looked at.
    if (!pdfPath.isEmpty()) return std::make_unique<PrinterSurface>(pdfPrinter(pdfPath));
    auto printer =
        std::make_unique<QPrinter>(QPrinterInfo::printerInfo(device), QPrinter::HighResolution);
    // The name has to be set here, because constructing the PrinterSurface already starts the
    // document.
    printer->setDocName(ProductName);
    return std::make_unique<PrinterSurface>(std::move(printer));
}

}  // namespace ketta
