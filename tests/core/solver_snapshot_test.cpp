// Snapshots as the search takes them: a restore must put back exactly the
// working state of its snapshot (remaining counts, marks, pair capacities,
// linked neighbours, and the candidate lists when they were up to date),
// however many placements, nested snapshots, dead positions and restores
// came between. Random walks of trials over dense puzzles, each state
// compared with a full copy taken at its snapshot.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/random.h"
#include "puzzle/text_file.h"
#include "row_name.h"
#include "solver/deduction_rules.h"
#include "solver/link_placement.h"
#include "solver/snapshots.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

// The working state over the puzzle, copied in full.
struct Copy {
    std::vector<int> numbers;
    std::vector<char> marks;
    std::vector<int> kinds;
    std::vector<NeighbourList> linked;
    std::vector<CandList> lists;
    std::vector<std::uint8_t> twoOptions;
};

Copy copyOf(const PuzzleState& state, const SolverState& solver) {
    Copy copy;
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) {
            copy.numbers.push_back(state.NumGrid(r, c));
            copy.marks.push_back(state.MarkGrid(r, c));
        }
    for (const LinkEntry& entry : state.SolLinks) copy.kinds.push_back(entry.kind);
    copy.linked.assign(state.LinkedNbrs.begin(), state.LinkedNbrs.end());
    for (const SolverNode& node : solver.index.nodes)
        copy.lists.push_back(state.CandGrid(node.row, node.col));
    copy.twoOptions = solver.recompute.twoOptions;
    return copy;
}

struct Walk {
    const char* name;
    const char* file;
    int line;
    int steps;
    std::uint64_t seed;
};

std::string walkLine(const Walk& walk) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadLines(std::string(KETTA_TESTDATA) + "/" + walk.file, lines));
    return walk.line <= static_cast<int>(lines.size()) ? lines[walk.line - 1] : std::string();
}

void runRules(PuzzleState& state, SolverState& solver) {
    do {
        solver.SolveProgress = 0;
        DeductionPass(state, solver);
    } while (solver.SolveProgress != 0 && !solver.position.dead);
}

class SnapshotTest : public ::testing::TestWithParam<Walk> {};

TEST_P(SnapshotTest, ARestoreGivesBackTheStateOfItsSnapshot) {
    const Walk& walk = GetParam();
    PuzzleState state = testing::puzzleFromLine(walkLine(walk));
    SolverState solver;
    testing::startSolve(state, solver);
    runRules(state, solver);
    ASSERT_FALSE(solver.position.dead);
    solver.trail.start(solver.index.nodes.size());
    Random random(walk.seed);
    std::vector<Copy> copies(1);
    std::vector<bool> kept(1);
    int restores = 0, deaths = 0;
    for (int step = 0; step < walk.steps; ++step) {
        OpenNodeEntry head;
        const bool open =
            !solver.position.dead && OpenNodeHead(state, solver, head) && !head.options.empty();
        // Mostly deeper while the position allows it, sometimes back up.
        if (open && (solver.SnapDepth == 0 || random.below(4) != 0)) {
            ++solver.SnapDepth;
            copies.resize(solver.SnapDepth + 1);
            kept.resize(solver.SnapDepth + 1);
            copies[solver.SnapDepth] = copyOf(state, solver);
            kept[solver.SnapDepth] =
                !solver.recompute.allDirty && solver.recompute.dirtyNodes.empty();
            PushSnapshot(state, solver);
            const NodeOption option =
                head.options[random.below(static_cast<int>(head.options.size()))];
            // Now and then past what the pair or the nodes can take, and
            // now and then to an empty cell, as a rule in its blind spot or
            // a contradictory position can.
            const int kind = random.below(12);
            const int to = kind == 0 ? head.cell + 1 : option.cell;
            const int count = kind == 1 ? 2 : option.count;
            PlaceLinksInPass(state, solver, "trial", head.cell, to, count);
            runRules(state, solver);
            if (solver.position.dead) ++deaths;
            continue;
        }
        if (solver.SnapDepth == 0) break;
        RestoreSnapshot(state, solver, solver.SnapStack[solver.SnapDepth]);
        ++restores;
        const Copy now = copyOf(state, solver);
        const Copy& then = copies[solver.SnapDepth];
        ASSERT_EQ(now.numbers, then.numbers) << "step " << step;
        ASSERT_EQ(now.marks, then.marks) << "step " << step;
        ASSERT_EQ(now.kinds, then.kinds) << "step " << step;
        ASSERT_EQ(now.linked, then.linked) << "step " << step;
        ASSERT_FALSE(solver.position.dead);
        if (kept[solver.SnapDepth]) {
            EXPECT_FALSE(solver.recompute.allDirty);
            ASSERT_EQ(now.lists, then.lists) << "step " << step;
            ASSERT_EQ(now.twoOptions, then.twoOptions) << "step " << step;
        }
        // Whichever way the lists came back, they are those a full
        // recomputation gives.
        RefreshCandidates(state, solver);
        const Copy refreshed = copyOf(state, solver);
        RecomputeCandidates(state, solver);
        const Copy recomputed = copyOf(state, solver);
        ASSERT_EQ(refreshed.lists, recomputed.lists) << "step " << step;
        ASSERT_EQ(refreshed.twoOptions, recomputed.twoOptions) << "step " << step;
        --solver.SnapDepth;
    }
    solver.trail.stop();
    EXPECT_GT(restores, walk.steps / 8);
    EXPECT_GT(deaths, 0);
}

