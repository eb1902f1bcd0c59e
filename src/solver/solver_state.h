// The solver's own working data: the progress counter and the snapshot and
// decision stacks of the search, by the names the solve is described with,
// and beside them, in parts of their own, what this program adds to make a
// solve cheap and measurable: the index of nodes and pairs, the caches of the
// incremental recompute, the search's kept storage, knobs and counts. The
// puzzle data the solver changes (remaining counts, pair capacities, crossing
// marks, candidate lists, linked neighbours) stays in PuzzleState, where the
// board and the writer read it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"
#include "solver/check/quick_solution_check.h"
#include "solver/feasibility/tuning.h"

namespace ketta {

// Scan directions, in the order every candidate list follows.
constexpr int DirLeft = 0;
constexpr int DirRight = 1;
constexpr int DirUp = 2;
constexpr int DirDown = 3;

// One option of an open node: place `count` links (1 or 2) to `cell`.
struct NodeOption {
    int cell = 0;
    int count = 1;
    bool operator==(const NodeOption& o) const { return cell == o.cell && count == o.count; }
};

// An open node with its options. Entries order by remaining count, then
// candidate count, then row, then column, as their text forms would sort.
struct OpenNodeEntry {
    int remaining = 0;
    int candidates = 0;
    int row = 0;
    int col = 0;
    int cell = 0;
    std::vector<NodeOption> options;

    // "2 02 003 005 045 043*1 043*2 047*1"; without options the text ends in
    // the blank after the cell number.
    std::string text() const;
    bool operator<(const OpenNodeEntry& o) const;
};

// A decision point that still has untried options; depth names its snapshot.
struct DecisionEntry {
    int depth = 0;
    OpenNodeEntry entry;       // options: the ones not tried yet
    NodeOption tried;          // the option being tried below this entry
    std::string text() const;  // the depth in three digits, then the entry
};

// Where a decision point's working state stands in the change trail: the
// length of each part of the trail when it was taken. The candidate lists
// come back too when they were up to date then; otherwise they are rebuilt
// at the next recomputation.
struct Snapshot {
    size_t numbers = 0;
    size_t marks = 0;
    size_t kinds = 0;
    size_t linked = 0;
    size_t lists = 0;
    bool candidatesKept = false;
    // RecomputeCache::settled as it stood: the position comes back as it
    // was, so the rules would pass over the same nodes again.
    std::vector<std::uint8_t> settled;
};

// The old value of everything a placement changes in the working state, in
// the order of the changes, while a search runs: a restore undoes the changes
// made since its snapshot, newest first, which costs what the search below
// the snapshot changed rather than a copy of the whole state at every
// decision point (most of them are never restored). A candidate list is
// rebuilt many times between snapshots but only its first old value is
// needed, so it is kept once per node and stretch (listStamp against
// stretch, a new stretch at every snapshot and restore).
struct ChangeTrail {
    bool active = false;
    template <typename T>
    struct Change {
        int at;  // flat grid place, pair entry, cell or node index
        T old;
    };
    struct ListChange {
        int node;
        std::uint8_t twoOptions;
        CandList list;
    };
    std::vector<Change<int>> numbers;           // NumGrid
    std::vector<Change<char>> marks;            // MarkGrid
    std::vector<Change<int>> kinds;             // SolLinks kinds
    std::vector<Change<NeighbourList>> linked;  // LinkedNbrs
    std::vector<ListChange> lists;              // CandGrid and twoOptions
    std::vector<unsigned> listStamp;            // per node
    unsigned stretch = 1;

    // Starts a search's trail for this many nodes, or ends it.
    void start(size_t nodes) {
        numbers.clear();
        marks.clear();
        kinds.clear();
        linked.clear();
        lists.clear();
        listStamp.assign(nodes, 0);
        stretch = 1;
        active = true;
    }
    void stop() { active = false; }
    // The count and linked list of a cell that one end of a placement is
    // about to change, while a search runs.
    void keepEnd(int flat, int count, int cell, const NeighbourList& list) {
        if (!active) return;
        numbers.push_back({flat, count});
        linked.push_back({cell, list});
    }
    void newStretch() {
        if (++stretch == 0) {
            std::fill(listStamp.begin(), listStamp.end(), 0);
            stretch = 1;
        }
    }
};

// A cell that stops a scan (a node, or a cell holding 0 when the pair list was
// built), with its fixed surroundings.
struct SolverNode {
    int cell = 0;
    int row = 0;
    int col = 0;
    int flat = 0;                                    // IntGrid::flatIndex(row, col)
    std::array<int, 4> nbr{{-1, -1, -1, -1}};        // nearest stopper per direction (node index)
    std::array<int, 4> pairEntry{{-1, -1, -1, -1}};  // first pair entry with it, or -1
    std::array<int, 4> nbrFlat{{0, 0, 0, 0}};        // the stopper's flatIndex, where there is one
};

// Where each pair of cells has its first entry in SolLinks. Built from the
// list in order, so the first entry naming a pair in either order wins.
class PairIndex {
  public:
    void rebuild(const std::vector<LinkEntry>& links);
    // Forgets every pair; then add() names each pair's first entry, once.
    void clear();
    void add(int a, int b, int entry) {
        addSide(a, b, entry);
        if (b != a) addSide(b, a, entry);
    }
    // Index (0-based) into SolLinks of the first entry naming a and b, or -1.
    int find(const std::vector<LinkEntry>& links, int a, int b) const {
        if (!complete_) return findInList(links, a, b);
        if (a < 0 || a > MaxCells) return -1;
        const Slot& slot = slots_[a];
        for (int i = 0; i < slot.count; ++i)
            if (slot.partner[i] == b) return slot.entry[i];
        return -1;
    }

