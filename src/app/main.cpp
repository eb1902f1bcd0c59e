#include <QApplication>

#include "app/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith('/')) folder += '/';
    ketta::Form1 window(folder.toStdString());
    window.startUp();
    window.show();
    return app.exec();
}
