#include "solver/feasibility.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ketta {

namespace {
constexpr long kFirstBudget = 200;
}  // namespace

void FeasibilityCheck::Lists::build(int owners, const std::vector<std::pair<int, int>>& rows) {
    start.assign(owners + 2, 0);
    for (const auto& row : rows) ++start[row.first + 2];
    for (int i = 2; i < owners + 2; ++i) start[i] += start[i - 1];
    items.resize(rows.size());
    for (const auto& row : rows) items[start[row.first + 1]++] = row.second;
}

void FeasibilityCheck::prepare(const PuzzleState& state, const SolverState& solver) {
    const int count = static_cast<int>(solver.nodes.size());
    nodeOf_ = solver.nodeOfCell;
    need_.assign(count, 0);
    pairs_.clear();
    std::vector<std::pair<int, int>> rows;
    std::vector<int> pairOfEntry(state.SolLinks.size(), -1);
    for (int i = 0; i < count; ++i) {
        const SolverNode& node = solver.nodes[i];
        need_[i] = std::max(0, solver.startNumbers(node.row, node.col));
        for (int d : {DirRight, DirDown}) {
            if (node.nbr[d] < 0 || node.pairEntry[d] < 0) continue;
            Pair pair;
            pair.u = i;
            pair.v = node.nbr[d];
            pair.entry = node.pairEntry[d];
            const int index = static_cast<int>(pairs_.size());
            pairOfEntry[pair.entry] = index;
            rows.push_back({pair.u, index});
            rows.push_back({pair.v, index});
            pairs_.push_back(pair);
        }
    }
    nodePairs_.build(count, rows);
    rows.clear();
    // A row pair and a column pair cross where both pass the same empty cell.
    auto pairThrough = [&](int stopper, int d) {
        if (stopper < 0) return -1;
        const int entry = solver.nodes[stopper].pairEntry[d];
        return entry < 0 ? -1 : pairOfEntry[entry];
    };
    for (int cell = 1; cell <= state.CellCount; ++cell) {
        if (solver.nodeOfCell[cell] >= 0) continue;
        const int across = pairThrough(solver.cellStopper[cell][DirLeft], DirRight);
        const int down = pairThrough(solver.cellStopper[cell][DirUp], DirDown);
        if (across < 0 || down < 0) continue;
        rows.push_back({across, down});
        rows.push_back({down, across});
    }
    crossing_.build(static_cast<int>(pairs_.size()), rows);
    lo_.assign(pairs_.size(), 0);
    hi_.assign(pairs_.size(), 2);
    sumLo_.assign(count, 0);
    sumHi_.assign(count, 0);
    parent_.resize(count);
    groupSize_.assign(count, 1);
    groupNeed_ = need_;
    groupCount_ = count;
    for (int i = 0; i < count; ++i) {
        parent_[i] = i;
        sumHi_[i] = 2 * nodePairs_.size(i);
    }
    trail_.clear();
    depthMarks_.clear();
    queue_.clear();
    queued_.assign(count, 0);
    for (int i = 0; i < count; ++i) enqueue(i);
    failures_.assign(count, 0);
    hasWitness_ = false;
    positionDead_ = false;
    pairClosed_ = linkAdded_ = true;
    stats_ = FeasibilityStats();
    follow(state);
}

