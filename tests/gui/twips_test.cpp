/*
 * Checks the conversions between twips, pixels and colours at a fixed 15 twips per pixel, so 6870
 * twips give 458 pixels.
 */
#include "widgets/twips.h"

#include <gtest/gtest.h>

namespace ketta {
namespace {

TEST(TwipsTest, FixedAtFifteenInTests) {
    EXPECT_DOUBLE_EQ(twipsPerPixel(), 15.0);
    EXPECT_EQ(twipsToPixels(6870), 458);
    EXPECT_DOUBLE_EQ(pixelsToTwips(2), 30.0);
}

TEST(TwipsTest, ColoursKeepTheirParts) {
    const Colour c = Rgb(10, 40, 200);
    // Red sits in the lowest byte: 10 is 0A, 40 is 28, 200 is C8.
    EXPECT_EQ(c, 0x00C8280Au);
    const QColor q = toQColor(c);
    EXPECT_EQ(q.red(), 10);
    EXPECT_EQ(q.blue(), 200);
    EXPECT_EQ(fromQColor(q), c);
}

}  // namespace
}  // namespace ketta