  private:
    static int findInList(const std::vector<LinkEntry>& links, int a, int b);
    void addSide(int from, int to, int entry) {
        if (from < 0 || from > MaxCells || slots_[from].count == 4) {
            complete_ = false;
            return;
        }
        Slot& slot = slots_[from];
        if (slot.count == 0) used_.push_back(from);
        slot.partner[slot.count] = to;
        slot.entry[slot.count] = entry;
        ++slot.count;
    }
    struct Slot {
        std::array<int, 4> partner{};
        std::array<int, 4> entry{};
        int count = 0;
    };
    std::array<Slot, MaxCells + 1> slots_{};
    // Slots filled since the last rebuild; clearing only these keeps a small
    // puzzle from paying for the largest board.
    std::vector<int> used_;
    bool complete_ = true;  // false: some pair did not fit, lookups walk the list
};

// How much work the search's feasibility check did.
struct FeasibilityStats {
    long calls = 0;              // questions that needed work
    long witnessHits = 0;        // questions the last solution found answered
    long witnessRepairs = 0;     // questions a few changes to it answered
    long emptyBounds = 0;        // questions whose placed links an exclusion forbids
    long solvable = 0;           // calls that found a solution
    long unsolvable = 0;         // calls that proved there is none
    long unsure = 0;             // calls that gave up undecided
    long linkSatCalls = 0;       // calls that reached LinkSat
    long linkSatHandovers = 0;   // of those, handed to a fresh LinkSat at least once
    long ruleFreeAnswers = 0;    // of those, answered by the fresh one without the pair rule
    long budgetedPositions = 0;  // positions SmallJudge and BoundsCheck looked at
    long conflicts = 0;          // contradictions LinkSat met and learnt from
    long decisions = 0;          // guesses of LinkSat's own search
    long walks = 0;              // checks that the possible links still join all nodes
    long flowRefuted = 0;        // calls the numbers alone answered no
};

// Called with every placement (rule label, ends, count).
using PlacementTrace = std::function<void(const std::string& label, int a, int b, int n)>;

class FeasibilityCheck;

// What placements did to the position besides its counts, links and marks.
struct PositionFlags {
    // A placement drove a remaining count below 0 or went past a pair's
    // capacity: the position cannot be completed.
    bool dead = false;
    // A placement touched a cell that is not an indexed node, whose linked
    // neighbours a restore must then clear.
    bool strayPlacement = false;
};

// The search's own working data, kept from one search to the next so that a
// small puzzle does not pay for setting up its storage again.
struct SearchWork {
    OpenNodeEntry head;  // the open node the search is at
    // Option lists of decision points given up, kept for the next ones.
    std::vector<std::vector<NodeOption>> spareOptions;
    std::unique_ptr<FeasibilityCheck> feasibility;  // judges each trial
};

// The numbers the solve began with, set by SolvePuzzle (or read back from the
// position by a search on its own).
struct SolveStart {
    IntGrid numbers{-1};
    // Rows and columns from 1 that numbers may hold numbers in.
    int rows = MaxRows;
    int cols = MaxCols;
    // SolvePuzzle built the pair list from these numbers, so its ends are
    // judged from the pairs (see SolvePuzzle).
    bool builtPairList = false;
};

// Judges the ends the search reaches (see SolutionIsValid), with the storage
// of the reading by pairs.
struct EndCheck {
    QuickSolutionCheck solution;
    std::vector<int> nodeEnds;
    std::vector<int> groups;
};

// Index structures of the nodes and pairs, rebuilt by BuildPairList.
struct PairListIndex {
    std::vector<SolverNode> nodes;                // row by row
    std::vector<int> nodeCells;                   // their cells, in the same order
    std::array<int, MaxCells + 1> nodeOfCell{};   // node index, -1 for other cells
    std::vector<std::array<int, 4>> cellStopper;  // per cell: nearest stopper per direction
    PairIndex pairs;
};

// What lets the candidate lists be rebuilt only where their inputs changed,
// and the deduction rules pass over nodes with nothing new.
struct RecomputeCache {
    std::vector<std::uint8_t> twoOptions;  // per node: bit i = candidate i offers "*2"
    // Candidate lists to rebuild at the next recomputation. Per node, 1: in
    // dirtyNodes; 2: its list was built when it needed no more link ends, so
    // it stays empty (counts only fall) until a restore or a new pair list.
    std::vector<int> dirtyNodes;
    std::vector<std::uint8_t> dirtyFlag;
    bool allDirty = true;
    // The last placement, for a list a turn builds before the next
    // recomputation (turnBuilds: no other change since): its pair entry
    // (-1: none), the capacity that pair had before, and its ends (node
    // indices, -1 for other cells).
    bool turnBuilds = false;
    int lastEntry = -1;
    int lastCapacity = 0;
    std::array<int, 2> lastEnds{{-1, -1}};
    // Per node: 1 when the deduction rules last looked at it and placed
    // nothing, and none of what they read there (its count, its candidates,
    // their counts, the pairs' capacities) has changed since.
    std::vector<std::uint8_t> settled;
};

// Settings for tests and measurements, and a watch on placements; none of
// them changes the links a solve ends with.
struct SolverKnobs {
    // Called with every placement; for tracing, tests and the hint's first
    // rule step.
    PlacementTrace trace;
    // Positions the feasibility check's SmallJudge and BoundsCheck may look
    // at for one question before LinkSat takes it over (the tuning table's
    // number unless a test lowers it); 0 leaves every question to LinkSat.
    long judgeBudget = kFeasibilityTuning.judgePositions;
    // Conflicts of one question before LinkSat hands it to a fresh one (the
    // tuning table's number unless a test lowers it).
    long freshLinkSatConflicts = kFeasibilityTuning.freshLinkSatConflicts;
    // Conflicts of a fresh LinkSat's first turn on such a question.
    long freshLinkSatAllowance = kFeasibilityTuning.freshLinkSatAllowance;
    // Trials after which the search stops and takes the solution the
    // feasibility check found for its start; 0: no limit.
    long trialLimit = 0;
};

// Counts of the last search's work.
struct SolverStats {
    FeasibilityStats feasibility;
    // Trials the feasibility check called completable that the rules then
    // led to a dead end. Never more than 0 (see SearchSolution); counted so
    // that tests can hold the search to it.
    long propagationDeaths = 0;
};

// The solver's working data: first the search state the solve is described
// with, under those names; then this program's own parts, one a line.
struct SolverState {
    SolverState();
    ~SolverState();