bool FeasibilityCheck::solvable(const PuzzleState& state) {
    if (hasWitness_ && witnessHolds(state)) {
        ++stats_.witnessHits;
        return true;
    }
    ++stats_.calls;
    if (getenv("KDUMP") && stats_.calls == atol(getenv("KDUMP"))) {
        std::vector<std::string> g(state.PuzRows + 1, std::string(state.PuzCols + 1, '.'));
        for (size_t p = 0; p < pairs_.size(); ++p) {
            int placed = 2 - state.SolLinks[pairs_[p].entry].kind;
            if (!placed) continue;
            int a = state.SolLinks[pairs_[p].entry].a, b = state.SolLinks[pairs_[p].entry].b;
            int ra = state.RowOf[a], ca = state.ColOf[a], rb = state.RowOf[b], cb = state.ColOf[b];
            if (ra == rb)
                for (int c = std::min(ca, cb) + 1; c < std::max(ca, cb); ++c)
                    g[ra][c] = placed == 1 ? '-' : '=';
            else
                for (int r = std::min(ra, rb) + 1; r < std::max(ra, rb); ++r)
                    g[r][ca] = placed == 1 ? '|' : 'I';
        }
        for (int r = 1; r <= state.PuzRows; ++r) {
            for (int c = 1; c <= state.PuzCols; ++c) {
                int v = state.NumGrid(r, c);
                if (v >= 0 && state.CellNum(r, c) && need_.size()) {
                    if (v > 0)
                        g[r][c] = '0' + v;
                    else
                        g[r][c] = '#';
                }
            }
            fprintf(stderr, "%s\n", g[r].c_str() + 1);
        }
    }
    if (!follow(state)) {
        ++stats_.unsolvable;
        return false;
    }
    // Starting over with what the failures taught keeps one unlucky early
    // choice from costing an exponential detour. A question that turns out
    // hard first gets every pair tried on its own; what that rules out holds
    // for the whole branch of the search.
    int result = -1;
    static long gMax = getenv("KMAX") ? atol(getenv("KMAX")) : 1L << 40;
    for (long budget = kFirstBudget; result < 0 && budget <= gMax; budget *= 2) {
        budget_ = budget;
        if (getenv("KV2")) fprintf(stderr, "  call %ld budget %ld\n", stats_.calls, budget);
        static int gD = getenv("KD") ? atoi(getenv("KD")) : 0;
        probeDepth_ = budget > kFirstBudget ? gD : 0;
        result = search(0);
        if (result < 0 && budget == kFirstBudget) {
            if (!probe()) {
                positionDead_ = true;
                result = 0;
            }
        }
    }
    if (result < 0) {
        ++stats_.unsure;
        return true;
    }
    (result > 0 ? stats_.solvable : stats_.unsolvable)++;
    static long last = 0;
    if (getenv("KV"))
        fprintf(stderr, "call %d nodes %ld #%ld\n", result, stats_.nodes - last, stats_.calls);
    last = stats_.nodes;
    return result > 0;
}

void FeasibilityCheck::remember(int depth) {
    // The bottom of the trail stands for an earlier position of this branch,
    // which is all that going back to this depth needs.
    if (depth < 0) return;
    if (static_cast<int>(depthMarks_.size()) <= depth) depthMarks_.resize(depth + 1);
    depthMarks_[depth] = trail_.size();
}

void FeasibilityCheck::restore(int depth) {
    if (depth < 0 || depth >= static_cast<int>(depthMarks_.size())) return;
    undo(depthMarks_[depth]);
    positionDead_ = false;
}

void FeasibilityCheck::exclude(const PuzzleState& state, int a, int b, int count) {
    if (!follow(state) || a < 0 || a > MaxCells || b < 0 || b > MaxCells) return;
    const int u = nodeOf_[a], v = nodeOf_[b];
    if (u < 0 || v < 0) return;
    for (int p : pairsAt(u)) {
        if (other(p, u) != v) continue;
        const int placed = 2 - state.SolLinks[pairs_[p].entry].kind;
        if (!lowerHigh(p, placed + count - 1) || !narrow()) positionDead_ = true;
        return;
    }
}

// Brings the bottom of the trail up to the links placed in the state.
bool FeasibilityCheck::follow(const PuzzleState& state) {
    if (positionDead_) return false;
    bool alive = true;
    for (int p = 0; p < static_cast<int>(pairs_.size()) && alive; ++p)
        alive = raiseLow(p, 2 - state.SolLinks[pairs_[p].entry].kind);
    alive = alive && narrow();
    if (!alive) positionDead_ = true;
    return alive;
}

bool FeasibilityCheck::witnessHolds(const PuzzleState& state) const {
    for (size_t p = 0; p < pairs_.size(); ++p)
        if (2 - state.SolLinks[pairs_[p].entry].kind > witness_[p]) return false;
    return true;
}

