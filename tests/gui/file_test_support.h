// What the tests of the file and create commands share: a main window whose
// current folder is a work folder of the test's own (where kettatemp.tmp and
// temp.txt go), and the lines of a written file.
#pragma once

#include <QDir>
#include <sstream>

#include "main_window_fixture.h"

namespace ketta::testing {

// Lines of a file split at CR LF; a line ended by a bare LF stays whole, so a
// wrong line end shows up as a wrong line.
inline std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    const std::string text = readFile(path);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start) + "<no line end>");
    return lines;
}

class WorkFolderTest : public Form1Test {
  protected:
    WorkFolderTest() : previous_(QDir::currentPath()), work(folder + "work/") {
        std::filesystem::create_directories(work);
        QDir::setCurrent(QString::fromStdString(work));
    }
    ~WorkFolderTest() override { QDir::setCurrent(previous_); }

    QString status() { return child<QLabel>("pb")->text(); }
    void trigger(const char* item) { w().menuAction(item)->trigger(); }

  private:
    QString previous_;

  protected:
    std::string work;  // the current folder while the test runs
};

}  // namespace ketta::testing
