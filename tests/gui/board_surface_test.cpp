/*
 * Draws on an in-memory surface in twips, then reads single pixels back to check where the ink
 * landed. The fixture gives each test a cleared white image, and its two helpers test one pixel or
 * count the inked ones, so a test can pin both the shape and the absence of stray ink. Lines,
 * boxes, circles, clipping, text and clearing are covered in turn.
 */
#include <gtest/gtest.h>

#include "board/image_surface.h"

namespace ketta {
namespace {

constexpr Colour Back = 0x00FFFFFF;
// The lowest byte is red, so this value reads back as QColor(0x30, 0x20, 0x10).
constexpr Colour Ink = 0x00102030;

// A 20 x 20 pixel image at 15 twips a pixel.
class ImageSurfaceTest : public ::testing::Test {
  protected:
    ImageSurfaceTest() : surface(15.0) {
        surface.setBackColor(Back);
        surface.setSize(300, 300);
        // Comes last, since it paints with the back colour set above.
        surface.clear();
    }
    bool inked(int x, int y) {
        return surface.image().pixelColor(x, y) == QColor(0x30, 0x20, 0x10);
    }
    int inkedCount() {
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) n += inked(x, y);
        return n;
    }
    ImageSurface surface;
};

struct PenRow {
    int pen;
    int firstRow, lastRow;
};

// Must stay in the namespace of PenRow, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const PenRow& row, std::ostream* out) {
    *out << "pen width " << row.pen;
}

class LinePens : public ImageSurfaceTest, public ::testing::WithParamInterface<PenRow> {};

TEST_P(LinePens, RowLinesCoverPenWidthRowsAroundTheLine) {
    surface.setPenWidth(GetParam().pen);
    surface.line(30, 150, 150, 150, Ink);  // pixels 2..10 of row 10
    for (int y = 0; y < 20; ++y) {
        const bool expected = y >= GetParam().firstRow && y <= GetParam().lastRow;
        EXPECT_EQ(inked(5, y), expected) << "row " << y;
    }
    EXPECT_TRUE(inked(2, 10));
    EXPECT_TRUE(inked(10, 10));
    EXPECT_FALSE(inked(11, 10));
    // Columns 2 to 10 make 9, so pen 3 inks 27 pixels; a cap beyond either end would raise the
    // count.
    EXPECT_EQ(inkedCount(), 9 * GetParam().pen);
}

// An even pen puts its extra row below the line: width 6 covers two rows above row 10 and three
// below it.
INSTANTIATE_TEST_SUITE_P(Widths, LinePens,
                         ::testing::Values(PenRow{1, 10, 10}, PenRow{2, 10, 11}, PenRow{3, 9, 11},
                                           PenRow{6, 8, 13}),
                         [](const auto& row) { return "Pen" + std::to_string(row.param.pen); });

TEST_F(ImageSurfaceTest, BoxOutlineFillsOnlyWhenTheFillStyleIsSolid) {
    surface.setFillStyle(FillStyle::Transparent);
    surface.box(30, 30, 120, 120, Ink);  // pixels 2..8
    EXPECT_TRUE(inked(2, 2));
    EXPECT_TRUE(inked(8, 5));
    EXPECT_FALSE(inked(5, 5));
    // Each side is 7 pixels long and the corners are shared, so the outline has 4 * 7 - 4 = 24
    // pixels.
    EXPECT_EQ(inkedCount(), 4 * 6);

    surface.setFillStyle(FillStyle::Solid);
    surface.setFillColor(Ink);
    surface.box(30, 30, 120, 120, Ink);
    EXPECT_EQ(inkedCount(), 7 * 7);
}

TEST_F(ImageSurfaceTest, PiecesReachingPastTheEdgeAreCut) {
    surface.setFillColor(Ink);
    surface.circle(0, 0, 100, Ink);
    // The centre is at x = 300 / 15 = 20, one pixel past the last column, so only the left part
    // can show.
    surface.circle(300, 150, 100, Ink);
    surface.filledBox(-100, -100, 20, 400, Ink);
    surface.setPenWidth(3);
    surface.line(-500, 299, 900, 299, Ink);
    EXPECT_TRUE(inked(0, 0));
    EXPECT_TRUE(inked(19, 10));
    EXPECT_TRUE(inked(10, 19));
    EXPECT_FALSE(inked(10, 10));
}

TEST_F(ImageSurfaceTest, TextIsMeasuredInItsFontAndDrawnBelowAndRightOfThePosition) {
    SurfaceFont font;
    font.size = 14;
    font.bold = true;
    surface.setFont(font);
    const double w1 = surface.textWidth("4");
    const double w2 = surface.textWidth("44");
    EXPECT_GT(w1, 60);
    EXPECT_NEAR(w2, 2 * w1, 1e-9);
    // A point is 20 twips, so the em of a 14 point font is 280 twips.
    EXPECT_GT(surface.textHeight("4"), 14 * 20);  // a line is taller than the em
    font.size = 7;
    surface.setFont(font);
    EXPECT_LT(surface.textWidth("4"), w1);

    surface.setForeColor(0x00000000);
    surface.setCurrentX(45);
    surface.setCurrentY(30);
    surface.print("8");
    // Printing ends the line: x returns to 0 and y moves down by the text height.
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_DOUBLE_EQ(surface.currentY(), 30 + surface.textHeight("8"));
    int dark = 0, darkLeftOrAbove = 0;
    const QImage& image = surface.image();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Lightness is compared instead of an exact colour because smoothed glyph edges can be
            // grey.
            if (image.pixelColor(x, y).lightness() > 128) continue;
            ++dark;
            // The position (45, 30) is pixel (3, 2), so ink in a smaller column or row would lie
            // outside the text's corner.
            if (x < 3 || y < 2) ++darkLeftOrAbove;
        }
    }
    EXPECT_GT(dark, 5);
    EXPECT_EQ(darkLeftOrAbove, 0);
}

TEST_F(ImageSurfaceTest, ClearPaintsTheBackgroundAndHomesTheTextPosition) {
    surface.filledBox(0, 0, 300, 300, Ink);
    surface.setCurrentX(100);
    surface.setBackColor(0x000000FF);
    surface.clear();
    EXPECT_EQ(surface.image().pixelColor(7, 7), QColor(255, 0, 0));
    EXPECT_EQ(surface.currentX(), 0);
}

}  // namespace
}  // namespace ketta
