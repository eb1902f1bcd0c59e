// A main window whose printers are a test's own (none installed unless the
// test names some, every job written to a PDF file in the test's folder), and
// what it takes to read a printed PDF back, to drive Form5 while it is shown
// modally and to make the disk refuse the rest of a file.
#pragma once

#include <sys/resource.h>

#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "main_window_fixture.h"
#include "print/print_commands.h"
#include "print/print_dialog.h"
#include "print/printers.h"
#include "widgets/file_dialog_seam.h"

namespace ketta::testing {

// The pages of a PDF file, counted in its page objects; -1 without a file.
inline int PdfPageCount(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex page("/Type\\s*/Page(?![s])");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), page),
                                          std::sregex_iterator()));
}

// The names of the files in a folder.
inline std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// While it lives, no file of this process grows beyond the given number of
// bytes: a write past it fails as it would on a full disk, for an ordinary
// user and for root alike, without a real disk to fill.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Otherwise the signal of a write past the limit ends the process.
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

class PrintTest : public Form1Test {
  protected:
    // Installs these printers (the first one the default) before the window
    // starts; jobs for them go to printer.pdf.
    void installPrinters(const QStringList& names) {
        printers.reset();  // seams nest: the old one must go first
        printers = std::make_unique<PrinterSeam>(names, names.value(0),
                                                 QString::fromStdString(file("printer.pdf")));
    }
    PrintCommands& printing() { return w().printing(); }
    Form5& form5() { return printing().form5(); }
    template <typename Widget>
    Widget* dialogChild(const QString& name) {
        auto* found = form5().findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Runs "Puzzles from File" with steps acting on the shown dialog; when
    // the steps leave it open, it is left through "Exit".
    void printFromFile(std::function<void(Form5&)> steps) {
        QTimer::singleShot(0, &w(), [this, steps] {
            Form5& dialog = form5();
            dialogShown = dialog.isVisible();
            steps(dialog);
            if (dialog.isVisible()) {
                leftOpen = true;
                clickButton(dialog.findChild<QWidget*>("command2"));
            }
        });
        printing().printFromFile();
        // A refused command never shows the dialog: the steps still run
        // here, inside the test.
        QCoreApplication::processEvents();
    }
    // The range and file typed into the dialog, then "Print" pressed.
    void printRange(const std::string& path, const QString& from, const QString& to) {
        printFromFile([&](Form5& dialog) {
            dialog.findChild<QLineEdit*>("FileNow")->setText(QString::fromStdString(path));
            dialog.findChild<QLineEdit*>("Text1")->setText(from);
            dialog.findChild<QLineEdit*>("Text2")->setText(to);
            clickButton(dialog.findChild<QWidget*>("Command1"));
        });
    }
    static void clickButton(QWidget* button) {
        const QPointF middle = QRectF(button->rect()).center();
        press(button, middle);
        release(button, middle);
    }

    std::unique_ptr<PrinterSeam> printers = std::make_unique<PrinterSeam>();
    bool dialogShown = false;
    bool leftOpen = false;
};

// Puzzle 1 of set.txt on the board with a link of the player's; a file of
// five puzzles to print from.
class PrintFileTest : public PrintTest {
  protected:
    void SetUp() override {
        startWith({PlayPuzzle, PlainPuzzle(7, 7)}, 1);
        link(2, 2, 2, 5);
        ASSERT_EQ(userLinks(2, 2, 2, 5), 1);
        writePuzzles("five.txt", FivePuzzles());
        boxes.clear();
    }
    std::string five() const { return file("five.txt"); }
    QString pdf() const { return QString::fromStdString(file("range.pdf")); }
};

}  // namespace ketta::testing
