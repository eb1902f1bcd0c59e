#include "solver/feasibility/small_judge.h"

#include <algorithm>

namespace ketta {

void SmallJudge::prepare(const PairGraph& graph) {
    nodes_ = static_cast<int>(graph.need.size());
    pairs_ = static_cast<int>(graph.pairs.size());
    for (int n = 0; n < nodes_; ++n) need_[n] = graph.need[n];
    for (int p = 0; p < pairs_; ++p) {
        u_[p] = static_cast<std::uint8_t>(graph.pairs[p].u);
        v_[p] = static_cast<std::uint8_t>(graph.pairs[p].v);
        crosses_[p] = 0;
    }
    for (const auto& [a, b] : graph.crossings) {
        crosses_[a] |= std::uint64_t{1} << b;
        crosses_[b] |= std::uint64_t{1} << a;
    }
    witness_.resize(pairs_);
    positions_ = 0;
}

JudgeAnswer SmallJudge::solvable(const PairBounds& bounds, long budget) {
    const std::int8_t* least = bounds.least.data();
    const std::int8_t* most = bounds.most.data();
    for (int n = 0; n < nodes_; ++n) {
        wanted_[n] = need_[n];
        roomLeft_[n] = 0;
    }
    // Placed links come first: they close what they cross.
    std::uint64_t placed = 0, closed = 0;
    for (int p = 0; p < pairs_; ++p) {
        if (least[p] > most[p]) return JudgeAnswer::Unsolvable;
        value_[p] = least[p];
        if (least[p] == 0) continue;
        placed |= std::uint64_t{1} << p;
        closed |= crosses_[p];
        wanted_[u_[p]] -= least[p];
        wanted_[v_[p]] -= least[p];
    }
    if (placed & closed) return JudgeAnswer::Unsolvable;
    openCount_ = 0;
    for (int p = 0; p < pairs_; ++p) {
        const int room = (closed >> p & 1) ? 0 : most[p] - least[p];
        room_[p] = static_cast<std::int8_t>(room);
        if (room == 0) continue;
        open_[openCount_++] = static_cast<std::uint8_t>(p);
        roomLeft_[u_[p]] += room;
        roomLeft_[v_[p]] += room;
    }
    for (int n = 0; n < nodes_; ++n)
        if (wanted_[n] < 0 || wanted_[n] > roomLeft_[n]) return JudgeAnswer::Unsolvable;
    used_ = placed;
    budget_ = budget;
    const int result = search(0);
    if (result < 0) return JudgeAnswer::Unknown;
    if (result == 0) return JudgeAnswer::Unsolvable;
    return JudgeAnswer::Solvable;
}

// 1: a solution (in witness_), 0: none below, -1: out of budget.
int SmallJudge::search(int index) {
    ++positions_;
    if (budget_-- == 0) return -1;
    if (index == openCount_) {
        if (!joined()) return 0;
        std::copy(value_.begin(), value_.begin() + pairs_, witness_.begin());
        return 1;
    }
    const int p = open_[index], u = u_[p], v = v_[p], room = room_[p];
    const bool fresh = value_[p] == 0;
    // A link crossing one chosen before is impossible; the node's other open
    // pairs must be able to give what this one does not.
    int most = std::min({room, wanted_[u], wanted_[v]});
    if (fresh && (crosses_[p] & used_)) most = 0;
    int least =
        std::max({0, wanted_[u] - (roomLeft_[u] - room), wanted_[v] - (roomLeft_[v] - room)});
    if (least > most) return 0;
    const std::int8_t base = value_[p];
    roomLeft_[u] -= room;
    roomLeft_[v] -= room;
    int result = 0;
    for (int add = most; add >= least && result == 0; --add) {
        value_[p] = static_cast<std::int8_t>(base + add);
        wanted_[u] -= add;
        wanted_[v] -= add;
        const std::uint64_t before = used_;
        if (value_[p] > 0) used_ |= std::uint64_t{1} << p;
        result = search(index + 1);
        used_ = before;
        wanted_[u] += add;
        wanted_[v] += add;
    }
    roomLeft_[u] += room;
    roomLeft_[v] += room;
    value_[p] = base;
    return result;
}

// Whether the chosen links join every node into one group.
bool SmallJudge::joined() const {
    if (nodes_ <= 1) return true;
    std::array<std::uint8_t, kMaxNodes> root;
    for (int n = 0; n < nodes_; ++n) root[n] = static_cast<std::uint8_t>(n);
    auto find = [&root](int n) {
        while (root[n] != n) n = root[n] = root[root[n]];
        return n;
    };
    int groups = nodes_;
    for (std::uint64_t rest = used_; rest != 0; rest &= rest - 1) {
        const int p = __builtin_ctzll(rest);
        const int a = find(u_[p]), b = find(v_[p]);
        if (a == b) continue;
        root[a] = static_cast<std::uint8_t>(b);
        --groups;
    }
    return groups == 1;
}

}  // namespace ketta