    // Placements in the current deduction pass.
    int SolveProgress = 0;
    // Index of the newest snapshot; 0 when none. SnapStack[0] is unused.
    int SnapDepth = 0;
    std::vector<Snapshot> SnapStack;
    // The decision stack: decision points with untried options, newest last.
    std::vector<DecisionEntry> decisions;

    ChangeTrail trail;         // what a restore undoes
    PositionFlags position;    // a dead position, a stray placement
    SearchWork search;         // the search's head, spare lists and feasibility check
    SolveStart start;          // the numbers the solve began with
    EndCheck endCheck;         // the judge of a finished position
    PairListIndex index;       // nodes and pairs, rebuilt by BuildPairList
    RecomputeCache recompute;  // what spares rebuilding lists and rerunning rules
    SolverKnobs knobs;         // for tests and measurements, and the placement watch
    SolverStats stats;         // counts of the last search's work
};

// The candidate list of this node (or of the node at this cell) depends on
// something that changed; the next recomputation rebuilds it.
inline void MarkNodeDirty(SolverState& solver, int node) {
    if (node < 0) return;
    RecomputeCache& cache = solver.recompute;
    cache.settled[node] = 0;
    if (cache.allDirty || cache.dirtyFlag[node]) return;
    cache.dirtyFlag[node] = 1;
    cache.dirtyNodes.push_back(node);
}

inline void MarkCellDirty(SolverState& solver, int cell) {
    if (cell < 0 || cell > MaxCells) return;
    MarkNodeDirty(solver, solver.index.nodeOfCell[cell]);
}

// Every node's rules have something new to look at.
inline void UnsettleAll(SolverState& solver) {
    solver.recompute.settled.assign(solver.index.nodes.size(), 0);
}

// Marks the node at this cell and its four nearest stoppers.
inline void MarkAroundDirty(SolverState& solver, int cell) {
    const std::vector<std::array<int, 4>>& around = solver.index.cellStopper;
    if (cell < 1 || cell >= static_cast<int>(around.size())) return;
    MarkCellDirty(solver, cell);
    for (int stopper : around[cell]) MarkNodeDirty(solver, stopper);
}

}  // namespace ketta
