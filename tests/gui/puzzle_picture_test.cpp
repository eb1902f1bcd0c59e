/*
 * Checks the printed puzzle picture without comparing pixels: RenderPuzzlePicture draws on a
 * RecordingSurface, and the tests read back the operations it recorded. They pick operations by
 * kind, colour or text, and several rely on the drawing order by looking at the first or last
 * match. The expected coordinates all come from one layout, in which neighbouring cells lie one
 * step apart and the grid starts 800 units below the given top. A picture drawn alone clears the
 * surface and sets its size, while a full page does neither and carries a second, solved grid.
 */
#include "print/puzzle_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/recording_surface.h"
#include "board_test_support.h"
#include "common/row_print.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using namespace ketta::testing;

// Colour tells shapes of the same kind apart: a grey Box is a square of the grid and a black Box
// the outline of a node, while links are black lines.
constexpr Colour Black = 0x00000000;
constexpr Colour Grey = 0x00C0C0C0;

// Keeps the order of drawing, which callers depend on when they index the result. Only the main
// colour is compared, so a disc is found by its outline and not by its fill.
std::vector<DrawOp> opsOf(const RecordingSurface& surface, DrawOp::Kind kind, Colour colour) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : surface.opsOfKind(kind))
        if (op.colour == colour) out.push_back(op);
    return out;
}

// Gives the first match or null, so callers assert on it before reading. The pointer leads to the
// surface's own record, not to a copy.
const DrawOp* textOp(const RecordingSurface& surface, const std::string& text) {
    for (const DrawOp& op : surface.ops())
        if (op.kind == DrawOp::Text && op.text == text) return &op;
    return nullptr;
}

struct LayoutRow {
    const char* name;
    int rows, cols;
    int step, half, gap;
    double numberFont;
    double width, height;  // of the clipboard picture
};

class PictureLayoutTest : public ::testing::TestWithParam<LayoutRow> {};

// The layout is checked on what is drawn: the first grid box, the number
// font and the picture's cut.
TEST_P(PictureLayoutTest, GridNumbersAndCutFollowTheSize) {
    const LayoutRow& row = GetParam();
    const PictureLayout layout = PictureLayoutFor(row.rows, row.cols);
    EXPECT_EQ(layout.step, row.step);
    EXPECT_EQ(layout.half, row.half);
    EXPECT_EQ(layout.gap, row.gap);

    PuzzleState state = MakeState(row.rows, row.cols, {{1, 1, 3}});
    Settings settings = MakeSettings(250);
    RecordingSurface surface;
    RenderPuzzlePicture(surface, 400, 400, PicturePuzzle, "t", state, settings);

    const auto boxes = opsOf(surface, DrawOp::Box, Grey);
    ASSERT_EQ(boxes.size(), static_cast<size_t>((row.rows - 1) * (row.cols - 1)));
    // The box reaches from half a cell before the first node centre to half a cell past the next
    // one. For step 900 that is 400 - 452 = -52 to 400 + 900 + 452 = 1752.
    EXPECT_EQ(boxes[0].x1, 400 - row.half);
    EXPECT_EQ(boxes[0].y1, 1200 - row.half);
    EXPECT_EQ(boxes[0].x2, 400 + row.step + row.half);
    EXPECT_EQ(boxes[0].y2, 1200 + row.step + row.half);
    EXPECT_EQ(boxes[0].fillStyle, FillStyle::Transparent);
    EXPECT_EQ(boxes[0].penWidth, 1);
    const DrawOp* number = textOp(surface, "3");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->font.size, row.numberFont, 1e-9);
    EXPECT_EQ(surface.width(), row.width);
    EXPECT_EQ(surface.height(), row.height);
}

// In these rows the width is (cols + 2) * step and the height (rows + 3) * step: for 7 x 25 that
// is 27 * 365 = 9855 and 10 * 365 = 3650. That row also shows that step and font are chosen
// separately: it shares step 365 with 25 x 25 but keeps the number font of 7 rows, 14 - (7 - 5) /
// 3.
INSTANTIATE_TEST_SUITE_P(
    Dimensions, PictureLayoutTest,
    ::testing::Values(LayoutRow{"Larger7", 7, 7, 900, 452, 112, 14 - 2 / 3.0, 8100, 9000},
                      LayoutRow{"Larger10", 10, 10, 815, 408, 102, 14 - 5 / 3.0, 9780, 10595},
                      LayoutRow{"Larger25", 25, 25, 365, 182, 46, 14 - 20 / 3.0, 9855, 10220},
                      LayoutRow{"Rows7Cols25", 7, 25, 365, 182, 46, 14 - 2 / 3.0, 9855, 3650}),
    [](const auto& row) { return std::string(row.param.name); });

