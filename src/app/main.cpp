/*
 * Starts the program. Requests for help or the version, and wrong options, are answered on the
 * console with exit code 0 or 2 before any window exists. Otherwise the folders are resolved and
 * prepared, the main window receives them with the start file, and the event loop's result becomes
 * the exit code.
 */
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/program_folders.h"
#include "help/program_icon.h"

int main(int argc, char** argv) {
    // Read before the window system is: every answer here (help, version, a
    // wrong option) needs no display.
    QStringList raw;
    for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    const ketta::CommandLine line = ketta::ParseCommandLine(raw);
    if (line.help) {
        std::fputs(qPrintable(ketta::CommandLineHelp()), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("kettavolo %s\n", KETTA_VERSION);
        return 0;
    }
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "kettavolo: %s\n%s", qPrintable(line.error),
                     qPrintable(ketta::CommandLineHelp()));
        return 2;
    }
    // Taken before the folders are prepared: that may change the current directory.
    const QString startFile =
        line.file.isEmpty() ? QString() : QFileInfo(line.file).absoluteFilePath();

    QApplication app(argc, argv);
    QApplication::setApplicationName("kettavolo");
    QApplication::setApplicationVersion(KETTA_VERSION);
    ketta::SetProgramIdentity();
    // applicationDirPath() needs the QApplication made above, so the folders cannot be resolved
    // sooner.
    const ketta::ProgramFolders folders =
        ketta::ResolveProgramFolders(QCoreApplication::applicationDirPath());
    QString error;
    // A failure is reported on stderr but does not end the program: the window is still built with
    // these folders.
    if (!ketta::PrepareProgramFolders(folders, error))
        std::fprintf(stderr, "kettavolo: %s\n", qPrintable(error));
    ketta::Form1 window(folders.appFolder.toStdString());
    window.state().ConfigFolder = folders.configFolder.toStdString();
    window.startUp(startFile.toStdString(), line.number);
    window.show();
    return app.exec();
}
