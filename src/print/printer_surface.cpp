#include "print/printer_surface.h"

#include <QFileInfo>
#include <QPdfWriter>

namespace ketta {

namespace {

// Judged by the permission bits as well as by what the system allows, so
// that a user who may write anything still keeps a file marked read-only.
bool mayReplace(const QString& path) {
    const QFileInfo info(path);
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.exists() || (info.isWritable() && (info.permissions() & anyWrite));
}

}  // namespace

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer)
    : PainterSurface(1440.0 / printer->resolution()), printer_(printer.get()) {
    device_ = std::move(printer);
    ready_ = painter() != nullptr;
}

PrinterSurface::PrinterSurface(const QString& path, const QPageLayout& layout, int resolution)
    : PainterSurface(1440.0 / resolution), pdfPath_(path), resolution_(resolution) {
    if (!mayReplace(path)) return;
    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly)) return;
    auto writer = std::make_unique<QPdfWriter>(file_.get());
    writer->setResolution(resolution);
    writer->setPageLayout(layout);
    device_ = std::move(writer);
    ready_ = painter() != nullptr;
}

PrinterSurface::~PrinterSurface() {
    // The painter works on the device, which goes before the base class.
    // An unfinished file's temporary goes with file_.
    endPainting();
}

QRectF PrinterSurface::printableArea() const {
    if (printer_ != nullptr) return printer_->pageRect(QPrinter::DevicePixel);
    if (!device_) return {};
    return device_->pageLayout().paintRectPixels(resolution_);
}

void PrinterSurface::setSize(double /*width*/, double /*height*/) {
    // The page is as large as the paper.
}

double PrinterSurface::width() const {
    return printableArea().width() * twipsPerDevicePixel();
}

double PrinterSurface::height() const {
    return printableArea().height() * twipsPerDevicePixel();
}

void PrinterSurface::recordPagesIn(std::vector<PrintedPage>* pages) {
    pages_ = pages;
    if (pages_ != nullptr) pages_->emplace_back();
}

void PrinterSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    PainterSurface::line(x1, y1, x2, y2, colour);
    if (pages_ != nullptr) ++pages_->back().lines;
}

void PrinterSurface::drawText(double x, double y, const std::string& text) {
    PainterSurface::drawText(x, y, text);
    if (pages_ != nullptr) pages_->back().texts.push_back(text);
}

void PrinterSurface::newPage() {
    // A page can only be ended while the document is open.
    if (!ended_ && device_ && painter() != nullptr) device_->newPage();
    if (pages_ != nullptr) pages_->emplace_back();
}

bool PrinterSurface::endDocument() {
    if (ended_) return written_;
    ended_ = true;
    const bool painted = ready_ && endPainting();
    // A printer's job is the print system's from here on.
    written_ = printer_ != nullptr || finishFile(painted);
    return written_;
}

// The writer does not look at what its writes return, so the file is asked:
// a full disk shows in its error state once the last bytes are flushed.
bool PrinterSurface::finishFile(bool painted) {
    if (!file_) return false;
    if (!painted || !file_->flush() || file_->error() != QFileDevice::NoError) {
        // A cancelled file's commit removes the temporary file at once.
        file_->cancelWriting();
        file_->commit();
        return false;
    }
    return file_->commit();
}

}  // namespace ketta