int FeasibilityCheck::groupOf(int node) const {
    while (parent_[node] != node) node = parent_[node];
    return node;
}

void FeasibilityCheck::merge(int a, int b) {
    a = groupOf(a);
    b = groupOf(b);
    if (a == b) return;
    if (groupSize_[a] < groupSize_[b]) std::swap(a, b);
    parent_[b] = a;
    --groupCount_;
    groupSize_[a] += groupSize_[b];
    groupNeed_[a] += groupNeed_[b];
    trail_.push_back({b, Step::Merge, 0});
}

bool FeasibilityCheck::raiseLow(int p, int value) {
    if (value <= lo_[p]) return true;
    if (value > hi_[p]) return false;
    const std::int8_t old = lo_[p];
    const int u = pairs_[p].u, v = pairs_[p].v, added = value - old;
    trail_.push_back({p, Step::Low, old});
    lo_[p] = static_cast<std::int8_t>(value);
    sumLo_[u] += added;
    sumLo_[v] += added;
    groupNeed_[groupOf(u)] -= added;
    groupNeed_[groupOf(v)] -= added;
    linkAdded_ = true;
    enqueue(u);
    enqueue(v);
    if (old != 0) return true;
    merge(u, v);
    for (const int* q = crossing_.begin(p); q != crossing_.end(p); ++q)
        if (!lowerHigh(*q, 0)) return false;
    return true;
}

bool FeasibilityCheck::lowerHigh(int p, int value) {
    if (value >= hi_[p]) return true;
    if (value < lo_[p]) return false;
    const int u = pairs_[p].u, v = pairs_[p].v, removed = hi_[p] - value;
    trail_.push_back({p, Step::High, hi_[p]});
    hi_[p] = static_cast<std::int8_t>(value);
    sumHi_[u] -= removed;
    sumHi_[v] -= removed;
    if (value == 0) pairClosed_ = true;
    enqueue(u);
    enqueue(v);
    return true;
}

void FeasibilityCheck::enqueue(int node) {
    if (queued_[node]) return;
    queued_[node] = 1;
    queue_.push_back(node);
}

void FeasibilityCheck::undo(size_t mark) {
    while (trail_.size() > mark) {
        const Change change = trail_.back();
        trail_.pop_back();
        if (change.step == Step::Merge) {
            const int b = change.index, a = parent_[b];
            groupSize_[a] -= groupSize_[b];
            groupNeed_[a] -= groupNeed_[b];
            parent_[b] = b;
            ++groupCount_;
            continue;
        }
        const int p = change.index, u = pairs_[p].u, v = pairs_[p].v;
        if (change.step == Step::Low) {
            const int added = lo_[p] - change.old;
            sumLo_[u] -= added;
            sumLo_[v] -= added;
            groupNeed_[groupOf(u)] += added;
            groupNeed_[groupOf(v)] += added;
            lo_[p] = change.old;
        } else {
            const int removed = change.old - hi_[p];
            sumHi_[u] += removed;
            sumHi_[v] += removed;
            hi_[p] = change.old;
        }
    }
    for (int node : queue_) queued_[node] = 0;
    queue_.clear();
    pairClosed_ = linkAdded_ = true;
}

// Each node's links must add up to its number: every pair gets at least what
// the others cannot give and at most what the others leave.
bool FeasibilityCheck::narrowNodes() {
    while (!queue_.empty()) {
        const int n = queue_.back();
        queue_.pop_back();
        queued_[n] = 0;
        if (sumLo_[n] > need_[n] || sumHi_[n] < need_[n]) {
            ++failures_[n];
            return false;
        }
        for (int p : pairsAt(n)) {
            if (!raiseLow(p, need_[n] - (sumHi_[n] - hi_[p]))) return false;
            if (!lowerHigh(p, need_[n] - (sumLo_[n] - lo_[p]))) return false;
        }
    }
    return true;
}

