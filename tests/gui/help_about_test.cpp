// Ketta > Help and Ketta > About from the main window's menu.
#include <QAccessible>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "commands/toolbar_icons.h"
#include "help/about_window.h"
#include "help/help_commands.h"
#include "help/help_window.h"
#include "help/program_icon.h"
#include "main_window_fixture.h"
#include "widgets/box_control.h"
#include "widgets/labelx.h"
#include "widgets/web_browser.h"

namespace ketta {
namespace {

// Opens the help and About windows through the main window's menu and checks what they show, how
// they close and which icon the program carries. SetUp writes a puzzle file and the configuration
// but makes no window, so a test first prepares its folder, with withPage() where the page
// matters, and then calls start(). The windows are reached through w().help(). A closed help
// window is deleted and made again, whereas a closed About window keeps its widgets and is shown
// again. Keys and presses go straight to the inner widgets.
class HelpAboutTest : public testing::Form1Test {
  protected:
    void SetUp() override {
        writePuzzles("puzzles.txt", testing::FivePuzzles());
        writeCfg(file("puzzles.txt"), 1);
    }
    // copy_file throws when the target already exists, so call this once for a test's folder.
    void withPage() { std::filesystem::copy_file(KETTA_DATA_DIR "/ketta.htm", file("ketta.htm")); }
    AboutForm& about() { return w().help().aboutWindow(); }
    template <typename Widget = QWidget>
    Widget* aboutPart(const QString& name) {
        // Both the object name and the widget type must match; a right name with another type also
        // gives null.
        auto* found = about().findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

TEST_F(HelpAboutTest, HelpShowsThePageBesideTheProgram) {
    withPage();
    start();
    w().menuAction("mnuhelp")->trigger();
    Form4* help = w().help().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Quenty Help");
    EXPECT_EQ(help->browser()->Url(),
              QUrl::fromLocalFile(QString::fromStdString(file("ketta.htm"))).toString());
    EXPECT_EQ(fromQColor(help->palette().color(QPalette::Window)), w().settings().SchemeColors[2]);
    const QString page = help->browser()->toPlainText();
    EXPECT_TRUE(page.contains("3-3-2 1s connect"));
    // The match is verbatim, spelling included, so an edit to these words in ketta.htm must be
    // made here too.
    EXPECT_TRUE(page.contains("Miltiple Puzzles"));
    EXPECT_EQ(boxes.count(), 0);
    // The view keeps filling the window.
    help->resize(600, 500);
    // The margins are in twips: at 15 twips a pixel, for example, 120 are 8 pixels and the width
    // is 592. The height also leaves out the browser's own top, so the gap below stays the same
    // wherever the browser starts.
    EXPECT_EQ(help->browser()->width(), 600 - twipsToPixels(120));
    EXPECT_EQ(help->browser()->height(), 500 - twipsToPixels(180) - help->browser()->y());
}

TEST_F(HelpAboutTest, HelpWithoutThePageStillOpensAndSaysNothing) {
    start();
    w().menuAction("mnuhelp")->trigger();
    ASSERT_NE(w().help().helpWindow(), nullptr);
    EXPECT_TRUE(w().help().helpWindow()->isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

// Escape from the page itself closes the window; a screen reader finds it as
// a window with its title.
TEST_F(HelpAboutTest, EscapeClosesTheHelpWindowWhichReadsAsAWindow) {
    withPage();
    start();
    w().menuAction("mnuhelp")->trigger();
    Form4* help = w().help().helpWindow();
    ASSERT_NE(help, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(help);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Window);
    EXPECT_EQ(face->text(QAccessible::Name), "Quenty Help");
    help->browser()->setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the browser and not to the window, because the browser has the focus when a player
    // reads the page and must not swallow the key.
    QCoreApplication::sendEvent(help->browser(), &escape);
    // Closing only posts the deletion, and no event loop runs here to carry it out. Without this
    // flush helpWindow() would still give the old window. Neither help nor face may be used
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w().help().helpWindow(), nullptr);
}

TEST_F(HelpAboutTest, ClosedHelpWindowIsMadeAgain) {
    withPage();
    start();
    w().menuAction("mnuhelp")->trigger();
    w().help().helpWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Null here proves that the window checked below is a new one and not the old one shown again.
    EXPECT_EQ(w().help().helpWindow(), nullptr);
    w().menuAction("mnuhelp")->trigger();
    ASSERT_NE(w().help().helpWindow(), nullptr);
    EXPECT_TRUE(w().help().helpWindow()->isVisible());
}

TEST_F(HelpAboutTest, AboutShowsVersionAndNoticeInTheSchemeColours) {
    start();
    w().menuAction("mnuabout")->trigger();
    EXPECT_TRUE(about().isVisible());
    EXPECT_EQ(about().windowTitle(), "About Kettavolo");
    EXPECT_EQ(about().windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(aboutPart<Labelx>("Label1")->text(), "Version 1.0");
    EXPECT_EQ(aboutPart<BoxControl>("aboutok")->text(), "OK");
    const QString notice = AboutForm::noticeText(w().state());
    const QStringList lines = notice.split("\r\n");
    // The checks below index fixed lines, so the count must stop the test first; a line added to
    // the notice shifts them.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "Kettavolo " KETTA_VERSION ", the bridges logic puzzle");
    EXPECT_TRUE(lines[2].contains("MIT licence")) << lines[2].toStdString();
    // The files of this run, and no address that leads nowhere.
    EXPECT_EQ(lines[4], "Puzzles: " + QString::fromStdString(file("puzzles.txt")));
    EXPECT_EQ(lines[6], "Options: " + QString::fromStdString(file("ketta.cfg")));
    EXPECT_FALSE(notice.contains("http")) << notice.toStdString();
    EXPECT_FALSE(notice.contains("@")) << notice.toStdString();
    // The text widget gives its line ends back as a bare LF, so CR LF is folded in a copy before
    // comparing.
    EXPECT_EQ(aboutPart<QPlainTextEdit>("AboutText")->toPlainText(),
              QString(notice).replace("\r\n", "\n"));
    const auto& colours = w().settings().SchemeColors;
    EXPECT_EQ(aboutPart<BoxControl>("aboutok")->BackColor(), colours[5]);
    EXPECT_EQ(aboutPart<Labelx>("Label1")->BackColor(), colours[5]);
    EXPECT_EQ(fromQColor(about().palette().color(QPalette::Window)), colours[2]);
}

// The mean difference of colour levels between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return total / (4.0 * x.width() * x.height());
}

// The picture is the icon the desktop shows for the program, at the size the
// window gives it, and not a toolbar button's picture. Scaled from another of
// the icon's sizes it differs a little along its edges; another picture
// differs all over.
TEST_F(HelpAboutTest, AboutShowsTheProgramsIcon) {
    start();
    w().menuAction("mnuabout")->trigger();
    auto* image = aboutPart<QLabel>("Image1");
    const QImage shown = image->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), image->size());
    const QImage icon = QImage(KETTA_SOURCE_DIR "/packaging/icons/kettavolo-256.png")
                            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A missing icon file loads as a null image, and scaling keeps it null, so it is caught here.
    ASSERT_FALSE(icon.isNull());
    // An icon may give a smaller pixmap than asked for, so it is scaled again to the size
    // meanDifference needs.
    const QImage tick = toolbarIcon("verify").pixmap(shown.size()).toImage().scaled(shown.size());
    EXPECT_LT(meanDifference(shown, icon), 15.0);
    EXPECT_GT(meanDifference(shown, tick), 60.0);
}

TEST_F(HelpAboutTest, EscapeClosesAboutAndTypesNothing) {
    start();
    w().menuAction("mnuabout")->trigger();
    auto* notice = aboutPart<QPlainTextEdit>("AboutText");
    const QString before = notice->toPlainText();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(notice, &escape);
    EXPECT_FALSE(about().isVisible());
    EXPECT_EQ(notice->toPlainText(), before);
}

TEST_F(HelpAboutTest, OkOrAPressInTheNoticeClosesAbout) {
    start();
    w().menuAction("mnuabout")->trigger();
    QWidget* ok = aboutPart("aboutok");
    press(ok, {5, 5});
    release(ok, {5, 5});
    EXPECT_FALSE(about().isVisible());
    w().menuAction("mnuabout")->trigger();
    ASSERT_TRUE(about().isVisible());
    auto* notice = aboutPart<QPlainTextEdit>("AboutText");
    // A scroll area gets its mouse events through its viewport. The press alone closes the window,
    // while the OK button above gets a release too.
    press(notice->viewport(), {5, 5});
    EXPECT_FALSE(about().isVisible());
}

// The desktop shows the program's own icon: on its windows, and, through the
// desktop entry named here, in docks and on Wayland.
TEST_F(HelpAboutTest, TheProgramCarriesItsIconAndDesktopEntryName) {
    // Both values belong to the whole process, so they are kept and put back for later tests. Use
    // only EXPECT until then, as a failed ASSERT would return before the restore.
    const QString keptName = QGuiApplication::desktopFileName();
    const QIcon keptIcon = QGuiApplication::windowIcon();
    SetProgramIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), DesktopFileName);
    EXPECT_TRUE(std::filesystem::exists(std::string(KETTA_SOURCE_DIR "/packaging/") +
                                        DesktopFileName + ".desktop.in"))
        << "the name of the entry the package installs";
    QGuiApplication::setDesktopFileName(keptName);
    // Restored before start(), so the window's icon below cannot be one left by the direct call
    // above.
    QGuiApplication::setWindowIcon(keptIcon);
    start();
    const QIcon icon = w().windowIcon();
    ASSERT_FALSE(icon.isNull());
    // QIcon does not enlarge plain pictures, so a missing large size shows up as a smaller pixmap.
    // Sizes are compared without the screen's scale: 64 pixels at scale 2 count as 32.
    for (int side : {32, 48, 64, 128})
        EXPECT_EQ(icon.pixmap(side, side).deviceIndependentSize().toSize(), QSize(side, side))
            << side;
}

}  // namespace
}  // namespace ketta
