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
    const int result = search();
    if (result < 0) return JudgeAnswer::Unknown;
    if (result == 0) return JudgeAnswer::Unsolvable;
    return JudgeAnswer::Solvable;
}

// 1: a solution (in witness_), 0: none, -1: out of budget. Depth first
// over the open pairs in their order, the most links first, without a call
// per position: on a small grid the calls cost as much as the positions.
int SmallJudge::search() {
    std::array<std::int8_t, kMaxPairs> added, fewest;  // per level
    int level = 0;
    // Gives the pair of a level `add` more links than its least.
    auto place = [&](int at, int add) {
        const int p = open_[at];
        added[at] = static_cast<std::int8_t>(add);
        value_[p] = static_cast<std::int8_t>(value_[p] + add);
        wanted_[u_[p]] -= add;
        wanted_[v_[p]] -= add;
        if (value_[p] > 0) used_ |= std::uint64_t{1} << p;
    };
    auto unplace = [&](int at) {
        const int p = open_[at], add = added[at];
        value_[p] = static_cast<std::int8_t>(value_[p] - add);
        wanted_[u_[p]] += add;
        wanted_[v_[p]] += add;
        if (value_[p] == 0) used_ &= ~(std::uint64_t{1} << p);
    };
    for (;;) {
        ++positions_;
        if (budget_-- == 0) return -1;
        bool deeper = false;
        if (level == openCount_) {
            if (joined()) {
                std::copy(value_.begin(), value_.begin() + pairs_, witness_.begin());
                return 1;
            }
        } else {
            const int p = open_[level], u = u_[p], v = v_[p], room = room_[p];
            // A link crossing one chosen before is impossible; the node's
            // other open pairs must be able to give what this one does not.
            const int wantU = wanted_[u], wantV = wanted_[v];
            int most = std::min(room, std::min(wantU, wantV));
            if (value_[p] == 0 && (crosses_[p] & used_)) most = 0;
            const int least =
                std::max(0, std::max(wantU - (roomLeft_[u] - room), wantV - (roomLeft_[v] - room)));
            if (least <= most) {
                roomLeft_[u] -= room;
                roomLeft_[v] -= room;
                fewest[level] = static_cast<std::int8_t>(least);
                place(level, most);
                ++level;
                deeper = true;
            }
        }
        if (deeper) continue;
        // Back to the newest level with fewer links left to try.
        for (;;) {
            if (level == 0) return 0;
            --level;
            const int add = added[level];
            unplace(level);
            if (add > fewest[level]) {
                place(level, add - 1);
                ++level;
                break;
            }
            const int p = open_[level];
            roomLeft_[u_[p]] += room_[p];
            roomLeft_[v_[p]] += room_[p];
        }
    }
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
