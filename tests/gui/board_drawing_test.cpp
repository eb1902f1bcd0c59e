/*
 * Runs the board painting code against a surface that records each drawing call, then compares the
 * recorded calls with expected coordinates, colours, pen widths and order. Most tests share a
 * fixture that lays out one small board; a test changes the state or settings, paints through a
 * newly made painter and reads the recording back. Expected positions come from the same geometry
 * the painter is given, so layout has to run before anything is painted. The last test instead
 * fills a large random board and checks the link painting call by call against a plain scan of all
 * cell pairs.
 */
#include "board/board_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/recording_surface.h"
#include "board_test_support.h"

namespace ketta {
namespace {

using namespace ketta::testing;

// Coordinates are compared exactly, without tolerance, so expected values must be built by the
// same arithmetic as the drawn ones.
struct Seg {
    double x1, y1, x2, y2;
    Colour colour;
    bool operator==(const Seg& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && colour == o.colour;
    }
};

// Lets a failed comparison print segments readably. The stream goes back to decimal at the end,
// because std::hex would otherwise stay in force for the integers printed after it.
std::ostream& operator<<(std::ostream& os, const Seg& s) {
    return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") #" << std::hex
              << s.colour << std::dec;
}

// Keeps the recorded order, so comparing the result with a vector checks the drawing sequence as
// well as the set of lines.
std::vector<Seg> linesOf(const RecordingSurface& surface, Colour colour) {
    std::vector<Seg> out;
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Line))
        if (op.colour == colour) out.push_back({op.x1, op.y1, op.x2, op.y2, op.colour});
    return out;
}

// A 4 x 5 board at 400 twips a cell: half cell 200, double gap 67, base pen 2.
class BoardDrawing : public ::testing::Test {
  protected:
    BoardDrawing()
        : state(MakeState(4, 5, {{1, 1, 2}, {1, 4, 3}, {3, 1, 1}, {3, 4, 4}, {4, 5, 1}})),
          settings(MakeSettings(400)) {
        // Layout comes first because the font is taken from the geometry it fills in. It takes the
        // settings too and may clamp CellSize; 400 lies within the limits and stays as it is.
        LayoutBoard(state, settings, geometry);
        ApplyBoardFont(surface, geometry);
        surface.setBackColor(TestBack);
    }
    // Builds a new painter on each call, so a test can alter state, settings or surface first and
    // then paint with the altered values.
    BoardPainter painter() { return BoardPainter(surface, state, settings, geometry); }
    // Gives the centre of the cell, not its corner; rows and columns count from 1.
    int x(int r, int c) const { return geometry.CellX[state.CellNum(r, c)]; }
    int y(int r, int c) const { return geometry.CellY[state.CellNum(r, c)]; }
    int cell(int r, int c) const { return state.CellNum(r, c); }

    PuzzleState state;
    Settings settings;
    BoardGeometry geometry;
    RecordingSurface surface;
};

// An empty lines vector means that nothing may be drawn in the link colour.
struct DoubleLinkRow {
    int x1, y1, x2, y2;
    std::vector<Seg> lines;
};

void PrintTo(const DoubleLinkRow& row, std::ostream* out) {
    *out << "(" << row.x1 << ", " << row.y1 << ") to (" << row.x2 << ", " << row.y2 << ")";
}

class DoubleLink : public ::testing::TestWithParam<DoubleLinkRow> {};

// The gap of 40 is added to x for a vertical link and to y for a horizontal one, so x = 100 gives
// a second line at x = 140. The pen is set to 3 beforehand to show that the function draws with
// the caller's width and leaves choosing it to the caller.
TEST_P(DoubleLink, SecondLineLiesRightOrBelow) {
    const DoubleLinkRow& row = GetParam();
    RecordingSurface s;
    s.setPenWidth(3);
    DrawDoubleLink(s, row.x1, row.y1, row.x2, row.y2, 40, 0x123456);
    EXPECT_EQ(linesOf(s, 0x123456), row.lines);
    for (const DrawOp& op : s.ops()) EXPECT_EQ(op.penWidth, 3);
}