// The possible links must join all nodes, and a pair whose loss would split
// them must be used. The groups joined by required links are taken as single
// points; bridges between them are found by one depth-first walk.
bool FeasibilityCheck::joinAll(bool& changed) {
    const int count = static_cast<int>(need_.size());
    // Open pairs between different groups, as edges of the group graph.
    edgeFrom_.clear();
    edgeTo_.clear();
    edgePair_.clear();
    adjStart_.assign(count + 1, 0);
    for (int p = 0; p < static_cast<int>(pairs_.size()); ++p) {
        if (lo_[p] != 0 || hi_[p] == 0) continue;
        const int a = groupOf(pairs_[p].u), b = groupOf(pairs_[p].v);
        if (a == b) continue;
        edgeFrom_.push_back(a);
        edgeTo_.push_back(b);
        edgePair_.push_back(p);
        ++adjStart_[a + 1];
        ++adjStart_[b + 1];
    }
    for (int i = 1; i <= count; ++i) adjStart_[i] += adjStart_[i - 1];
    adjEdge_.resize(2 * edgePair_.size());
    next_.assign(adjStart_.begin(), adjStart_.end() - 1);
    for (int e = 0; e < static_cast<int>(edgePair_.size()); ++e) {
        adjEdge_[next_[edgeFrom_[e]]++] = e;
        adjEdge_[next_[edgeTo_[e]]++] = e;
    }

    ++visit_;
    if (visited_.size() != static_cast<size_t>(count)) visited_.assign(count, 0);
    const int start = groupOf(0);
    order_.resize(count);
    low_.resize(count);
    parentPair_.resize(count);
    next_.resize(count);
    parts_.resize(count);
    bridges_.clear();
    int counter = 0;
    auto discover = [&](int g, int viaEdge) {
        visited_[g] = visit_;
        order_[g] = low_[g] = counter++;
        parentPair_[g] = viaEdge;
        parts_[g] = viaEdge < 0 ? 0 : 1;
        next_[g] = adjStart_[g];
        stack_.push_back(g);
    };
    stack_.clear();
    discover(start, -1);
    while (!stack_.empty()) {
        const int g = stack_.back();
        if (next_[g] < adjStart_[g + 1]) {
            const int e = adjEdge_[next_[g]++];
            if (e == parentPair_[g]) continue;
            const int h = edgeFrom_[e] == g ? edgeTo_[e] : edgeFrom_[e];
            if (visited_[h] != visit_)
                discover(h, e);
            else
                low_[g] = std::min(low_[g], order_[h]);
            continue;
        }
        stack_.pop_back();
        const int e = parentPair_[g];
        if (e < 0) continue;
        const int up = edgeFrom_[e] == g ? edgeTo_[e] : edgeFrom_[e];
        low_[up] = std::min(low_[up], low_[g]);
        if (low_[g] >= order_[up]) ++parts_[up];
        if (low_[g] > order_[up]) bridges_.push_back(edgePair_[e]);
    }
    static int gW = getenv("KW") ? atoi(getenv("KW")) : 0;
    if (counter < groupCount_) {
        if (gW)
            for (int n = 0; n < count; ++n)
                if (visited_[groupOf(n)] != visit_) ++failures_[n];
        return false;
    }
    // A group whose loss would split the rest into k parts needs a link into
    // each of them, and so at least k link ends.
    static int gA = getenv("KA") ? atoi(getenv("KA")) : 1;
    if (gA)
        for (int g = 0; g < count; ++g)
            if (visited_[g] == visit_ && parts_[g] > groupNeed_[g]) {
                if (gW)
                    for (int n = 0; n < count; ++n)
                        if (groupOf(n) == g) ++failures_[n];
                return false;
            }
    for (int p : bridges_) {
        if (!raiseLow(p, 1)) return false;
        changed = true;
    }
    return true;
}

// A pair must not take the links that would leave a group, joined by the
// links required so far, with every node finished while other nodes remain.
bool FeasibilityCheck::avoidClosedGroups(bool& changed) {
    const int count = static_cast<int>(need_.size());
    for (int p = 0; p < static_cast<int>(pairs_.size()); ++p) {
        const int extra = hi_[p] - lo_[p];
        const int u = pairs_[p].u, v = pairs_[p].v;
        if (extra == 0 || need_[u] - sumLo_[u] != extra || need_[v] - sumLo_[v] != extra) continue;
        const int gu = groupOf(u), gv = groupOf(v);
        const bool apart = gu != gv;
        const int left = groupNeed_[gu] + (apart ? groupNeed_[gv] : 0) - 2 * extra;
        const int size = groupSize_[gu] + (apart ? groupSize_[gv] : 0);
        if (left != 0 || size == count) continue;
        if (!lowerHigh(p, hi_[p] - 1)) return false;
        changed = true;
    }
    return true;
}

