// The marks drawn while playing and the guide lines of every possible link,
// on the recording surface: finished and over-full nodes, links that cross or
// pass over a node, each mark turned off by its option, and guide lines that
// follow the position and never the stored solution.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "board/board_drawing.h"
#include "board/position_marks.h"
#include "board/recording_surface.h"
#include "board_test_support.h"

namespace ketta {
namespace {

using namespace ketta::testing;

struct LinkAt {
    int r1, c1, r2, c2, count;
};

struct Cell {
    int row, col;
    bool operator<(const Cell& o) const { return std::pair(row, col) < std::pair(o.row, o.col); }
};

struct MarksRow {
    const char* name;
    std::vector<NodeAt> nodes;
    std::vector<LinkAt> links;
    std::set<Cell> finished;
    std::set<Cell> overFull;
    std::vector<int> wrong;  // indexes into links of those drawn as mistakes
};

void PrintTo(const MarksRow& row, std::ostream* out) {
    *out << row.name;
}

// A 5 x 6 board at 400 twips a cell, circles.
class BoardMarks : public ::testing::TestWithParam<MarksRow> {
  protected:
    void setUpPosition(const MarksRow& row) {
        state = MakeState(5, 6);
        for (const NodeAt& n : row.nodes) state.NumGrid(n.row, n.col) = n.value;
        for (const LinkAt& l : row.links)
            state.UserLinks.set(state.CellNum(l.r1, l.c1), state.CellNum(l.r2, l.c2), l.count);
        LayoutBoard(state, settings, geometry);
        ApplyBoardFont(surface, geometry);
        surface.setBackColor(TestBack);
    }
    void redraw() {
        surface.forget();
        BoardPainter(surface, state, settings, geometry).RedrawBoard(ShowPlayerLinks);
    }
    double x(int r, int c) const { return geometry.CellX[state.CellNum(r, c)]; }
    double y(int r, int c) const { return geometry.CellY[state.CellNum(r, c)]; }

    // The node as drawn last: its disc's fill and its number's colour.
    std::pair<Colour, Colour> nodeDrawn(int r, int c) const {
        Colour fill = 0, number = 0;
        const double half = geometry.HalfCell;
        for (const DrawOp& op : surface.ops()) {
            if (op.kind == DrawOp::Circle && op.x1 == x(r, c) && op.y1 == y(r, c))
                fill = op.fillColor;
            if (op.kind == DrawOp::Text && std::abs(op.x1 - x(r, c)) < half &&
                std::abs(op.y1 - y(r, c)) < half)
                number = op.colour;
        }
        return {fill, number};
    }
    // The colours the link's centre line was drawn in, from either end.
    std::set<Colour> linkColours(const LinkAt& l) const {
        std::set<Colour> colours;
        for (const DrawOp& op : surface.opsOfKind(DrawOp::Line)) {
            const bool forward = op.x1 == x(l.r1, l.c1) && op.y1 == y(l.r1, l.c1) &&
                                 op.x2 == x(l.r2, l.c2) && op.y2 == y(l.r2, l.c2);
            const bool back = op.x1 == x(l.r2, l.c2) && op.y1 == y(l.r2, l.c2) &&
                              op.x2 == x(l.r1, l.c1) && op.y2 == y(l.r1, l.c1);
            if ((forward || back) && op.colour != TestBack) colours.insert(op.colour);
        }
        return colours;
    }
    void expectMarks(const MarksRow& row, bool mistakes, bool finished) {
        const Colour mistake = MistakeColour(settings);
        for (const NodeAt& n : row.nodes) {
            const Cell at{n.row, n.col};
            const bool over = mistakes && row.overFull.count(at) > 0;
            const bool done = finished && row.finished.count(at) > 0;
            const auto [fill, number] = nodeDrawn(n.row, n.col);
            EXPECT_EQ(fill, over ? mistake : TestNodeFill) << n.row << "," << n.col;
            EXPECT_EQ(number, over   ? InkOn(mistake)
                              : done ? FinishedNumberColour(settings)
                                     : TestNumber)
                << n.row << "," << n.col;
        }
        for (size_t i = 0; i < row.links.size(); ++i) {
            const bool wrong = mistakes && std::find(row.wrong.begin(), row.wrong.end(), int(i)) !=
                                               row.wrong.end();
            EXPECT_EQ(linkColours(row.links[i]), std::set<Colour>{wrong ? mistake : TestUserLink})
                << "link " << i;
        }
    }

