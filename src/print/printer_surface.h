// The printer as a drawing surface: a print job on an installed printer or a
// PDF file, measured in twips from the top-left corner of the page's printable
// area at the printer's own resolution, with a new page and an end of the
// document. The page's size is the paper's, and the paper is never cleared.
#pragma once

#include <QPrinter>
#include <memory>

#include "board/painter_surface.h"

namespace ketta {

class PrinterSurface : public PainterSurface {
  public:
    // Starts the document at once, so a printer or file that cannot take it
    // shows before anything is drawn.
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    ~PrinterSurface() override;

    // False when the document could not be started.
    bool ready() const { return ready_; }

    void setSize(double width, double height) override;
    double width() const override;
    double height() const override;

    void newPage();
    // Sends the document to the printer, or finishes the file.
    void endDocument();

  protected:
    QPaintDevice* device() override { return printer_.get(); }
    void clearSurface() override {}

  private:
    std::unique_ptr<QPrinter> printer_;
    bool ready_ = false;
    // A painter begun after the end would start the document over.
    bool ended_ = false;
};

}  // namespace ketta