// The Up row swaps the ends of the Down row, yet its second line is still at 140: the side does
// not depend on the direction of travel. The slanting row shares neither x nor y between its ends
// and gets no lines.
INSTANTIATE_TEST_SUITE_P(
    Directions, DoubleLink,
    ::testing::Values(
        DoubleLinkRow{
            100, 200, 100, 900, {{100, 200, 100, 900, 0x123456}, {140, 200, 140, 900, 0x123456}}},
        DoubleLinkRow{
            100, 900, 100, 200, {{100, 900, 100, 200, 0x123456}, {140, 900, 140, 200, 0x123456}}},
        DoubleLinkRow{
            100, 200, 800, 200, {{100, 200, 800, 200, 0x123456}, {100, 240, 800, 240, 0x123456}}},
        DoubleLinkRow{100, 200, 800, 900, {}}),
    [](const auto& row) {
        // Google Test needs a distinct name for each row, so a second row in one of these
        // directions would need a different naming scheme.
        const DoubleLinkRow& p = row.param;
        if (p.x1 == p.x2) return std::string(p.y1 < p.y2 ? "Down" : "Up");
        return std::string(p.y1 == p.y2 ? "Across" : "Slanting");
    });

TEST_F(BoardDrawing, GridIsOneThinOutlinePerCellThenFillAndPenAreRestored) {
    painter().DrawGrid();
    const auto boxes = surface.opsOfKind(DrawOp::Box);
    // 4 rows of 5 cells give 20 boxes. The first is cell (1, 1) and the last (4, 5), each reaching
    // half a cell, 200, from its centre.
    ASSERT_EQ(boxes.size(), 20u);
    EXPECT_EQ(boxes[0].x1, x(1, 1) - 200);
    EXPECT_EQ(boxes[0].y1, y(1, 1) - 200);
    EXPECT_EQ(boxes[0].x2, x(1, 1) + 200);
    EXPECT_EQ(boxes[0].y2, y(1, 1) + 200);
    EXPECT_EQ(boxes[19].x2, x(4, 5) + 200);
    for (const DrawOp& b : boxes) {
        EXPECT_EQ(b.colour, TestGrid);
        EXPECT_EQ(b.penWidth, 1);
        EXPECT_EQ(b.fillStyle, FillStyle::Transparent);
    }
    // Later drawing depends on this state: nodes need a solid fill, and the pen must be back at
    // the base width of 2 after the thin outlines.
    EXPECT_EQ(surface.fillStyle(), FillStyle::Solid);
    EXPECT_EQ(surface.penWidth(), 2);
}

struct ShapeRow {
    int nodeShape;
    bool disc;
};

void PrintTo(const ShapeRow& row, std::ostream* out) {
    *out << "node shape " << row.nodeShape;
}

// BoardDrawing is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class NodeShapes : public BoardDrawing, public ::testing::WithParamInterface<ShapeRow> {};

