// The bridge walk behind every joining rule of the feasibility check: what it
// reaches, its bridges and the parts each node's loss would leave must be
// those of the graph, for small graphs worked out by hand and for seeded
// random ones checked by removing each edge and each node in turn. One walk
// serves all graphs, so that storage kept from a larger graph cannot leak
// into a smaller one.
#include "solver/feasibility/pair_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "row_name.h"

namespace ketta {
namespace {

struct Graph {
    int nodes = 0;
    std::vector<int> from, to;
    std::vector<bool> open;  // per edge
};

Adjacency adjacencyOf(const Graph& graph) {
    Adjacency adjacency;
    adjacency.build(graph.nodes, graph.from, graph.to);
    return adjacency;
}

// The nodes reached from start over open edges, leaving out one edge and one
// node (-1: none), each as a part number; -1 for nodes not reached.
std::vector<int> partsWithout(const Graph& graph, int start, int lostEdge, int lostNode) {
    std::vector<int> part(graph.nodes, -1);
    int parts = 0;
    auto fill = [&](int seed) {
        std::vector<int> todo{seed};
        part[seed] = parts;
        while (!todo.empty()) {
            const int n = todo.back();
            todo.pop_back();
            for (size_t e = 0; e < graph.from.size(); ++e) {
                if (!graph.open[e] || static_cast<int>(e) == lostEdge) continue;
                const int a = graph.from[e], b = graph.to[e];
                const int far = a == n ? b : b == n ? a : -1;
                if (far < 0 || far == lostNode || part[far] >= 0) continue;
                part[far] = parts;
                todo.push_back(far);
            }
        }
        ++parts;
    };
    fill(start);
    return part;
}

struct Expected {
    int reached = 0;
    std::vector<int> bridges;  // edges, in any order
    std::vector<int> parts;    // per reached node
};

// What the walk should find, by brute force: each open edge and each
// reached node taken away in turn.
Expected expectedOf(const Graph& graph, int start) {
    Expected want;
    const std::vector<int> all = partsWithout(graph, start, -1, -1);
    want.reached =
        static_cast<int>(std::count_if(all.begin(), all.end(), [](int p) { return p >= 0; }));
    for (size_t e = 0; e < graph.from.size(); ++e) {
        if (!graph.open[e] || all[graph.from[e]] < 0) continue;
        const std::vector<int> cut = partsWithout(graph, start, static_cast<int>(e), -1);
        if (cut[graph.from[e]] < 0 || cut[graph.to[e]] < 0)
            want.bridges.push_back(static_cast<int>(e));
    }
    want.parts.assign(graph.nodes, 0);
    for (int v = 0; v < graph.nodes; ++v) {
        if (all[v] < 0) continue;
        // The parts the others fall into: fill from each other reached node not
        // yet in a part, walking around v.
        std::vector<int> part(graph.nodes, -1);
        int count = 0;
        for (int seed = 0; seed < graph.nodes; ++seed) {
            if (seed == v || all[seed] < 0 || part[seed] >= 0) continue;
            const std::vector<int> from = partsWithout(graph, seed, -1, v);
            for (int n = 0; n < graph.nodes; ++n)
                if (from[n] >= 0) part[n] = count;
            ++count;
        }
        want.parts[v] = count;
    }
    return want;
}

// The walk's answers must match, and its tree must be a tree of the graph
// whose places number each node's descendants back to back.
void expectWalk(BridgeWalk& walk, const Graph& graph, int start, const Expected& want) {
    const Adjacency adjacency = adjacencyOf(graph);
    const int reached = walk.walk(adjacency, start, [&graph](int e) { return graph.open[e]; });
    ASSERT_EQ(reached, want.reached);
    std::vector<int> bridges;
    for (int g : walk.bridges) bridges.push_back(walk.via[g]);
    std::sort(bridges.begin(), bridges.end());
    EXPECT_EQ(bridges, want.bridges);
    for (int v = 0; v < graph.nodes; ++v) {
        if (walk.order[v] < 0) {
            EXPECT_EQ(want.parts[v], 0) << "node " << v << " is reached";
            continue;
        }
        EXPECT_EQ(walk.parts[v], want.parts[v]) << "node " << v;
        EXPECT_EQ(walk.nodeAt[walk.order[v]], v);
        if (v == start) {
            EXPECT_EQ(walk.up[v], -1);
            EXPECT_EQ(walk.via[v], -1);
            EXPECT_EQ(walk.subtreeEnd[v], reached);
            continue;
        }
        const int e = walk.via[v], parent = walk.up[v];
        ASSERT_GE(e, 0);
        EXPECT_TRUE(graph.open[e]);
        EXPECT_TRUE((graph.from[e] == v && graph.to[e] == parent) ||
                    (graph.to[e] == v && graph.from[e] == parent))
            << "node " << v;
        // Below its parent: its places lie within the parent's.
        EXPECT_GT(walk.order[v], walk.order[parent]);
        EXPECT_LE(walk.subtreeEnd[v], walk.subtreeEnd[parent]);
    }
}

struct HandRow {
    std::string name;
    int nodes;
    std::vector<std::pair<int, int>> edges;
    std::vector<int> closed;  // edges not open
    int start;
    Expected want;
    friend void PrintTo(const HandRow& row, std::ostream* out) { *out << row.name; }
};

class BridgeWalkHandTest : public ::testing::TestWithParam<HandRow> {};

TEST_P(BridgeWalkHandTest, FindsReachBridgesAndParts) {
    const HandRow& row = GetParam();
    Graph graph;
    graph.nodes = row.nodes;
    for (const auto& [a, b] : row.edges) {
        graph.from.push_back(a);
        graph.to.push_back(b);
    }
    graph.open.assign(row.edges.size(), true);
    for (int e : row.closed) graph.open[e] = false;
    BridgeWalk walk;
    expectWalk(walk, graph, row.start, row.want);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BridgeWalkHandTest,
    ::testing::Values(
        HandRow{"LoneNode", 1, {}, {}, 0, {1, {}, {0}}},
        HandRow{"PathFromItsMiddle", 3, {{0, 1}, {1, 2}}, {}, 1, {3, {0, 1}, {1, 2, 1}}},
        HandRow{"Triangle", 3, {{0, 1}, {1, 2}, {2, 0}}, {}, 0, {3, {}, {1, 1, 1}}},
        HandRow{"TrianglesSharingANode",
                5,
                {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}},
                {},
                0,
                {5, {}, {1, 1, 2, 1, 1}}},
        HandRow{
            "TwoEdgesBetweenTheSameNodes", 3, {{0, 1}, {1, 0}, {1, 2}}, {}, 0, {3, {2}, {1, 2, 1}}},
        HandRow{
            "ClosedEdgeCutsOffATail", 4, {{0, 1}, {1, 2}, {2, 3}}, {1}, 0, {2, {0}, {1, 1, 0, 0}}},
        HandRow{"ClosedEdgeLeavesARingABridge",
                4,
                {{0, 1}, {1, 2}, {2, 0}, {2, 3}},
                {0},
                3,
                {4, {1, 2, 3}, {1, 1, 3, 1}}},
        HandRow{
            "StarFromItsCentre", 4, {{0, 1}, {0, 2}, {0, 3}}, {}, 0, {4, {0, 1, 2}, {3, 1, 1, 1}}},
        HandRow{"SquareWithATail",
                5,
                {{4, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 0}},
                {},
                4,
                {5, {0}, {2, 1, 1, 1, 1}}},
        HandRow{"UnreachedPart", 4, {{0, 1}, {2, 3}}, {}, 0, {2, {0}, {1, 1, 0, 0}}}),
    testing::RowName{});

// Seeded random graphs of 1 to 24 nodes, sparse to dense, some edges closed,
// some doubled; all walked by one walk, larger and smaller in turn.
TEST(BridgeWalkTest, AgreesWithRemovingEachEdgeAndNodeOnRandomGraphs) {
    std::mt19937 random(20261219);
    BridgeWalk walk;
    for (int round = 0; round < 400; ++round) {
        Graph graph;
        graph.nodes = 1 + static_cast<int>(random() % 24);
        const int edges = graph.nodes > 1 ? static_cast<int>(random() % (2 * graph.nodes + 1)) : 0;
        for (int e = 0; e < edges; ++e) {
            const int a = static_cast<int>(random() % graph.nodes);
            int b = static_cast<int>(random() % (graph.nodes - 1));
            if (b >= a) ++b;
            graph.from.push_back(a);
            graph.to.push_back(b);
            graph.open.push_back(random() % 5 != 0);
        }
        const int start = static_cast<int>(random() % graph.nodes);
        SCOPED_TRACE("round " + std::to_string(round));
        expectWalk(walk, graph, start, expectedOf(graph, start));
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace ketta