// A small puzzle with a solution holding each kind: A-B double, A-D single
// and B-C a pair the solver left without a link.
class PictureTest : public ::testing::Test {
  protected:
    // A is (2,2), B (2,5), C (5,5) and D (5,2). A's 3 is used up by the double and the single
    // link.
    PictureTest()
        : state(MakeState(7, 7, {{2, 2, 3}, {2, 5, 2}, {5, 2, 1}, {5, 5, 1}})),
          settings(MakeSettings(250)) {
        state.SolLinks = {{cell(2, 2), cell(2, 5), KindDouble},
                          {cell(2, 2), cell(5, 2), KindSingle},
                          {cell(2, 5), cell(5, 5), KindNone}};
        settings.NodeShape = 0;
        // Starts at 1 so that a test can see rendering raise it to 2.
        settings.PrintLineWidth = 1;
    }
    int cell(int r, int c) const { return state.CellNum(r, c); }
    // Operations pile up on the one surface, so a test that renders twice calls forget() in
    // between.
    void render(int mode) { RenderPuzzlePicture(surface, 400, 400, mode, "T", state, settings); }

    PuzzleState state;
    Settings settings;
    RecordingSurface surface;
};

TEST_F(PictureTest, HeaderIsTitleThenFooterInArial8) {
    surface.setTextMetrics(100, 230);
    render(PicturePuzzle);
    ASSERT_EQ(surface.ops().front().kind, DrawOp::Clear);
    const DrawOp* title = textOp(surface, "T");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 400);
    // The title stands 200 above the given top of 400, and the footer follows one text height
    // lower: 200 + 230 = 430.
    EXPECT_EQ(title->y1, 200);
    EXPECT_EQ(title->font, (SurfaceFont{"arial", 8, false}));
    const DrawOp* footer = textOp(surface, "Kettavolo");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->x1, 400);
    EXPECT_EQ(footer->y1, 430);
    EXPECT_EQ(surface.backColor(), 0x00FFFFFFu);
}

TEST_F(PictureTest, ModeOneDrawsSingleAndDoubleLinksButNotKindTwo) {
    render(PictureWithSolution);
    const auto lines = opsOf(surface, DrawOp::Line, Black);
    // (2,2) is at (1300, 2100), (2,5) at (4000, 2100), (5,2) at (1300, 4800).
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::vector<double>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<double>({1300, 2100, 4000, 2100}));
    // The second line of a double link is moved down by the layout's gap, 112 at this size.
    EXPECT_EQ(lines[1].y1, 2100 + 112);
    EXPECT_EQ(std::vector<double>({lines[2].x1, lines[2].y1, lines[2].x2, lines[2].y2}),
              std::vector<double>({1300, 2100, 1300, 4800}));
    for (const DrawOp& op : lines) EXPECT_EQ(op.penWidth, 2);
    // Rendering writes the raised width back into the caller's settings; it is not just used for
    // the pen.
    EXPECT_EQ(settings.PrintLineWidth, 2);

    surface.forget();
    render(PicturePuzzle);
    EXPECT_TRUE(surface.opsOfKind(DrawOp::Line).empty());
}

