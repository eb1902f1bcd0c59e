/*
 * Checks the file chooser from its text helpers up to Qt's own dialog. The helpers for filter,
 * start folder and mode are called directly. GetFileName is then run in two ways: against a seam
 * that records the request and answers without a window, and through chooseWith, which lets the
 * real dialog open and works it from a timer. The current directory belongs to the whole process,
 * so the tests that open dialogs hold a guard that puts it back. The last test treats the control
 * as a button and checks which signals it sends on for mouse and key events.
 */
#include "widgets/file_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/temp_dir.h"
#include "widgets/box_control.h"
#include "widgets/file_dialog_seam.h"

namespace ketta {
namespace {

using testing::TempDir;

// The user sees the patterns joined by semicolons, but Qt reads them from the last parentheses and
// wants spaces there, so the Qt form carries both. Empty patterns turn into *, which shows all
// files.
TEST(FileDialogTextTest, FilterShowsNameAndPatterns) {
    EXPECT_EQ(FileFilterText("Kettavolo Files", "*.qzl;*.txt"), "Kettavolo Files (*.qzl;*.txt)");
    EXPECT_EQ(QtFileFilter("Kettavolo Files", "*.qzl;*.txt"),
              "Kettavolo Files (*.qzl;*.txt) (*.qzl *.txt)");
    EXPECT_EQ(QtFileFilter("", ""), " () (*)");
}

// A separator is added only where none is there, so an empty folder becomes the root.
TEST(FileDialogTextTest, StartFolderEndsInASeparator) {
    EXPECT_EQ(StartFolderFor("/home/me/puzzles"), "/home/me/puzzles/");
    EXPECT_EQ(StartFolderFor("/home/me/puzzles/"), "/home/me/puzzles/");
    EXPECT_EQ(StartFolderFor(""), "/");
}

// The whole word has to match: saves does not, and whatever is not save opens.
TEST(FileDialogTextTest, OnlySaveInAnyCaseSaves) {
    for (const char* mode : {"SAVE", "save", "Save"}) EXPECT_TRUE(IsSaveMode(mode)) << mode;
    for (const char* mode : {"OPEN", "Open", "x", "", "saves"})
        EXPECT_FALSE(IsSaveMode(mode)) << mode;
}

// Remembers the directory at construction, so it must be created before anything changes it. The
// tests declare it after their TempDir, so it is destroyed first and the process has left the
// folder before that goes.
struct CurrentDirGuard {
    QString saved = QDir::currentPath();
    ~CurrentDirGuard() { QDir::setCurrent(saved); }
};

TEST(FileDialogSeamTest, RecordsTheRequestAndRestoresTheCurrentDirectory) {
    TempDir dir;
    CurrentDirGuard guard;
    const QString before = QDir::currentPath();
    FNDialog gf1;
    EXPECT_EQ(gf1.title().toString(), "0");  // the design's number 0, shown as text
    gf1.setTitle(QStringLiteral("Kettavolo"));
    gf1.setFileTypes("*.ktv;*.txt;*.dat");
    gf1.setFileTypesName("Kettavolo Files");
    gf1.setDefaultDir("/opt/ketta");
    // The chooser wanders off, as a real dialog may.
    const QString elsewhere = QString::fromStdString(dir.path().string());
    FileDialogSeam seam([&](const FileDialogRequest&) {
        QDir::setCurrent(elsewhere);
        return QStringLiteral("/opt/ketta/set.txt");
    });
    // Queued answers are used before the callback, so Open gets the empty name and only the second
    // call reaches the callback that changes the directory.
    seam.queue("");  // the first dialog is cancelled
    EXPECT_EQ(gf1.GetFileName("Open"), "");
    EXPECT_EQ(gf1.GetFileName("save"), "/opt/ketta/set.txt");
    // The callback left the process in another folder, so GetFileName itself must have put the
    // directory back.
    EXPECT_EQ(QDir::currentPath(), before);
    ASSERT_EQ(seam.count(), 2);
    EXPECT_FALSE(seam.requests()[0].save);
    EXPECT_TRUE(seam.last().save);
    EXPECT_EQ(seam.last().title, "Kettavolo");
    EXPECT_EQ(seam.last().filter, "Kettavolo Files (*.ktv;*.txt;*.dat)");
    EXPECT_EQ(seam.last().startDir, "/opt/ketta/");
}

// Runs GetFileName with Qt's own dialog; act gets the dialog once it is up.
QString chooseWith(FNDialog& control, const QString& mode, std::function<void(QFileDialog&)> act) {
    // GetFileName blocks until the dialog closes, so the action is queued beforehand and runs
    // inside the dialog's own event loop. The captured references stay valid because this function
    // is still waiting then.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) dialog = QApplication::activeWindow()->findChild<QFileDialog*>();
        // A failure here leaves only the lambda, not the test; a dialog still open is then closed
        // by the guard timer.
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    // After ten seconds a dialog that nobody closed is shut, so the test fails instead of hanging.
    // The timer fires once, so it is still active below only if it was not needed.
    guard.start(10000);
    const QString chosen = control.GetFileName(mode);
    EXPECT_TRUE(guard.isActive()) << "the dialog had to be closed by the guard";
    return chosen;
}

TEST(FileDialogRealTest, ShowsTheFilterAndFolderAndReturnsTheFullPath) {
    TempDir dir;
    CurrentDirGuard guard;
    // A folder deep enough that the whole path passes 254 characters.
    QString folder = QString::fromStdString(dir.path().string());
    // Four folders of 60 letters and a slash make 244 characters, and the slash and file name add
    // 12, so the path passes 254 even before the temporary folder is counted.
    for (int i = 0; i < 4; ++i) folder += "/" + QString(60, QChar('a' + i));
    ASSERT_TRUE(QDir().mkpath(folder));
    FNDialog gf1;
    gf1.setTitle(QStringLiteral("Open puzzles"));
    gf1.setFileTypes("*.qzl;*.txt");
    gf1.setFileTypesName("Kettavolo Files");
    gf1.setDefaultDir(folder);
    const QString longName = "new set.txt";
    const QString chosen = chooseWith(gf1, "OPEN", [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open puzzles");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder).canonicalPath());
        // This is the object name inside Qt's widget dialog; a native dialog has no such child.
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 1);
        EXPECT_EQ(types->itemText(0), "Kettavolo Files (*.qzl;*.txt)");
        dialog.selectFile(longName);
        // accept() is protected in QFileDialog but public in QDialog. The call through the base is
        // virtual, so QFileDialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();  // as the dialog's own button does
    });
    EXPECT_EQ(QDir(QFileInfo(chosen).path()).canonicalPath(), QDir(folder).canonicalPath());
    EXPECT_EQ(QFileInfo(chosen).fileName(), longName);
    EXPECT_GT(chosen.size(), 254);
}

TEST(FileDialogRealTest, CancelGivesEmptyAndSaveAsksNothing) {
    TempDir dir;
    CurrentDirGuard guard;
    const QString before = QDir::currentPath();
    FNDialog gf1;
    gf1.setDefaultDir(QString::fromStdString(dir.path().string()));
    EXPECT_EQ(chooseWith(gf1, "Save",
                         [](QFileDialog& dialog) {
                             EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
                             // Qt's overwrite question is turned off because the export command
                             // asks its own.
                             EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
                             dialog.reject();
                         }),
              "");
    EXPECT_EQ(QDir::currentPath(), before);
}

// Events go to the inner button, while the signals are expected from the control around it.
TEST(FNDialogTest, IsAButtonThatPassesItsEventsOn) {
    QWidget host;
    FNDialog gf1(&host);
    gf1.resize(30, 20);
    host.show();
    QAbstractButton* button = gf1.innerButton();
    EXPECT_EQ(gf1.caption(), "...");
    EXPECT_EQ(button->geometry(), QRect(0, 0, 30, 20));

    int changed = 0;
    QObject::connect(&gf1, &FNDialog::designChanged, [&] { ++changed; });
    gf1.setCaption("Browse");
    EXPECT_EQ(button->text(), "Browse");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(gf1.property("Caption").toString(), "Browse");

    std::vector<std::vector<double>> downs, ups;
    QObject::connect(&gf1, &FNDialog::MouseDown, [&](int b, int s, double x, double y) {
        downs.push_back({double(b), double(s), x, y});
    });
    QObject::connect(&gf1, &FNDialog::MouseUp, [&](int b, int s, double x, double y) {
        ups.push_back({double(b), double(s), x, y});
    });
    std::vector<int> keyDowns, keyPresses;
    QObject::connect(&gf1, &FNDialog::KeyDown, [&](int code, int) { keyDowns.push_back(code); });
    QObject::connect(&gf1, &FNDialog::KeyPress, [&](int ch) { keyPresses.push_back(ch); });

    // At 15 twips to the pixel, 4 and 6 pixels become the 60 and 90 expected below.
    const QPointF at(4, 6);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(button, &release);
    EXPECT_EQ(downs.size(), 1u);
    // Right button (2), Shift (1), the position in twips.
    EXPECT_EQ(ups, (std::vector<std::vector<double>>{{2, 1, 60, 90}}));

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(button, &key);
    // KeyDown carries the key code, 65 for the A key, and KeyPress the character, 97 for a small
    // a.
    EXPECT_EQ(keyDowns, std::vector<int>{65});
    EXPECT_EQ(keyPresses, std::vector<int>{97});

    int clicks = 0;
    QObject::connect(&gf1, &FNDialog::Click, [&] { ++clicks; });
    button->click();
    EXPECT_EQ(clicks, 1);
    // The mouse clicks it once, and Space once more.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
    EXPECT_EQ(clicks, 2);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace ketta