TEST_P(NodeShapes, DiscOfHalfCellOrSquareOfOneAndAHalfHalfCells) {
    settings.NodeShape = GetParam().nodeShape;
    // Set here because the node is drawn without the grid before it, so the check for a solid disc
    // does not rest on the surface's starting style.
    surface.setFillStyle(FillStyle::Solid);
    painter().DrawNode(cell(3, 4));
    const auto& ops = surface.ops();
    // The shape must be recorded before the number, or it would cover the digits.
    ASSERT_EQ(ops.size(), 2u);
    const DrawOp& shape = ops[0];
    if (GetParam().disc) {
        EXPECT_EQ(shape.kind, DrawOp::Circle);
        EXPECT_EQ(shape.x1, x(3, 4));
        EXPECT_EQ(shape.y1, y(3, 4));
        EXPECT_EQ(shape.radius, 200);
        EXPECT_EQ(shape.fillColor, TestNodeFill);
        EXPECT_EQ(shape.fillStyle, FillStyle::Solid);
    } else {
        EXPECT_EQ(shape.kind, DrawOp::FilledBox);
        // The square's half side is three quarters of the half cell, 200 x 0.75 = 150, which makes
        // the whole side 300.
        EXPECT_EQ(shape.x1, x(3, 4) - 150);
        EXPECT_EQ(shape.y1, y(3, 4) - 150);
        EXPECT_EQ(shape.x2, x(3, 4) + 150);
        EXPECT_EQ(shape.y2, y(3, 4) + 150);
    }
    EXPECT_EQ(shape.colour, TestNodeFill);
    EXPECT_EQ(ops[1].kind, DrawOp::Text);
    EXPECT_EQ(ops[1].text, "4");
    EXPECT_EQ(ops[1].colour, TestNumber);
    EXPECT_EQ(ops[1].font.name, "Arial");
    EXPECT_TRUE(ops[1].font.bold);
    // The size follows the cell: 400 / 50 = 8 points.
    EXPECT_DOUBLE_EQ(ops[1].font.size, 8.0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NodeShapes,
                         ::testing::Values(ShapeRow{1, true}, ShapeRow{0, false},
                                           ShapeRow{2, false}),
                         [](const auto& row) {
                             return "Shape" + std::to_string(row.param.nodeShape) +
                                    (row.param.disc ? "Disc" : "Square");
                         });

// dx and dy are the expected offsets of the text's position from the cell centre; charWidth is for
// one character, so 12 at width 35 is 70 wide and starts at -35.
struct CentringRow {
    int value;
    double charWidth, lineHeight;
    int dx, dy;
};

void PrintTo(const CentringRow& row, std::ostream* out) {
    *out << row.value << " in a " << row.charWidth << " x " << row.lineHeight << " character";
}

class TextCentring : public BoardDrawing, public ::testing::WithParamInterface<CentringRow> {};

// The widths 71 and 73 are both needed: -35.5 and -36.5 must both become -36. Rounding halves away
// from zero would give -37 for the second, and truncation would give -35 for the first.
TEST_P(TextCentring, OffsetsRoundHalvesToEven) {
    const CentringRow& row = GetParam();
    state.NumGrid(2, 2) = row.value;
    surface.setTextMetrics(row.charWidth, row.lineHeight);
    painter().DrawNode(cell(2, 2));
    const auto texts = surface.opsOfKind(DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, std::to_string(row.value));
    EXPECT_EQ(texts[0].x1, x(2, 2) + row.dx);
    EXPECT_EQ(texts[0].y1, y(2, 2) + row.dy);
}

// With a 400-twip cell the offset is minus half the text's size.
INSTANTIATE_TEST_SUITE_P(Offsets, TextCentring,
                         ::testing::Values(CentringRow{3, 70, 110, -35, -55},
                                           CentringRow{3, 71, 111, -36, -56},  // -35.5, -55.5
                                           CentringRow{3, 73, 113, -36, -56},  // -36.5, -56.5
                                           CentringRow{12, 35, 100, -35, -50},
                                           CentringRow{9, 60, 90, -30, -45}),
                         [](const auto& row) {
                             // The width is cast to int because test names may hold only letters,
                             // digits and underscores, and std::to_string of a double writes a
                             // decimal point.
                             return "Value" + std::to_string(row.param.value) + "Width" +
                                    std::to_string(static_cast<int>(row.param.charWidth));
                         });

// Both 0 and -1 in the number grid mean no node. Cell numbers 0 and 999 lie outside the board's 1
// to 20 and must be ignored as well.
TEST_F(BoardDrawing, CellsWithoutANodeDrawNothing) {
    state.NumGrid(2, 2) = 0;
    painter().DrawNode(cell(2, 2));
    painter().DrawNode(cell(2, 3));  // -1
    painter().DrawNode(0);
    painter().DrawNode(999);
    EXPECT_TRUE(surface.ops().empty());
}

// The kind of a stored link makes no difference in this view: a double, and even a KindNone entry,
// is drawn as one plain guide line.
TEST_F(BoardDrawing, NormalViewShowsEveryStoredLinkAsAGuideLineOnlyWithShowLines) {
    state.SolLinks = {{cell(1, 1), cell(1, 4), KindSingle},
                      {cell(1, 4), cell(3, 4), KindDouble},
                      {cell(3, 1), cell(3, 4), KindNone}};
    painter().RedrawBoard(ShowPlayerLinks);
    // The casts are required: Seg holds doubles, and brace initialisation rejects an implicit
    // conversion from a non-constant int.
    const std::vector<Seg> expected = {
        {double(x(1, 1)), double(y(1, 1)), double(x(1, 4)), double(y(1, 4)), TestGuide},
        {double(x(1, 4)), double(y(1, 4)), double(x(3, 4)), double(y(3, 4)), TestGuide},
        {double(x(3, 1)), double(y(3, 1)), double(x(3, 4)), double(y(3, 4)), TestGuide}};
    EXPECT_EQ(linesOf(surface, TestGuide), expected);
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Line)) EXPECT_EQ(op.penWidth, 2);

    // Drops the recording so far; otherwise the guide lines of the first redraw would still be
    // found below.
    surface.forget();
    settings.ShowLines = 0;
    painter().RedrawBoard(ShowPlayerLinks);
    EXPECT_TRUE(linesOf(surface, TestGuide).empty());
}

