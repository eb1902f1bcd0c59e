/*
 * Reads the player's links into a sorted list, counts which cells they cover in each direction,
 * and derives from that the wrong links, the node marks and the pairs that are still open.
 * ReadPositionMarks runs these steps in order, since the crossing checks need the cover of all
 * links complete. The two lookups on the result search sorted lists, so the order in which links
 * and pairs are collected matters. The rest compares two such results and picks colours for
 * showing them.
 */
#include "board/position_marks.h"

#include <algorithm>
#include <cmath>

#include "solver/check/link_facts.h"

namespace ketta {

namespace {

// Strong colours for mistakes, the most expected first.
constexpr Colour MistakeCandidates[] = {Rgb(230, 0, 0), Rgb(255, 110, 0), Rgb(220, 0, 220),
                                        Rgb(0, 90, 255), Rgb(0, 170, 60)};
// Far enough apart to tell at a glance on a thin line (weighted RGB distance,
// 0 to about 765).
constexpr double ApartEnough = 200.0;

// The weight of red grows from 2 to about 3 with the mean red of the two colours while that of
// blue falls from about 3 to 2. From the first candidate, (230, 0, 0), to white it gives about
// 629.
double distance(Colour x, Colour y) {
    const double meanRed = (RedOf(x) + RedOf(y)) / 2.0;
    const double dr = RedOf(x) - RedOf(y);
    const double dg = GreenOf(x) - GreenOf(y);
    const double db = BlueOf(x) - BlueOf(y);
    return std::sqrt((2.0 + meanRed / 256.0) * dr * dr + 4.0 * dg * dg +
                     (2.0 + (255.0 - meanRed) / 256.0) * db * db);
}

bool isNode(const PuzzleState& state, int k) {
    return IsNodeCell(state, state.NumGrid, k);
}

// Every node row by row, with its row and column and the puzzle's size.
template <typename Visit>
void eachNode(const PuzzleState& state, Visit visit) {
    const int rows = std::min(state.PuzRows, MaxRows);
    const int cols = std::min(state.PuzCols, MaxCols);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const int a = state.CellNum(r, c);
            if (isNode(state, a)) visit(a, r, c, rows, cols);
        }
    }
}

// Looks only right and down, so each link is found once, from its lower cell. Taking the row
// before the column yields the order by a and then b that wrongLink searches by, given cell
// numbers that rise along a row and from row to row.
void readLinks(const PuzzleState& state, std::vector<MarkedLink>& links) {
    eachNode(state, [&](int a, int r, int c, int rows, int cols) {
        auto take = [&](int b) {
            const int count = state.UserLinks(a, b);
            if (count > 0 && isNode(state, b)) links.push_back({a, b, count, false});
        };
        // Goes on past the nearest node, because a link that passes over a node must be listed too
        // before it can be marked wrong.
        for (int cc = c + 1; cc <= cols; ++cc) take(state.CellNum(r, cc));
        for (int rr = r + 1; rr <= rows; ++rr) take(state.CellNum(rr, c));
    });
}

// Cells covered by the inside of a link of each direction, counted.
struct Cover {
    std::array<std::uint16_t, MaxCells + 1> across{};  // by row links
    std::array<std::uint16_t, MaxCells + 1> down{};    // by column links
};

void coverCells(const PuzzleState& state, const std::vector<MarkedLink>& links, Cover& cover) {
    for (const MarkedLink& link : links) {
        auto& counts = state.RowOf[link.a] == state.RowOf[link.b] ? cover.across : cover.down;
        ForCellsBetween(state, link.a, link.b, [&](int k) {
            // Links of one direction may overlap, so cells are counted, not just flagged.
            ++counts[k];
            return true;
        });
    }
}

// Whether a row pair's way meets a column link, or a column pair's a row link.
bool wayCrossed(const PuzzleState& state, const Cover& cover, int a, int b) {
    // Only the other direction counts, or a link would cross itself. A link in row 2 from column 1
    // to 4 and one in column 3 from row 1 to 3 share the cell at row 2, column 3: each finds the
    // other there, and both come out wrong.
    const auto& other = state.RowOf[a] == state.RowOf[b] ? cover.down : cover.across;
    return !ForCellsBetween(state, a, b, [&](int k) { return other[k] == 0; });
}

void markWrongLinks(const PuzzleState& state, const Cover& cover, std::vector<MarkedLink>& links) {
    for (MarkedLink& link : links) {
        const bool overNode =
            !ForCellsBetween(state, link.a, link.b, [&](int k) { return !isNode(state, k); });
        link.wrong = overNode || wayCrossed(state, cover, link.a, link.b);
    }
}

void markNodes(const PuzzleState& state, const Settings& settings,
               const std::vector<MarkedLink>& links, PositionMarks& marks) {
    std::array<int, MaxCells + 1> ends{};
    for (const MarkedLink& link : links) {
        // A double link adds 2 at both ends. A node numbered 3 with a double and a single link has
        // 3 ends and is finished; one more single link makes 4, and it is over-full.
        ends[link.a] += link.count;
        ends[link.b] += link.count;
    }
    for (int k = 1; k <= state.CellCount && k <= MaxCells; ++k) {
        if (!isNode(state, k)) continue;
        const int number = state.NumGrid(state.RowOf[k], state.ColOf[k]);
        if (ends[k] == number && settings.ShowFinished) marks.node[k] = NodeMark::Finished;
        if (ends[k] > number && settings.ShowMistakes) marks.node[k] = NodeMark::OverFull;
    }
}

