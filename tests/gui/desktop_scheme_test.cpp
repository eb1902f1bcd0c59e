// The scheme "system": the desktop's own colours, made at run time in the
// shape of a block of "all.col". Offered last in the scheme list, read and
// applied as any other, previewed by the options window; a dark desktop gives
// a dark board whose numbers still stand out.
#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <fstream>

#include "main_window_fixture.h"
#include "settings/colour_picker.h"
#include "settings/colour_scheme.h"
#include "settings/options_commands.h"
#include "settings/options_window.h"
#include "widgets/readable_ink.h"

namespace ketta::testing {
namespace {

// A desktop palette for the length of a test.
class DesktopPalette {
  public:
    explicit DesktopPalette(const QPalette& palette) : kept_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(kept_); }

  private:
    QPalette kept_;
};

QPalette darkDesktop() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 42, 46));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 62, 66));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::Highlight, QColor(50, 100, 200));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    dark.setColor(QPalette::Mid, QColor(90, 90, 90));
    return dark;
}

int grey(Colour c) {
    return (RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114) / 1000;
}

class DesktopSchemeTest : public Form1Test {
  protected:
    DesktopSchemeTest() : desktop(darkDesktop()) {}
    void startOnDesktopScheme() {
        writePuzzles("set.txt", FivePuzzles());
        writeCfg(file("set.txt"), 1);
        std::string cfg = readFile(file("ketta.cfg"));
        cfg.replace(0, std::string("xp.col").size(), "system.col");
        writeFile(file("ketta.cfg"), cfg);
        start();
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    DesktopPalette desktop;
};

TEST_F(DesktopSchemeTest, IsOfferedLastAndOnce) {
    startOnDesktopScheme();
    const auto& names = w().settings().SchemeNames;
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "system");
    EXPECT_EQ(std::count(names.begin(), names.end(), "system"), 1);
    EXPECT_NE(std::find(names.begin(), names.end(), "xp"), names.end()) << "the file's own";
}

TEST_F(DesktopSchemeTest, ADarkDesktopGivesADarkBoardWithReadableNumbers) {
    startOnDesktopScheme();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().message.toStdString();
    const Settings& s = w().settings();
    EXPECT_EQ(s.SchemeFile, "system.col");
    EXPECT_EQ(s.SchemeColors[2], Rgb(40, 42, 46));
    EXPECT_EQ(s.SchemeColors[4], Rgb(60, 62, 66));
    EXPECT_EQ(s.SchemeColors[3], Rgb(72, 74, 78));  // slot 2 lightened, as for every scheme
    // Numbers against their nodes, and nodes and links against the board.
    EXPECT_GE(std::abs(grey(s.NumberColor) - grey(s.NodeFillColor)), 100);
    EXPECT_GE(std::abs(grey(s.UserLinkColor) - grey(s.SchemeColors[2])), 100);
    EXPECT_GE(std::abs(grey(s.GuideColor) - grey(s.SchemeColors[2])), 40);
    // The window's captions take light ink on the dark background.
    EXPECT_EQ(fromQColor(child("pb")->palette().color(QPalette::WindowText)),
              ReadableInk(Rgb(40, 42, 46)));
}

TEST_F(DesktopSchemeTest, ABlockOfThatNameInTheFileWins) {
    std::ofstream(file("all.col"), std::ios::app)
        << "system.col\r\n1;1;1\r\n2;2;2\r\n9;99;199\r\n0;0;0\r\n5;5;5\r\n0;0;0\r\n"
           "7;7;7\r\n8;8;8\r\n9;9;9\r\n10;10;10\r\n11;11;11\r\n12;12;12\r\n13;13;13\r\n";
    startOnDesktopScheme();
    EXPECT_EQ(w().settings().SchemeColors[2], Rgb(9, 99, 199));
    const auto& names = w().settings().SchemeNames;
    EXPECT_EQ(std::count(names.begin(), names.end(), "system"), 1);
}

TEST_F(DesktopSchemeTest, TheOptionsWindowPreviewsIt) {
    writePuzzles("set.txt", FivePuzzles());
    writeCfg(file("set.txt"), 1);
    start();
    w().menuAction("mnuoptset")->trigger();
    auto* list = w().options().window().findChild<QComboBox*>("Combo1");
    ASSERT_NE(list, nullptr);
    const int index = list->findText("system");
    ASSERT_GE(index, 0);
    list->setCurrentIndex(index);
    emit list->activated(index);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(w().settings().SchemeColors[2], Rgb(40, 42, 46));
    EXPECT_EQ(w().options().window().picker()->colour(), Rgb(40, 42, 46));
}

}  // namespace
}  // namespace ketta::testing
