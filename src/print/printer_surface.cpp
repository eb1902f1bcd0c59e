#include "print/printer_surface.h"

namespace ketta {

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer)
    : PainterSurface(1440.0 / printer->resolution()), printer_(std::move(printer)) {
    ready_ = painter() != nullptr;
}

PrinterSurface::~PrinterSurface() {
    endDocument();
}

void PrinterSurface::setSize(double /*width*/, double /*height*/) {
    // The page is as large as the paper.
}

double PrinterSurface::width() const {
    return printer_->pageRect(QPrinter::DevicePixel).width() * twipsPerDevicePixel();
}

double PrinterSurface::height() const {
    return printer_->pageRect(QPrinter::DevicePixel).height() * twipsPerDevicePixel();
}

void PrinterSurface::newPage() {
    // A page can only be ended while the document is open.
    if (!ended_ && painter() != nullptr) printer_->newPage();
}

void PrinterSurface::endDocument() {
    ended_ = true;
    endPainting();
}

}  // namespace ketta
