// The repaired solutions of the feasibility check: a yes from WitnessRepair
// is a yes for the question, so every repaired solution must be a whole
// solution within the bounds, and a refused repair must leave the solution
// as it was. Small grids, all of whose solutions are known by trying every
// link count, are repaired towards every other count of every pair.
#include "solver/feasibility/witness_repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/row_print.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// Rows of the grid: a digit is a node with that number, '.' an empty cell.
PairGraph graphOf(const std::vector<std::string>& rows) {
    PairGraph graph;
    std::vector<std::vector<int>> nodeAt(rows.size(), std::vector<int>(rows[0].size(), -1));
    std::vector<std::array<int, 2>> where;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] != '.') {
                nodeAt[r][c] = static_cast<int>(graph.need.size());
                graph.need.push_back(rows[r][c] - '0');
                where.push_back({static_cast<int>(r), static_cast<int>(c)});
            }
    struct Span {
        int fixed, from, to;  // the row (column) and the columns (rows) between
        bool row;
    };
    std::vector<Span> spans;
    for (size_t i = 0; i < where.size(); ++i) {
        const auto [r, c] = where[i];
        for (int c2 = c + 1; c2 < static_cast<int>(rows[r].size()); ++c2)
            if (nodeAt[r][c2] >= 0) {
                graph.pairs.push_back({static_cast<int>(i), nodeAt[r][c2], 0});
                spans.push_back({r, c, c2, true});
                break;
            }
        for (int r2 = r + 1; r2 < static_cast<int>(rows.size()); ++r2)
            if (nodeAt[r2][c] >= 0) {
                graph.pairs.push_back({static_cast<int>(i), nodeAt[r2][c], 0});
                spans.push_back({c, r, r2, false});
                break;
            }
    }
    for (size_t a = 0; a < spans.size(); ++a)
        for (size_t b = 0; b < spans.size(); ++b) {
            const Span& across = spans[a];
            const Span& down = spans[b];
            if (!across.row || down.row) continue;
            if (across.from < down.fixed && down.fixed < across.to && down.from < across.fixed &&
                across.fixed < down.to)
                graph.crossings.push_back({static_cast<int>(a), static_cast<int>(b)});
        }
    return graph;
}

bool solves(const PairGraph& graph, const std::vector<std::int8_t>& links) {
    std::vector<int> ends(graph.need.size(), 0);
    for (size_t p = 0; p < graph.pairs.size(); ++p) {
        ends[graph.pairs[p].u] += links[p];
        ends[graph.pairs[p].v] += links[p];
    }
    if (ends != graph.need) return false;
    for (const auto& [a, b] : graph.crossings)
        if (links[a] > 0 && links[b] > 0) return false;
    std::vector<int> group(graph.need.size());
    for (size_t i = 0; i < group.size(); ++i) group[i] = static_cast<int>(i);
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t p = 0; p < graph.pairs.size(); ++p) {
            int& gu = group[graph.pairs[p].u];
            int& gv = group[graph.pairs[p].v];
            if (links[p] == 0 || gu == gv) continue;
            gu = gv = std::min(gu, gv);
            merged = true;
        }
    }
    for (int g : group)
        if (g != 0) return false;
    return true;
}

std::vector<std::vector<std::int8_t>> allSolutions(const PairGraph& graph) {
    std::vector<std::vector<std::int8_t>> found;
    std::vector<std::int8_t> links(graph.pairs.size(), 0);
    for (;;) {
        if (solves(graph, links)) found.push_back(links);
        size_t p = 0;
        while (p < links.size() && links[p] == 2) links[p++] = 0;
        if (p == links.size()) return found;
        ++links[p];
    }
}

bool within(const PairBounds& bounds, const std::vector<std::int8_t>& links) {
    for (size_t p = 0; p < links.size(); ++p)
        if (links[p] < bounds.least[p] || links[p] > bounds.most[p]) return false;
    return true;
}

struct GridCase {
    const char* name;
    std::vector<std::string> rows;
    int repairs;  // repairs that succeed, over every solution, pair, count and bound
};

class WitnessRepairTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(WitnessRepairTest, RepairsOnlyIntoSolutionsWithinTheBounds) {
    const PairGraph graph = graphOf(GetParam().rows);
    const std::vector<std::vector<std::int8_t>> solutions = allSolutions(graph);
    ASSERT_FALSE(solutions.empty());
    WitnessRepair repair;
    repair.prepare(graph);
    int repairs = 0;
    for (const std::vector<std::int8_t>& solution : solutions)
        for (size_t p = 0; p < graph.pairs.size(); ++p)
            for (int count = 0; count <= 2; ++count) {
                if (count == solution[p]) continue;
                // The trial's count at least, or an exclusion of more.
                for (bool exclusion : {false, true}) {
                    PairBounds bounds;
                    bounds.open(graph.pairs.size());
                    (exclusion ? bounds.most : bounds.least)[p] = static_cast<std::int8_t>(count);
                    if (within(bounds, solution)) continue;
                    std::vector<std::int8_t> repaired = solution;
                    SCOPED_TRACE("pair " + std::to_string(p) + " count " + std::to_string(count));
                    if (repair.repair(bounds, repaired)) {
                        ++repairs;
                        EXPECT_TRUE(solves(graph, repaired));
                        EXPECT_TRUE(within(bounds, repaired));
                    } else {
                        EXPECT_EQ(repaired, solution);
                    }
                }
            }
    EXPECT_EQ(repairs, GetParam().repairs);
}

// Ring: the links move around the square, both ways, from both solutions.
// Split: the one solution; the only ring that meets the numbers elsewhere
// would cut the square in two. Crossing: the middle pairs cross; a ring
// never opens one while the other is used, and a bound that opens one
// across the other is left to the judges. Ladder: nine nodes in four squares,
// where a pair that loses its last link may leave its ends joined the other
// way round one square or cut a corner off.
INSTANTIATE_TEST_SUITE_P(
    Grids, WitnessRepairTest,
    ::testing::Values(GridCase{"Ring", {"3.3", "...", "3.3"}, 8},
                      GridCase{"Split", {"2.2", "...", "2.2"}, 0},
                      GridCase{"Crossing", {"2.3.2", ".....", "3...3", ".....", "2.3.2"}, 36},
                      GridCase{"Ladder", {"2.3.2", ".....", "3.4.3", ".....", "2.3.2"}, 616}),
    testing::RowName());

}  // namespace
}  // namespace ketta