// Here the kind does matter: a single gives one line, a double gives two, and KindNone gives none.
// The player's double on the KindNone pair would show up in the link colour if this view drew
// player links.
TEST_F(BoardDrawing, SolutionViewDrawsSinglesAsGuideLinesDoublesAsPairsAndNoPlayerLinks) {
    state.SolLinks = {{cell(1, 1), cell(1, 4), KindSingle},
                      {cell(1, 4), cell(3, 4), KindDouble},
                      {cell(3, 1), cell(3, 4), KindNone}};
    state.UserLinks.set(cell(3, 1), cell(3, 4), 2);
    const double gap = geometry.DoubleGap;
    const std::vector<Seg> doubles = {
        {double(x(1, 4)), double(y(1, 4)), double(x(1, 4)), double(y(3, 4)), TestGuide},
        {x(1, 4) + gap, double(y(1, 4)), x(1, 4) + gap, double(y(3, 4)), TestGuide}};

    painter().RedrawBoard(ShowSolution);
    std::vector<Seg> expected = {
        {double(x(1, 1)), double(y(1, 1)), double(x(1, 4)), double(y(1, 4)), TestGuide}};
    expected.insert(expected.end(), doubles.begin(), doubles.end());
    EXPECT_EQ(linesOf(surface, TestGuide), expected);
    EXPECT_TRUE(linesOf(surface, TestUserLink).empty());

    surface.forget();
    // Turning ShowLines off removes only the singles; the doubles are part of the solution picture
    // and stay.
    settings.ShowLines = 0;
    painter().RedrawBoard(ShowSolution);
    EXPECT_EQ(linesOf(surface, TestGuide), doubles);
}

// Without the erasing, a link reduced from double to single would keep its old second line on the
// board. Both lines of the double path are painted in the background colour, then the single line
// is drawn. The nodes follow because links run from centre to centre and would otherwise cross the
// discs.
TEST_F(BoardDrawing, SingleUserLinkPaintsBackgroundOverTheDoublePathFirst) {
    const int a = cell(1, 1), b = cell(1, 4);
    state.UserLinks.set(a, b, 1);
    painter().DrawUserLinks();
    const auto& ops = surface.ops();
    // Visited from each end: erase, draw, then the far node and the near one.
    ASSERT_EQ(ops.size(), 2u * (3 + 2 + 2));
    const double xa = x(1, 1), xb = x(1, 4), ya = y(1, 1), gap = geometry.DoubleGap;
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ((Seg{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2, ops[0].colour}),
              (Seg{xa, ya, xb, ya, TestBack}));
    EXPECT_EQ((Seg{ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2, ops[1].colour}),
              (Seg{xa, ya + gap, xb, ya + gap, TestBack}));
    EXPECT_EQ((Seg{ops[2].x1, ops[2].y1, ops[2].x2, ops[2].y2, ops[2].colour}),
              (Seg{xa, ya, xb, ya, TestUserLink}));
    // Player links use twice the base pen, 2 x 2 = 4, and the erasing lines need the same width to
    // cover an old link fully.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ops[i].penWidth, 4);
    EXPECT_EQ(ops[3].kind, DrawOp::Circle);
    EXPECT_EQ(ops[3].x1, xb);
    EXPECT_EQ(ops[5].kind, DrawOp::Circle);
    EXPECT_EQ(ops[5].x1, xa);
    // The second visit starts from b.
    EXPECT_EQ(ops[7].x1, xb);
    EXPECT_EQ(ops[7].x2, xa);
    EXPECT_EQ(surface.penWidth(), 2);
}

