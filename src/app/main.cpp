#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/program_folders.h"

int main(int argc, char** argv) {
    // --help and --version answer without a display, so they are looked at
    // before the window system is.
    QStringList raw;
    for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    const ketta::CommandLine early = ketta::ParseCommandLine(raw);
    if (early.help) {
        std::fputs(qPrintable(ketta::CommandLineHelp()), stdout);
        return 0;
    }
    if (early.version) {
        std::printf("kettavolo %s\n", KETTA_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("kettavolo");
    QApplication::setApplicationVersion(KETTA_VERSION);
    // Now without the options Qt took for itself (-platform, -style ...).
    const ketta::CommandLine line = ketta::ParseCommandLine(QApplication::arguments().mid(1));
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "kettavolo: %s\n%s", qPrintable(line.error),
                     qPrintable(ketta::CommandLineHelp()));
        return 2;
    }
    // Taken before the folders are prepared: that may change the current directory.
    const QString startFile =
        line.file.isEmpty() ? QString() : QFileInfo(line.file).absoluteFilePath();

    const ketta::ProgramFolders folders =
        ketta::ResolveProgramFolders(QCoreApplication::applicationDirPath());
    QString error;
    if (!ketta::PrepareProgramFolders(folders, error))
        std::fprintf(stderr, "kettavolo: %s\n", qPrintable(error));
    ketta::Form1 window(folders.appFolder.toStdString());
    window.state().ConfigFolder = folders.configFolder.toStdString();
    window.startUp(startFile.toStdString(), line.number);
    window.show();
    return app.exec();
}
