#include "print/clipboard_commands.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "main_window_fixture.h"
#include "print/clipboard_picture.h"

namespace ketta {
namespace {

using namespace ketta::testing;

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Grey = 0xFFC0C0C0;
constexpr QRgb Black = 0xFF000000;

// The play puzzle on the board: A = 2 at (2,2), B = 3 at (2,5), D = 1 at
// (5,2); a double link A-B and a single A-D in the stored solution. At 15
// twips a pixel, cell (r, c) has its centre at ((400 + (c - 1) * 900) / 15,
// (1200 + (r - 1) * 900) / 15).
class ClipboardTest : public Form1Test {
  protected:
    void SetUp() override { startWith({PlayPuzzle, PlainPuzzle(7, 7)}, 1); }
    ClipboardCommands& commands() { return w().clipboard(); }
    static QPoint centre(int r, int c) {
        return {(400 + (c - 1) * 900) / 15, (1200 + (r - 1) * 900) / 15};
    }
    // Half way between A and B, on the link's first line.
    static QRgb onLinkAB(const QImage& image) {
        const QPoint a = centre(2, 2), b = centre(2, 5);
        return image.pixel((a.x() + b.x()) / 2, a.y());
    }
    // Everything below the header.
    static QImage body(const QImage& image) { return image.copy(0, 60, 540, 540); }

    ClipboardSeam clipboard;
};

TEST_F(ClipboardTest, PuzzleIsAPictureOfTheGridAndNodesWithoutLinks) {
    w().menuAction("mnucopyclippuz")->trigger();
    ASSERT_EQ(clipboard.images().size(), 1u);
    const QImage& image = clipboard.last();
    EXPECT_EQ(image.size(), QSize(540, 600));
    EXPECT_EQ(w().status(), "Puzzle copied to clipboard");
    EXPECT_EQ(image.pixel(centre(2, 2) + QPoint(-18, -18)), Grey);  // node fill
    EXPECT_EQ(image.pixel(centre(2, 2) + QPoint(0, 23)), Black);    // its outline
    EXPECT_EQ(image.pixel(centre(1, 4) + QPoint(30, 30)), Grey);    // grid line
    EXPECT_EQ(image.pixel(centre(1, 4) + QPoint(15, 15)), White);   // inside a cell
    EXPECT_EQ(onLinkAB(image), White);                              // no link
}

TEST_F(ClipboardTest, SolutionAddsTheStoredLinks) {
    w().menuAction("mnucopyclipsol")->trigger();
    ASSERT_EQ(clipboard.images().size(), 1u);
    EXPECT_EQ(clipboard.last().size(), QSize(540, 600));
    EXPECT_EQ(onLinkAB(clipboard.last()), Black);
    EXPECT_EQ(w().status(), "Solution copied to clipboard");
}

TEST_F(ClipboardTest, SolutionWithoutAStoredOneDiffersOnlyInTheTitle) {
    state().SolLinks.clear();
    commands().copyPuzzle();
    commands().copySolution();
    ASSERT_EQ(clipboard.images().size(), 2u);
    EXPECT_EQ(body(clipboard.images()[0]), body(clipboard.images()[1]));
    EXPECT_NE(clipboard.images()[0], clipboard.images()[1]);
}

TEST_F(ClipboardTest, TheSizeFollowsThePuzzle) {
    writePuzzles("big.txt", {PlainPuzzle(10, 10)});
    w().ReadPuzzle(file("big.txt"), 1);
    commands().copyPuzzle();
    EXPECT_EQ(clipboard.last().size(), QSize(9780 / 15, 10595 / 15));
}

TEST(ClipboardPicture, ReplacesWhatTheClipboardHeld) {
    QGuiApplication::clipboard()->setText("old text");
    ImageSurface picture(15.0);
    picture.setSize(300, 450);
    CopyPictureToClipboard(picture);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(20, 30));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

}  // namespace
}  // namespace ketta
