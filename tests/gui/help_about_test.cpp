// Ketta > Help and Ketta > About from the main window's menu.
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "help/about_window.h"
#include "help/help_commands.h"
#include "help/help_window.h"
#include "main_window_fixture.h"
#include "widgets/box_control.h"
#include "widgets/labelx.h"
#include "widgets/web_browser.h"

namespace ketta {
namespace {

class HelpAboutTest : public testing::Form1Test {
  protected:
    void SetUp() override {
        writePuzzles("puzzles.txt", testing::FivePuzzles());
        writeCfg(file("puzzles.txt"), 1);
    }
    void withPage() { std::filesystem::copy_file(KETTA_DATA_DIR "/ketta.htm", file("ketta.htm")); }
    AboutForm& about() { return w().help().aboutWindow(); }
    template <typename Widget = QWidget>
    Widget* aboutPart(const QString& name) {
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
    EXPECT_TRUE(page.contains("Miltiple Puzzles"));
    EXPECT_EQ(boxes.count(), 0);
    // The view keeps filling the window.
    help->resize(600, 500);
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

TEST_F(HelpAboutTest, ClosedHelpWindowIsMadeAgain) {
    withPage();
    start();
    w().menuAction("mnuhelp")->trigger();
    w().help().helpWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    const QStringList lines = AboutForm::noticeText().split("\r\n");
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[9].startsWith("20,000 puzzles available at "));
    const auto& colours = w().settings().SchemeColors;
    EXPECT_EQ(aboutPart<BoxControl>("aboutok")->BackColor(), colours[5]);
    EXPECT_EQ(aboutPart<Labelx>("Label1")->BackColor(), colours[5]);
    EXPECT_EQ(fromQColor(about().palette().color(QPalette::Window)), colours[2]);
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
    press(notice->viewport(), {5, 5});
    EXPECT_FALSE(about().isVisible());
}

}  // namespace
}  // namespace ketta