TEST_F(PictureTest, SquareNodesAreGreyBoxesOutlinedInBlackWithTheNumberCentred) {
    surface.setTextMetrics(100, 230);
    render(PicturePuzzle);
    const auto fills = opsOf(surface, DrawOp::FilledBox, Grey);
    const auto outlines = opsOf(surface, DrawOp::Box, Black);
    ASSERT_EQ(fills.size(), 4u);
    ASSERT_EQ(outlines.size(), 4u);
    // Three quarters of half 452 around (1300, 2100).
    EXPECT_EQ(std::vector<double>({fills[0].x1, fills[0].y1, fills[0].x2, fills[0].y2}),
              std::vector<double>({1300 - 339, 2100 - 339, 1300 + 339, 2100 + 339}));
    EXPECT_EQ(outlines[0].fillStyle, FillStyle::Transparent);
    EXPECT_EQ(outlines[0].penWidth, 2);
    // dx = (900 - 100) / 2 - 452, dy = (900 - 230) / 2 - 452.
    const DrawOp* number = textOp(surface, "3");
    ASSERT_NE(number, nullptr);
    // The text's centre lands at 1300 - 52 + 50 = 1298, 2 units off the node, because half is 452
    // while half a step is 450.
    EXPECT_EQ(number->x1, 1300 - 52);
    EXPECT_EQ(number->y1, 2100 - 117);
    EXPECT_EQ(number->colour, Black);
}

TEST_F(PictureTest, RoundNodesAreGreyDiscsOfRadiusHalf) {
    settings.NodeShape = 1;
    render(PicturePuzzle);
    const auto circles = opsOf(surface, DrawOp::Circle, Black);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[0].radius, 452);
    EXPECT_EQ(circles[0].fillStyle, FillStyle::Solid);
    EXPECT_EQ(circles[0].fillColor, Grey);
    EXPECT_TRUE(opsOf(surface, DrawOp::FilledBox, Grey).empty());
}

// The page of a 25 x 25 puzzle: the large grid ends above the caption and
// the small solved copy below it.
TEST(PicturePage, LargestPuzzleLeavesRoomForTheSmallSolution) {
    // The last node sits in the last cell with a number of its own, so the final text drawn can be
    // recognised below.
    PuzzleState state = MakeState(25, 25, {{1, 1, 1}, {1, 3, 1}, {25, 25, 2}});
    state.SolLinks = {{state.CellNum(1, 1), state.CellNum(1, 3), KindSingle}};
    Settings settings = MakeSettings(250);
    RecordingSurface surface;
    surface.setSize(12000, 16000);
    RenderPuzzlePicture(surface, 1200, 800, PicturePage, "Page", state, settings);

    EXPECT_EQ(surface.width(), 12000);  // the page keeps its size
    EXPECT_TRUE(surface.opsOfKind(DrawOp::Clear).empty());
    const auto boxes = opsOf(surface, DrawOp::Box, Grey);
    ASSERT_EQ(boxes.size(), 2u * 24 * 24);
    double largeBottom = 0, smallTop = 1e9, smallBottom = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The large grid is drawn first, so its 24 * 24 boxes fill the front of the list and the
        // rest belong to the small copy.
        if (i < 24 * 24) {
            largeBottom = std::max(largeBottom, boxes[i].y2);
        } else {
            smallTop = std::min(smallTop, boxes[i].y1);
            smallBottom = std::max(smallBottom, boxes[i].y2);
        }
    }
    // The large grid ends at 800 + 800 + 24 * 365 + 182 = 10542. The small one has step 160 and
    // half 80 around a first row at 11800, so it spans 11720 to 11800 + 3840 + 80 = 15720, still
    // inside the page height of 16000.
    EXPECT_EQ(largeBottom, 10542);
    EXPECT_EQ(smallTop, 11720);
    EXPECT_EQ(smallBottom, 15720);

    const DrawOp* caption = textOp(surface, "Solution 25x25");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x1, 1200);
    EXPECT_EQ(caption->y1, 11500);
    EXPECT_EQ(caption->font.size, 6);
    // The small copy shows the solution whatever the mode: one link, at the
    // small layout.
    const auto lines = opsOf(surface, DrawOp::Line, Black);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::vector<double>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<double>({1200, 11800, 1520, 11800}));
    const auto texts = surface.opsOfKind(DrawOp::Text);
    EXPECT_EQ(texts.back().text, "2");
    EXPECT_EQ(texts.back().font.size, 5);
    EXPECT_EQ(surface.penWidth(), 1);
}

TEST(PictureTitle, NumberHasItsLeadingBlank) {
    // A minus sign takes the place of the blank, so only the number without a sign is set off from
    // the "#".
    EXPECT_EQ(PictureTitle("Puzzle#", 12, "/a/b.txt"), "Puzzle# 12 file:/a/b.txt");
    EXPECT_EQ(PictureTitle("Solution#", -1, ""), "Solution#-1 file:");
}

}  // namespace
}  // namespace ketta