// No background pass is needed, since the two new lines cover the whole double path. The link is
// set once but visited from both ends, which gives four lines on two paths; the visit from below
// keeps the second line on the right.
TEST_F(BoardDrawing, DoubleUserLinkIsTwoLinesInTheLinkColour) {
    const int a = cell(1, 4), b = cell(3, 4);
    state.UserLinks.set(a, b, 2);
    painter().DrawUserLinks();
    const double xa = x(1, 4), ya = y(1, 4), yb = y(3, 4), gap = geometry.DoubleGap;
    const std::vector<Seg> expected = {{xa, ya, xa, yb, TestUserLink},
                                       {xa + gap, ya, xa + gap, yb, TestUserLink},
                                       {xa, yb, xa, ya, TestUserLink},
                                       {xa + gap, yb, xa + gap, ya, TestUserLink}};
    EXPECT_EQ(linesOf(surface, TestUserLink), expected);
    EXPECT_TRUE(linesOf(surface, TestBack).empty());
}

TEST_F(BoardDrawing, UserLinksToEmptyCellsOrAcrossRowsAreNotDrawn) {
    state.UserLinks.set(cell(1, 1), cell(1, 2), 1);  // (1, 2) holds no node
    state.UserLinks.set(cell(1, 1), cell(3, 4), 2);  // neither row nor column
    painter().DrawUserLinks();
    // Skipped links must not cause their end nodes to be repainted either, so the recording has to
    // be completely empty.
    EXPECT_TRUE(surface.ops().empty());
}

TEST_F(BoardDrawing, CandidateLinesRunFromNodesWhateverShowLinesSays) {
    // With guide lines off and no stored links set, whatever appears in the guide colour must come
    // from the candidate lists.
    settings.ShowLines = 0;
    CandList nodeCands;
    nodeCands.push(cell(1, 4));
    nodeCands.push(cell(3, 1));
    state.CandGrid(1, 1) = nodeCands;
    CandList emptyCellCands;
    emptyCellCands.push(cell(2, 4));
    state.CandGrid(2, 2) = emptyCellCands;  // not a node: ignored
    painter().RedrawBoard(ShowPlayerLinks);
    const double xa = x(1, 1), ya = y(1, 1);
    const std::vector<Seg> expected = {{xa, ya, double(x(1, 4)), double(y(1, 4)), TestGuide},
                                       {xa, ya, double(x(3, 1)), double(y(3, 1)), TestGuide}};
    EXPECT_EQ(linesOf(surface, TestGuide), expected);
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Line)) EXPECT_EQ(op.penWidth, 2);
}

TEST_F(BoardDrawing, RedrawClearsThenDrawsGridLinesNodesAndPlayerLinksInThatOrder) {
    state.SolLinks = {{cell(3, 1), cell(3, 4), KindSingle}};
    state.UserLinks.set(cell(1, 1), cell(1, 4), 2);
    painter().RedrawBoard(ShowPlayerLinks);
    const auto& ops = surface.ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, DrawOp::Clear);
    EXPECT_EQ(ops[0].colour, TestBack);
    // Yields ops.size() when nothing matches, so a missing guide line fails the check that it
    // comes before the first node.
    auto firstIndex = [&](auto pred) {
        return std::find_if(ops.begin(), ops.end(), pred) - ops.begin();
    };
    auto lastBox = std::find_if(ops.rbegin(), ops.rend(),
                                [](const DrawOp& o) { return o.kind == DrawOp::Box; });
    // For a reverse iterator this distance is the forward index plus one: a last box at index 20
    // gives 21. The first guide line may therefore equal boxEnd, hence the LE below.
    const long boxEnd = ops.rend() - lastBox;
    const long guide = firstIndex([](const DrawOp& o) { return o.colour == TestGuide; });
    const long node = firstIndex([](const DrawOp& o) { return o.kind == DrawOp::Circle; });
    const long link = firstIndex([](const DrawOp& o) { return o.colour == TestUserLink; });
    EXPECT_LE(boxEnd, guide);
    EXPECT_LT(guide, node);
    EXPECT_LT(node, link);
    // Five discs come from drawing the nodes; the player link is then visited from both ends, and
    // each visit repaints both of its nodes.
    EXPECT_EQ(surface.opsOfKind(DrawOp::Circle).size(), 5u + 2 * 2);
}