    PuzzleState state;
    Settings settings = MakeSettings(400);
    BoardGeometry geometry;
    RecordingSurface surface;
};

TEST_P(BoardMarks, DrawnWithBothOptionsAndEachOnItsOwn) {
    setUpPosition(GetParam());
    for (const auto& [mistakes, finished] : {std::pair(true, true), std::pair(true, false),
                                             std::pair(false, true), std::pair(false, false)}) {
        settings.ShowMistakes = mistakes;
        settings.ShowFinished = finished;
        redraw();
        SCOPED_TRACE(std::string("mistakes ") + (mistakes ? "on" : "off") + ", finished " +
                     (finished ? "on" : "off"));
        expectMarks(GetParam(), mistakes, finished);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, BoardMarks,
    ::testing::Values(
        MarksRow{"NothingToMark", {{1, 1, 3}, {1, 4, 3}}, {{1, 1, 1, 4, 1}}, {}, {}, {}},
        MarksRow{"FinishedByADouble", {{1, 1, 2}, {1, 4, 3}}, {{1, 1, 1, 4, 2}}, {{1, 1}}, {}, {}},
        MarksRow{"FinishedByTwoSingles",
                 {{1, 1, 2}, {1, 4, 1}, {4, 1, 1}},
                 {{1, 1, 1, 4, 1}, {1, 1, 4, 1, 1}},
                 {{1, 1}, {1, 4}, {4, 1}},
                 {},
                 {}},
        MarksRow{"OverFullByTwoSingles",
                 {{1, 1, 1}, {1, 4, 2}, {4, 1, 3}},
                 {{1, 1, 1, 4, 1}, {1, 1, 4, 1, 1}},
                 {},
                 {{1, 1}},
                 {}},
        MarksRow{"DoubleLinkOnAOne",
                 {{2, 2, 1}, {2, 5, 1}},
                 {{2, 2, 2, 5, 2}},
                 {},
                 {{2, 2}, {2, 5}},
                 {}},
        MarksRow{"CrossingLinks",
                 {{3, 1, 2}, {3, 6, 2}, {1, 3, 2}, {5, 3, 2}},
                 {{3, 1, 3, 6, 1}, {1, 3, 5, 3, 1}},
                 {},
                 {},
                 {0, 1}},
        // Only the links that cross: a link beside them stays plain.
        MarksRow{"CrossingBesideAPlainLink",
                 {{3, 1, 3}, {3, 6, 2}, {1, 3, 2}, {5, 3, 2}, {5, 1, 1}},
                 {{3, 1, 3, 6, 1}, {1, 3, 5, 3, 1}, {3, 1, 5, 1, 1}},
                 {{5, 1}},
                 {},
                 {0, 1}},
        // Meeting at a node is no crossing.
        MarksRow{"LinksMeetingAtANode",
                 {{3, 3, 2}, {3, 6, 1}, {1, 3, 1}},
                 {{3, 3, 3, 6, 1}, {1, 3, 3, 3, 1}},
                 {{3, 3}, {3, 6}, {1, 3}},
                 {},
                 {}},
        MarksRow{
            "LinkOverANode", {{4, 1, 2}, {4, 3, 2}, {4, 6, 2}}, {{4, 1, 4, 6, 1}}, {}, {}, {0}},
        // A double link over a node on a 1 at each end: both mistakes at once.
        MarksRow{"DoubleLinkOverANodeOnOnes",
                 {{1, 5, 1}, {3, 5, 4}, {5, 5, 1}},
                 {{1, 5, 5, 5, 2}},
                 {},
                 {{1, 5}, {5, 5}},
                 {0}}),
    [](const auto& row) { return std::string(row.param.name); });

class BoardMarksView : public BoardMarks {};

// Marks belong to the player's position: the solution view has none.
TEST_F(BoardMarksView, SolutionViewDrawsNoMarks) {
    setUpPosition({"", {{2, 2, 1}, {2, 5, 1}}, {{2, 2, 2, 5, 2}}, {}, {}, {}});
    surface.forget();
    BoardPainter(surface, state, settings, geometry).RedrawBoard(ShowSolution);
    EXPECT_EQ(nodeDrawn(2, 2), std::pair(TestNodeFill, TestNumber));
    EXPECT_EQ(nodeDrawn(2, 5), std::pair(TestNodeFill, TestNumber));
}

// The pairs that see each other, worked out the long way: two nodes of one
// row or column with only empty cells between, none of them inside a player's
// link of the other direction.
std::set<std::pair<int, int>> seeingPairs(const PuzzleState& s) {
    auto node = [&](int r, int c) { return s.NumGrid(r, c) > 0; };
    // Whether the cell lies inside a player's link of its column (or row).
    auto insideLink = [&](int r, int c, bool column) {
        const int at = column ? r : c, end = column ? s.PuzRows : s.PuzCols;
        auto cellAt = [&](int i) { return column ? s.CellNum(i, c) : s.CellNum(r, i); };
        auto isNode = [&](int i) { return column ? node(i, c) : node(r, i); };
        for (int low = 1; low < at; ++low)
            for (int high = at + 1; high <= end; ++high)
                if (isNode(low) && isNode(high) && s.UserLinks(cellAt(low), cellAt(high)) > 0)
                    return true;
        return false;
    };
    std::set<std::pair<int, int>> pairs;
    for (int r = 1; r <= s.PuzRows; ++r) {
        for (int c = 1; c <= s.PuzCols; ++c) {
            if (!node(r, c)) continue;
            int cc = c + 1;
            bool blocked = false;
            for (; cc <= s.PuzCols && !node(r, cc); ++cc) blocked |= insideLink(r, cc, true);
            if (cc <= s.PuzCols && !blocked) pairs.insert({s.CellNum(r, c), s.CellNum(r, cc)});
            int rr = r + 1;
            blocked = false;
            for (; rr <= s.PuzRows && !node(rr, c); ++rr) blocked |= insideLink(rr, c, false);
            if (rr <= s.PuzRows && !blocked) pairs.insert({s.CellNum(r, c), s.CellNum(rr, c)});
        }
    }
    return pairs;
}

class EveryPossibleLink : public ::testing::Test {
  protected:
    EveryPossibleLink() { settings.ShowLines = GuideLinesOpenPairs; }
    void layOut() {
        LayoutBoard(state, settings, geometry);
        ApplyBoardFont(surface, geometry);
        surface.setBackColor(TestBack);
    }
    // The guide lines of a redraw as pairs of cells, smaller cell first.
    std::set<std::pair<int, int>> guidePairs() {
        surface.forget();
        BoardPainter(surface, state, settings, geometry).RedrawBoard(ShowPlayerLinks);
        std::set<std::pair<int, int>> pairs;
        for (const DrawOp& op : surface.opsOfKind(DrawOp::Line)) {
            if (op.colour != TestGuide) continue;
            int a = 0, b = 0;
            for (int k = 1; k <= state.CellCount; ++k) {
                if (geometry.CellX[k] == op.x1 && geometry.CellY[k] == op.y1) a = k;
                if (geometry.CellX[k] == op.x2 && geometry.CellY[k] == op.y2) b = k;
            }
            pairs.insert(std::minmax(a, b));
        }
        return pairs;
    }

    PuzzleState state;
    Settings settings = MakeSettings(200);
    BoardGeometry geometry;
    RecordingSurface surface;
};

// Random positions, links crossing or passing over nodes among them, with a
// stored solution of pairs picked at random: the guide lines are the pairs
// that see each other, whatever the stored links say.
TEST_F(EveryPossibleLink, AreThePairsThatSeeEachOtherNeverTheStoredOnes) {
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        const std::vector<int> nodes = RandomNodes(state, 12, 12, rng);
        for (int n = 0; n < 25; ++n) {
            const int a = nodes[rng() % nodes.size()], b = nodes[rng() % nodes.size()];
            if (a != b && (state.RowOf[a] == state.RowOf[b] || state.ColOf[a] == state.ColOf[b]))
                state.UserLinks.set(a, b, 1 + static_cast<int>(rng() % 2));
            state.SolLinks.push_back({a, b, static_cast<int>(rng() % 3)});
        }
        layOut();
        const auto drawn = guidePairs();
        EXPECT_EQ(drawn, seeingPairs(state)) << "round " << round;
        state.SolLinks.clear();
        EXPECT_EQ(guidePairs(), drawn) << "round " << round;
    }
}

// The stored solution has a-b; once the player's link crosses its way it is
// no possible link and is not drawn, while the solution's pairs still are.
TEST_F(EveryPossibleLink, APairBlockedByAPlayersLinkIsNotDrawn) {
    state = MakeState(5, 5, {{3, 1, 1}, {3, 5, 1}, {1, 3, 1}, {5, 3, 1}});
    const int a = state.CellNum(3, 1), b = state.CellNum(3, 5);
    const int up = state.CellNum(1, 3), down = state.CellNum(5, 3);
    state.SolLinks = {{a, b, KindSingle}};
    layOut();
    EXPECT_EQ(guidePairs(), (std::set<std::pair<int, int>>{{a, b}, {up, down}}));
    state.UserLinks.set(up, down, 1);
    EXPECT_EQ(guidePairs(), (std::set<std::pair<int, int>>{{up, down}}));
    settings.ShowLines = GuideLinesSolution;
    EXPECT_EQ(guidePairs(), (std::set<std::pair<int, int>>{{a, b}}));
    settings.ShowLines = GuideLinesOff;
    EXPECT_TRUE(guidePairs().empty());
}

// What a move changes decides whether the board is drawn again as a whole.
TEST(PositionMarksTest, OnlyPairDiffersTellsAMoveOfItsOwnFromOneThatReachesFurther) {
    Settings settings = MakeSettings(200);
    settings.ShowLines = GuideLinesOpenPairs;
    PuzzleState state = MakeState(5, 5, {{3, 1, 2}, {3, 5, 2}, {1, 3, 2}, {5, 3, 2}, {1, 1, 2}});
    const int a = state.CellNum(3, 1), b = state.CellNum(3, 5);
    const int up = state.CellNum(1, 3), down = state.CellNum(5, 3);
    const int corner = state.CellNum(1, 1);
    const PositionMarks empty = ReadPositionMarks(state, settings);
    state.UserLinks.set(corner, a, 2);  // finishes both ends, blocks nothing
    const PositionMarks cornerLinked = ReadPositionMarks(state, settings);
    EXPECT_TRUE(OnlyPairDiffers(empty, cornerLinked, corner, a));
    state.UserLinks.set(a, b, 1);  // blocks the way from up to down
    const PositionMarks across = ReadPositionMarks(state, settings);
    EXPECT_FALSE(OnlyPairDiffers(cornerLinked, across, a, b));
    settings.ShowLines = GuideLinesSolution;
    const PositionMarks acrossNoPairs = ReadPositionMarks(state, settings);
    state.UserLinks.set(up, down, 1);  // crosses a-b: a-b turns wrong too
    EXPECT_FALSE(OnlyPairDiffers(acrossNoPairs, ReadPositionMarks(state, settings), up, down));
}

// The mistake colour stands apart from what it is drawn beside.
TEST(PositionMarksTest, MistakeColourAvoidsTheLinkColour) {
    Settings settings = MakeSettings(200);
    settings.UserLinkColor = Rgb(230, 0, 0);
    EXPECT_NE(MistakeColour(settings), settings.UserLinkColor);
    settings.UserLinkColor = Rgb(0, 0, 128);
    EXPECT_EQ(MistakeColour(settings), Rgb(230, 0, 0));
}

}  // namespace
}  // namespace ketta