bool FeasibilityCheck::narrow() {
    if (need_.size() <= 1) return narrowNodes();
    for (;;) {
        if (!narrowNodes()) return false;
        bool changed = false;
        if (linkAdded_) {
            linkAdded_ = false;
            if (!avoidClosedGroups(changed)) return false;
            if (changed) continue;
        }
        if (pairClosed_) {
            pairClosed_ = false;
            if (!joinAll(changed)) return false;
        }
        if (!changed) return true;
    }
}

// An open pair at the node that has the fewest open pairs for the failures
// seen there, so the search keeps to where the trouble is.
int FeasibilityCheck::choosePair() {
    int best = -1;
    double bestScore = 0;
    int ties = 0;
    static int gR = getenv("KRND") ? atoi(getenv("KRND")) : 0;
    for (int n = 0; n < static_cast<int>(need_.size()); ++n) {
        int open = 0, first = -1;
        for (int p : pairsAt(n)) {
            if (lo_[p] == hi_[p]) continue;
            if (first < 0) first = p;
            ++open;
        }
        if (open == 0) continue;
        const double score = open / (failures_[n] + 1.0);
        if (best < 0 || score < bestScore) {
            best = first;
            bestScore = score;
            ties = 1;
        } else if (gR && score == bestScore) {
            ++ties;
            if (nextRandom() % ties == 0) best = first;
        }
    }
    return best;
}

// Tries each open pair with one more link and with one less; a choice that
// fails at once is ruled out.
bool FeasibilityCheck::probe() {
    for (;;) {
        bool changed = false;
        for (int p = 0; p < static_cast<int>(pairs_.size()); ++p) {
            if (lo_[p] == hi_[p]) continue;
            const size_t mark = trail_.size();
            const int low = lo_[p], high = hi_[p];
            bool ok = raiseLow(p, low + 1) && narrow();
            undo(mark);
            if (!ok) {
                if (!lowerHigh(p, low) || !narrow()) return false;
                changed = true;
                continue;
            }
            ok = lowerHigh(p, high - 1) && narrow();
            undo(mark);
            if (!ok) {
                if (!raiseLow(p, high) || !narrow()) return false;
                changed = true;
            }
        }
        if (!changed) return true;
    }
}

int FeasibilityCheck::search(int depth) {
    ++stats_.nodes;
    if (budget_-- == 0) return -1;
    const size_t mark = trail_.size();
    if (!narrow() || (depth < probeDepth_ && !probe())) {
        undo(mark);
        return 0;
    }
    const int p = choosePair();
    if (p < 0) {
        witness_ = lo_;
        hasWitness_ = true;
        undo(mark);
        return 1;
    }
    const size_t split = trail_.size();
    const int low = lo_[p];
    static int gO = getenv("KO") ? atoi(getenv("KO")) : 0;
    int result;
    const bool raiseFirst = gO == 0 || (gO == 2 && (nextRandom() & 1)) ||
                            (gO == 3 && groupOf(pairs_[p].u) != groupOf(pairs_[p].v));
    if (raiseFirst) {
        result = raiseLow(p, low + 1) ? search(depth + 1) : 0;
        if (result != 0) {
            undo(mark);
            return result;
        }
        undo(split);
        result = lowerHigh(p, low) ? search(depth + 1) : 0;
    } else {
        result = lowerHigh(p, low) ? search(depth + 1) : 0;
        if (result != 0) {
            undo(mark);
            return result;
        }
        undo(split);
        result = raiseLow(p, low + 1) ? search(depth + 1) : 0;
    }
    undo(mark);
    return result;
}

}  // namespace ketta
