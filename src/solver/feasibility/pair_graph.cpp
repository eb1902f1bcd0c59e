#include "solver/feasibility/pair_graph.h"

#include <algorithm>

namespace ketta {

PairGraph BuildPairGraph(const PuzzleState& state, const SolverState& solver) {
    PairGraph graph;
    BuildPairGraph(state, solver, graph);
    return graph;
}

void BuildPairGraph(const PuzzleState& state, const SolverState& solver, PairGraph& graph) {
    const int count = static_cast<int>(solver.index.nodes.size());
    graph.need.assign(count, 0);
    graph.pairs.clear();
    graph.crossings.clear();
    std::vector<int>& pairOfEntry = graph.pairOfEntry;
    pairOfEntry.assign(state.SolLinks.size(), -1);
    // The two directions spelt out: a loop over them costs a small puzzle more
    // than its pairs do.
    auto add = [&](int i, const SolverNode& node, int d) {
        if (node.nbr[d] < 0 || node.pairEntry[d] < 0) return;
        pairOfEntry[node.pairEntry[d]] = static_cast<int>(graph.pairs.size());
        graph.pairs.push_back({i, node.nbr[d], node.pairEntry[d]});
    };
    for (int i = 0; i < count; ++i) {
        const SolverNode& node = solver.index.nodes[i];
        graph.need[i] = std::max(0, solver.start.numbers(node.row, node.col));
        add(i, node, DirRight);
        add(i, node, DirDown);
    }
    // A row pair and a column pair cross where both pass the same empty cell.
    auto pairThrough = [&](int stopper, int d) {
        if (stopper < 0) return -1;
        const int entry = solver.index.nodes[stopper].pairEntry[d];
        return entry < 0 ? -1 : pairOfEntry[entry];
    };
    // Only the cells a row pair passes can be crossed. Row pairs follow the
    // nodes row by row and pass no cell twice, so the crossings come in the
    // order of their cells.
    for (int i = 0; i < count; ++i) {
        const int across = pairThrough(i, DirRight);
        if (across < 0) continue;
        const int first = solver.index.nodes[i].cell;
        const int last = solver.index.nodes[solver.index.nodes[i].nbr[DirRight]].cell;
        for (int cell = first + 1; cell < last; ++cell) {
            const int down = pairThrough(solver.index.cellStopper[cell][DirUp], DirDown);
            if (down >= 0) graph.crossings.push_back({across, down});
        }
    }
}

std::vector<std::vector<int>> CandidateOrder(const PairGraph& graph, const SolverState& solver) {
    std::vector<std::vector<int>> order;
    CandidateOrder(graph, solver, order);
    return order;
}

void CandidateOrder(const PairGraph& graph, const SolverState& solver,
                    std::vector<std::vector<int>>& order) {
    // The pairs to the left and above are listed with the neighbour there.
    order.resize(graph.need.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i].clear();
        for (int d : {DirLeft, DirRight, DirUp, DirDown}) {
            const int other = solver.index.nodes[i].nbr[d];
            if (other < 0) continue;
            const int owner = d == DirLeft || d == DirUp ? other : static_cast<int>(i);
            const int ownDirection = d == DirLeft ? DirRight : d == DirUp ? DirDown : d;
            const int entry = solver.index.nodes[owner].pairEntry[ownDirection];
            if (entry >= 0 && graph.pairOfEntry[entry] >= 0)
                order[i].push_back(graph.pairOfEntry[entry]);
        }
    }
}

}  // namespace ketta
