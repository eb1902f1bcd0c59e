// Leaving the program (Exit and the close box), the zoom buttons and the
// hidden SetColors button that reloads the colour scheme.
#include <QAction>

#include "main_window_fixture.h"
#include "puzzle/num_text.h"

namespace ketta {
namespace {

using testing::FivePuzzles;
using testing::Form1Test;
using testing::readFile;
using testing::writeFile;

using Form1ExitTest = Form1Test;

// The file is compared as raw text before and after, so a save made before the question is
// answered would show up here too.
TEST_F(Form1ExitTest, NoKeepsTheProgramRunningAndSavesNothing) {
    startWith(FivePuzzles(), 3);
    const std::string cfgBefore = readFile(file("ketta.cfg"));
    boxes.queue(7);  // No
    w().menuAction("mnuexit")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Exit?");
    EXPECT_EQ(boxes.last().style, "vbYesNo+vbexit");
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(readFile(file("ketta.cfg")), cfgBefore);
}

TEST_F(Form1ExitTest, YesSavesTheConfigurationAndCloses) {
    startWith(FivePuzzles(), 3);
    pushButton("cmdzoom_0");  // 625 * 0.9 = 562.5, halves to even
    boxes.queue(6);           // Yes
    // Without an override in the file the scheme's button colour (xp: 244,
    // 243, 238) is what the next save writes.
    w().menuAction("mnuexit")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_FALSE(w().isVisible());
    // The zoomed size 562 stands third in the number line. The last number packs the button colour
    // with red in the lowest byte: 244 + 243 * 256 + 238 * 65536 = 15660020.
    EXPECT_EQ(readFile(file("ketta.cfg")),
              "xp.col\r\n 3  0  562  12  1315860  16777215  128  12632256  1  15660020 \r\n" +
                  file("set.txt") + "\r\n");
}

TEST_F(Form1ExitTest, YesClosesTheOtherWindowsFirst) {
    startWith(FivePuzzles(), 3);
    // The Qt::Window flag makes this a top-level window of its own although w() is its parent. As
    // a local it is destroyed before the fixture's window and leaves the parent's child list by
    // itself.
    QWidget other(&w(), Qt::Window);
    other.show();
    boxes.queue(6);
    w().menuAction("mnuexit")->trigger();
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(w().isVisible());
}

TEST_F(Form1ExitTest, CloseBoxClosesWithoutAskingOrSaving) {
    startWith(FivePuzzles(), 3);
    typeNumber("4");
    const std::string cfgBefore = readFile(file("ketta.cfg"));
    // close() returns true only if the window accepted the close event.
    EXPECT_TRUE(w().close());
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(readFile(file("ketta.cfg")), cfgBefore);
}

// 10 x 10 with two nodes in row 2, so a link can be played and seen.
const char* const kTenByTen =
    " 10, 10, 0;D;..........,.2...2....,..........,..........,..........,"
    "..........,..........,..........,..........,..........,";

using Form1ZoomTest = Form1Test;

TEST_F(Form1ZoomTest, ButtonsChangeTheCellSizeAndLayOutAgain) {
    startWith({kTenByTen}, 1);
    ASSERT_EQ(w().settings().CellSize, 572);
    link(2, 2, 2, 6);
    ASSERT_EQ(userLinks(2, 2, 2, 6), 1);

    struct Step {
        const char* button;
        Qt::MouseButton mouseButton;
        int cellSize;
    };
    // The steps build on each other, so their order matters: 572 shrinks to 515, 515 * 1.1 gives
    // 566, and the last button returns to the starting 572.
    const Step steps[] = {{"cmdzoom_0", Qt::LeftButton, 515},   // 514.8
                          {"cmdzoom_1", Qt::RightButton, 566},  // 566.5, halves to even
                          {"cmdzoom_2", Qt::MiddleButton, 572}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        pushButton(step.button, step.mouseButton);
        EXPECT_EQ(w().settings().CellSize, step.cellSize);
        const BoardGeometry& g = w().board().geometry();
        EXPECT_DOUBLE_EQ(g.PictureWidth, step.cellSize * 1.15 * 10);
        // At 515 the half is 257.5, which rounds to the even 258; the other two sizes halve
        // exactly.
        EXPECT_EQ(g.HalfCell, RoundHalfEven(step.cellSize / 2.0));
        EXPECT_EQ(picture()->size(), w().board().surface().image().size());
        EXPECT_EQ(picture()->x(), twipsToPixels(g.PictureLeft));
        // The player's link is drawn again at the new size.
        EXPECT_EQ(userLinks(2, 2, 2, 6), 1);
        EXPECT_EQ(onLink(2, 2, 6), w().settings().UserLinkColor);
    }
}

TEST_F(Form1ZoomTest, ZoomStopsAtTheLimits) {
    startWith({kTenByTen}, 1);
    // Rounded at each press, the size reaches 200 on the tenth (222 * 0.9 = 199.8); the last two
    // presses must not go below it.
    for (int i = 0; i < 12; ++i) pushButton("cmdzoom_0");
    EXPECT_EQ(w().settings().CellSize, 200);
    // From 200 the thirteenth press gives 690 and the next would give 759, so ending on 700 shows
    // that an overshooting step is cut to the limit, not dropped.
    for (int i = 0; i < 15; ++i) pushButton("cmdzoom_1");
    EXPECT_EQ(w().settings().CellSize, 700);
    pushButton("cmdzoom_2");
    EXPECT_EQ(w().settings().CellSize, 572);
}

TEST_F(Form1Test, SetColorsReloadsTheSchemeAndRedraws) {
    startWith({kTenByTen}, 1);
    link(2, 2, 2, 6);
    ASSERT_EQ(background(), Rgb(236, 233, 216));
    ASSERT_EQ(colourAt(10, 10), Rgb(236, 233, 216));

    // The options window changes the scheme file, then presses the button.
    std::string schemes = readFile(file("all.col"));
    const size_t xp = schemes.find("xp.col");
    // The search starts at the xp entry so that the same triple in an earlier scheme is not taken.
    // If either text is missing the result is npos, and the assertion stops the test before
    // replace() would throw.
    const size_t slot2 = schemes.find("236;233;216", xp);
    ASSERT_NE(slot2, std::string::npos);
    schemes.replace(slot2, 11, "10;20;30");
    writeFile(file("all.col"), schemes);
    child<QPushButton>("command2")->click();

    EXPECT_EQ(background(), Rgb(10, 20, 30));
    EXPECT_EQ(colourAt(10, 10), Rgb(10, 20, 30));
    EXPECT_EQ(w().board().frame()->background(), Rgb(10, 20, 30));
    // The reload repaints the whole background, so the link must be drawn again over it.
    EXPECT_EQ(onLink(2, 2, 6), w().settings().UserLinkColor);
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
}  // namespace ketta