// One of two solves walked side by side.
struct Side {
    PuzzleState state;
    SolverState solver;
    std::vector<testing::Placement> placed;
};

// A restore gives the rules back the nodes they had passed over at the
// snapshot, so that the next pass looks only where something changed: it
// must place exactly what a pass over every node places, also where the
// snapshot was taken before the rules had finished.
TEST_P(SnapshotTest, TheRulesAfterARestorePlaceAsOverEveryNode) {
    const Walk& walk = GetParam();
    Side sides[2];
    for (Side& side : sides) {
        side.state = testing::puzzleFromLine(walkLine(walk));
        testing::startSolve(side.state, side.solver);
        runRules(side.state, side.solver);
        side.solver.trail.start(side.solver.index.nodes.size());
        testing::recordPlacements(side.solver, side.placed);
    }
    Side& kept = sides[0];
    Side& afresh = sides[1];
    Random random(walk.seed);
    int restores = 0;
    for (int step = 0; step < walk.steps; ++step) {
        OpenNodeEntry head, other;
        const auto openAt = [](Side& side, OpenNodeEntry& entry) {
            return !side.solver.position.dead && OpenNodeHead(side.state, side.solver, entry) &&
                   !entry.options.empty();
        };
        const bool open = openAt(kept, head);
        ASSERT_EQ(openAt(afresh, other), open) << "step " << step;
        if (open) {
            ASSERT_EQ(other.text(), head.text()) << "step " << step;
        }
        if (open && (kept.solver.SnapDepth == 0 || random.below(4) != 0)) {
            const NodeOption option =
                head.options[random.below(static_cast<int>(head.options.size()))];
            // Now and then one pass only, so that the next snapshot is taken
            // where the rules have not finished and some nodes wait for them.
            const bool onePass = random.below(3) == 0;
            for (Side& side : sides) {
                ++side.solver.SnapDepth;
                PushSnapshot(side.state, side.solver);
                PlaceLinksInPass(side.state, side.solver, "trial", head.cell, option.cell,
                                 option.count);
                if (onePass)
                    DeductionPass(side.state, side.solver);
                else
                    runRules(side.state, side.solver);
            }
            ASSERT_EQ(afresh.placed, kept.placed) << "step " << step;
            continue;
        }
        if (kept.solver.SnapDepth == 0) break;
        for (Side& side : sides) {
            RestoreSnapshot(side.state, side.solver, side.solver.SnapStack[side.solver.SnapDepth]);
            --side.solver.SnapDepth;
        }
        UnsettleAll(afresh.solver);
        ++restores;
    }
    for (Side& side : sides) {
        side.solver.trail.stop();
        side.solver.knobs.trace = nullptr;
    }
    EXPECT_GT(restores, walk.steps / 8);
    EXPECT_GT(kept.placed.size(), static_cast<size_t>(walk.steps));
}

const Walk kWalks[] = {
    {"Dense24Line301", "coelho-24x24-200.txt", 301, 400, 1},
    {"Dense24Line330", "coelho-24x24-200.txt", 330, 400, 2},
    {"Dense16Line7", "coelho-16x16-100.txt", 7, 400, 3},
    {"Ordinary25Line1", "ordinary-25x25.txt", 1, 300, 4},
};

INSTANTIATE_TEST_SUITE_P(Walks, SnapshotTest, ::testing::ValuesIn(kWalks), testing::RowName());

}  // namespace
}  // namespace ketta