// Walking each node's row and column must draw exactly what a scan of every
// ordered pair of cells draws, in the same order.
TEST(UserLinkWalk, MatchesTheScanOfAllPairs) {
    PuzzleState state;
    // The fixed seed gives the same sequence of random numbers on every run.
    std::mt19937 rng(7);
    const std::vector<int> nodes = RandomNodes(state, 25, 25, rng);
    for (int n = 0; n < 300; ++n) {
        const int a = nodes[rng() % nodes.size()];
        std::vector<int> partners;  // any node of its row or column, not only the nearest
        for (int b : nodes)
            if (b != a && (state.RowOf[a] == state.RowOf[b] || state.ColOf[a] == state.ColOf[b]))
                partners.push_back(b);
        // The remainder needs at least one partner, so each node has to share its row or column
        // with another. A pair may be picked again and its count replaced, so fewer than 300 links
        // can result.
        state.UserLinks.set(a, partners[rng() % partners.size()], 1 + static_cast<int>(rng() % 2));
    }
    Settings settings = MakeSettings(254);
    BoardGeometry g;
    LayoutBoard(state, settings, g);

    RecordingSurface walked;
    BoardPainter(walked, state, settings, g).DrawUserLinks();

    RecordingSurface scanned;
    // Used only to draw nodes; the scan below issues the link lines itself, so the code under test
    // does not supply its own expected lines.
    BoardPainter reference(scanned, state, settings, g);
    // DrawUserLinks sets the double width itself, but the scan calls the surface directly and must
    // set it by hand for the pen widths to match.
    scanned.setPenWidth(2 * g.BaseDrawWidth);
    auto isNode = [&](int k) { return state.NumGrid(state.RowOf[k], state.ColOf[k]) > 0; };
    // Ascending i, then ascending j, is the order the walk has to reproduce.
    for (int i = 1; i <= state.CellCount; ++i) {
        for (int j = 1; j <= state.CellCount; ++j) {
            // A cell paired with itself passes this test, but it is dropped by the zero count
            // below because no link joins a node to itself.
            const bool line = state.RowOf[i] == state.RowOf[j] || state.ColOf[i] == state.ColOf[j];
            if (!line || !isNode(i) || !isNode(j)) continue;
            const int n = state.UserLinks(i, j);
            if (n == 0) continue;
            if (n == 1) {
                DrawDoubleLink(scanned, g.CellX[i], g.CellY[i], g.CellX[j], g.CellY[j], g.DoubleGap,
                               scanned.backColor());
                scanned.line(g.CellX[i], g.CellY[i], g.CellX[j], g.CellY[j],
                             settings.UserLinkColor);
            } else {
                DrawDoubleLink(scanned, g.CellX[i], g.CellY[i], g.CellX[j], g.CellY[j], g.DoubleGap,
                               settings.UserLinkColor);
            }
            // The far node goes before the near one, since the comparison is sensitive to the
            // order of calls.
            reference.DrawNode(j);
            reference.DrawNode(i);
        }
    }

    // Guards against two nearly empty recordings agreeing. A link yields at most 14 calls, 7 from
    // each end, so more than 3000 calls means at least 215 links.
    ASSERT_GT(scanned.ops().size(), 3000u);
    // Must stop the test on a mismatch, because the loop indexes both recordings up to the length
    // of the first.
    ASSERT_EQ(walked.ops().size(), scanned.ops().size());
    for (size_t k = 0; k < walked.ops().size(); ++k) {
        const DrawOp& w = walked.ops()[k];
        const DrawOp& s = scanned.ops()[k];
        ASSERT_TRUE(w.kind == s.kind && w.x1 == s.x1 && w.y1 == s.y1 && w.x2 == s.x2 &&
                    w.y2 == s.y2 && w.colour == s.colour && w.penWidth == s.penWidth)
            << "op " << k;
    }
}

}  // namespace
}  // namespace ketta
