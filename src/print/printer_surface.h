// The printer as a drawing surface: a print job on an installed printer or a
// PDF file, measured in twips from the top-left corner of the page's printable
// area at the printer's own resolution, with a new page and an end of the
// document. The page's size is the paper's, and the paper is never cleared.
// A PDF file is written under a temporary name beside it and takes its place
// only once the whole document is on the disk, so a job that fails half way
// leaves a file of that name as it was.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QSaveFile>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "board/painter_surface.h"

class QPdfWriter;

namespace ketta {

// What was drawn on one page, enough to tell pages apart: the texts in the
// order printed, and the lines, which on a printed puzzle are its links (the
// grid and the nodes are boxes and circles).
struct PrintedPage {
    std::vector<std::string> texts;
    int lines = 0;
};

class PrinterSurface : public PainterSurface {
  public:
    // Starts the document at once, so a printer or file that cannot take it
    // shows before anything is drawn.
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    // A PDF file at path, its pages laid out as given at that resolution in
    // dots per inch. A read-only file at path is refused.
    PrinterSurface(const QString& path, const QPageLayout& layout, int resolution);
    // A PDF file whose document was not ended is dropped, the old file kept.
    ~PrinterSurface() override;

    // False when the document could not be started.
    bool ready() const { return ready_; }
    // The PDF file's path, or "" for a printer.
    const QString& pdfPath() const { return pdfPath_; }

    void setSize(double width, double height) override;
    double width() const override;
    double height() const override;

    // From now on each page's texts and lines are also written into pages,
    // which must outlive the document; the current page is the first.
    void recordPagesIn(std::vector<PrintedPage>* pages);

    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void newPage();
    // Sends the document to the printer, or finishes the file and puts it in
    // place. False when the file could not be written whole: the old file,
    // if any, is then as it was and no temporary file is left.
    bool endDocument();

  protected:
    QPaintDevice* device() override { return device_.get(); }
    void clearSurface() override {}
    void drawText(double x, double y, const std::string& text) override;

  private:
    QRectF printableArea() const;
    bool finishFile(bool painted);

    QString pdfPath_;
    // The PDF file's pages until they are all written; declared before the
    // writer, which writes into it, so it goes last.
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPagedPaintDevice> device_;
    QPrinter* printer_ = nullptr;  // device_ when it is a printer
    int resolution_ = 0;           // a PDF file's
    std::vector<PrintedPage>* pages_ = nullptr;
    bool ready_ = false;
    // A painter begun after the end would start the document over.
    bool ended_ = false;
    bool written_ = false;
};

}  // namespace ketta
