#include "print/printers.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinterInfo>

#include "widgets/product.h"

namespace ketta {

namespace {

// A PDF page is laid out like a paper page: the resolution of a common laser
// printer and its quarter inch that cannot be printed on. Without a path the
// printer only lays pages out (an empty name would make it a real printer).
std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    if (!path.isEmpty()) printer->setOutputFileName(path);
    printer->setResolution(600);
    printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    return printer;
}

// A PDF file is laid out as the printer above would lay it out.
std::unique_ptr<PrinterSurface> pdfFile(const QString& path) {
    const auto like = pdfPrinter(QString());
    return std::make_unique<PrinterSurface>(path, like->pageLayout(), like->resolution());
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
    PrinterSeam* seam = PrinterSeam::active();
    if (seam == nullptr) {
        if (!pdfPath.isEmpty()) return pdfFile(pdfPath);
        auto printer =
            std::make_unique<QPrinter>(QPrinterInfo::printerInfo(device), QPrinter::HighResolution);
        printer->setDocName(ProductName);
        return std::make_unique<PrinterSurface>(std::move(printer));
    }
    seam->recordJob(pdfPath.isEmpty() ? device : pdfPath);
    auto surface = pdfPath.isEmpty()
                       ? std::make_unique<PrinterSurface>(pdfPrinter(seam->printerPdf()))
                       : pdfFile(pdfPath);
    surface->recordPagesIn(seam->pagesOfNewJob());
    return surface;
}

}  // namespace ketta