// The nearest node to the right and below each node, the way there free of
// the other direction's links. An empty cell holds less than 0; anything
// else ends the look.
void findOpenPairs(const PuzzleState& state, const Cover& cover, PositionMarks& marks) {
    eachNode(state, [&](int a, int r, int c, int rows, int cols) {
        auto look = [&](int dr, int dc) {
            int rr = r + dr, cc = c + dc;
            while (rr <= rows && cc <= cols && state.NumGrid(rr, cc) < 0) rr += dr, cc += dc;
            if (rr > rows || cc > cols) return;
            const int b = state.CellNum(rr, cc);
            // The cell that ended the look need not be a node; then there is no pair.
            if (isNode(state, b) && !wayCrossed(state, cover, a, b))
                marks.openPairs.emplace_back(a, b);
        };
        // Right before down keeps openPairs sorted, which the binary search in openPair needs.
        look(0, 1);
        look(1, 0);
    });
}

}  // namespace

bool PositionMarks::wrongLink(int a, int b) const {
    // The list holds each link with the lower cell first, so callers may give the pair in either
    // order.
    if (a > b) std::swap(a, b);
    const auto at = std::lower_bound(links.begin(), links.end(), std::make_pair(a, b),
                                     [](const MarkedLink& l, const std::pair<int, int>& p) {
                                         return std::make_pair(l.a, l.b) < p;
                                     });
    return at != links.end() && at->a == a && at->b == b && at->wrong;
}

bool PositionMarks::openPair(int a, int b) const {
    if (a > b) std::swap(a, b);
    return std::binary_search(openPairs.begin(), openPairs.end(), std::make_pair(a, b));
}

PositionMarks ReadPositionMarks(const PuzzleState& state, const Settings& settings) {
    PositionMarks marks;
    readLinks(state, marks.links);
    const bool pairs = settings.ShowLines == GuideLinesOpenPairs;
    // The links are returned even when no marks are wanted, all with wrong left false.
    if (!settings.ShowMistakes && !settings.ShowFinished && !pairs) return marks;
    Cover cover;
    coverCells(state, marks.links, cover);
    if (settings.ShowMistakes) markWrongLinks(state, cover, marks.links);
    markNodes(state, settings, marks.links, marks);
    if (pairs) findOpenPairs(state, cover, marks);
    return marks;
}

bool OnlyPairDiffers(const PositionMarks& before, const PositionMarks& after, int a, int b) {
    if (before.openPairs != after.openPairs) return false;
    for (int k = 0; k <= MaxCells; ++k)
        if (k != a && k != b && before.node[k] != after.node[k]) return false;
    if (a > b) std::swap(a, b);
    // The wrong links other than a-b, in order, must be the same.
    auto next = [a, b](const std::vector<MarkedLink>& links, size_t& i) {
        while (i < links.size() && (!links[i].wrong || (links[i].a == a && links[i].b == b))) ++i;
        // Null means that no further wrong link is left in that list.
        return i < links.size() ? &links[i] : nullptr;
    };
    size_t i = 0, j = 0;
    while (true) {
        const MarkedLink* x = next(before.links, i);
        const MarkedLink* y = next(after.links, j);
        // The lists agree only if both run out together. With 3-7 and 5-9 wrong before and only
        // 3-7 after, the result is true for the pair 5-9 but false for 3-7, where 5-9 is left
        // without a partner.
        if (!x || !y) return x == y;
        if (x->a != y->a || x->b != y->b) return false;
        ++i;
        ++j;
    }
}

Colour MistakeColour(const Settings& settings) {
    const Colour around[] = {settings.SchemeColors[2], settings.UserLinkColor, settings.GuideColor,
                             settings.NodeFillColor};
    Colour best = MistakeCandidates[0];
    double bestApart = -1.0;
    for (Colour candidate : MistakeCandidates) {
        double apart = 1e9;
        // A candidate is judged by the colour it comes closest to, so standing out from three of
        // the four is not enough.
        for (Colour other : around) apart = std::min(apart, distance(candidate, other));
        if (apart >= ApartEnough) return candidate;
        // On a tie the earlier candidate stays.
        if (apart > bestApart) {
            bestApart = apart;
            best = candidate;
        }
    }
    return best;
}

Colour FinishedNumberColour(const Settings& settings) {
    const Colour n = settings.NumberColor, f = settings.NodeFillColor;
    // Halves round up: 0 and 255 give 128.
    auto half = [](int x, int y) { return (x + y + 1) / 2; };
    return Rgb(half(RedOf(n), RedOf(f)), half(GreenOf(n), GreenOf(f)), half(BlueOf(n), BlueOf(f)));
}

Colour InkOn(Colour colour) {
    // The weights add up to 1000, so the result stays within 0 to 255. Pure yellow gives 225 and
    // takes black ink; (230, 0, 0) gives 68 and takes white.
    const int luminance =
        (RedOf(colour) * 299 + GreenOf(colour) * 587 + BlueOf(colour) * 114) / 1000;
    return luminance < 128 ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
}

}  // namespace ketta
