/*
 * Checks how numbers are read from loose text and written back. LenientNumber takes the number a
 * text begins with, or 0 when there is none, and LenientInt gives the same number as an int,
 * halves rounded to even and values out of range held at the nearest limit. RoundHalfEven is
 * tested on its own, as are the plain and the padded text forms.
 */
#include "puzzle/num_text.h"

#include <gtest/gtest.h>

#include "common/row_print.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

struct LenientCase {
    const char* name;
    const char* text;
    double number;
    int rounded;
};

class LenientNumberTest : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientNumberTest, ReadsLikeTheUserMeant) {
    const LenientCase& c = GetParam();
    // The comparison allows a few units in the last place and takes -0 as equal to 0, so the row
    // "MinusZero" does not test the sign.
    EXPECT_DOUBLE_EQ(LenientNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(LenientInt(c.text), c.rounded) << '"' << c.text << '"';
}

// Reading stops at the first character that cannot continue the number: "12 34" gives 12, and "4e"
// gives 4 because an exponent needs digits. A blank after the sign leaves no number, so "- 5"
// gives 0. The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Table, LenientNumberTest,
    ::testing::Values(
        LenientCase{"LeadingBlank", " 7", 7, 7}, LenientCase{"TrailingLetter", "   25x", 25, 25},
        LenientCase{"Empty", "", 0, 0}, LenientCase{"Letters", "abc", 0, 0},
        LenientCase{"Negative", "-3", -3, -3}, LenientCase{"HalfToEvenDown", "2.5", 2.5, 2},
        LenientCase{"HalfToEvenUp", "3.5", 3.5, 4}, LenientCase{"NegativeHalf", "-2.5", -2.5, -2},
        LenientCase{"NoLeadingDigit", ".5", 0.5, 0}, LenientCase{"Exponent", "1.5e1", 15, 15},
        LenientCase{"ExponentWithoutDigits", "4e", 4, 4},
        LenientCase{"StopsAtBlank", "12 34", 12, 12}, LenientCase{"BlankAfterSign", "- 5", 0, 0},
        LenientCase{"PlusSign", "+8;", 8, 8}, LenientCase{"LeadingTab", "\t 9", 9, 9},
        LenientCase{"MinusZero", "-0", 0, 0},
        LenientCase{"NineDigits", "123456789", 123456789, 123456789},
        LenientCase{"TenDigits", "1234567890", 1234567890, 1234567890},
        LenientCase{"AboveTheIntRange", "99999999999", 99999999999.0, 2147483647},
        LenientCase{"BelowTheIntRange", "-99999999999", -99999999999.0, -2147483647 - 1},
        LenientCase{"WholeThenDot", "12.", 12, 12}, LenientCase{"WholeThenHalf", "7.5", 7.5, 8},
        LenientCase{"WholeThenExponent", "2e3", 2000, 2000},
        LenientCase{"StopsAtComma", " 25, 7", 25, 25}),
    testing::RowName());

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(404.1), 404);
    EXPECT_EQ(RoundHalfEven(762.5), 762);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(10.5), 10);
    EXPECT_EQ(RoundHalfEven(17.5), 18);
    // Too large for an int, where a plain cast would be undefined, so the result has to be limited
    // first.
    EXPECT_EQ(RoundHalfEven(1e300), 2147483647);
}

TEST(NumTextTest, PaddedFormHasASignPosition) {
    EXPECT_EQ(NumText(5), "5");
    EXPECT_EQ(NumText(-3), "-3");
    // A blank stands where a minus would, so 5 and -3 take the same width.
    EXPECT_EQ(PaddedNumText(5), " 5");
    EXPECT_EQ(PaddedNumText(0), " 0");
    EXPECT_EQ(PaddedNumText(-3), "-3");
}

}  // namespace
}  // namespace ketta
