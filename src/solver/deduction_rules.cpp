#include "solver/deduction_rules.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "solver/link_placement.h"
#include "solver/pair_list.h"

namespace ketta {

namespace {

const std::string kOneOne = "1-1 connect";
const std::string kTwoOnly = "2 has only 1 connection";
const std::string kFourTwo = "4-2 connect";
const std::string kSixThree = "6-3 connect";
const std::string kThreeOne = "3-1 connect";
const std::string kThreeTwo = "3-2 connect";
const std::string kFiveThreeFirst = "5-3 links connect";
const std::string kFiveThreeRest = "5-3 link connect";
const std::string kTwoOne = "2-1 connect";
const std::string kThreeThreeOpen = "3-3-O1 connect";
const std::string kThreeThreeOnes = "3-3-2 1s connect";
const std::string kFourThreeOne = "4-3-O1 connect";

class Turn {
  public:
    Turn(PuzzleState& state, SolverState& solver, int row, int col)
        : state_(state),
          solver_(solver),
          me_(state.CellNum(row, col)),
          list_(state.CandGrid(row, col)) {}

    void run(int R) {
        const int K = CandidateCount(list_);
        // Read before K is looked at, but each branch uses only the first K of them.
        const int a = list_[0], b = list_[1], c = list_[2];
        // The first branch that fits R and K ends the turn, even if its inner test then places
        // nothing: with R 2, K 1 and capacity 1 no later rule is tried.
        if (R == 1 && K == 1) {
            place(kOneOne, a, 1);
        } else if (R == 2 && K == 1) {
            if (cap(a) >= 2) place(kTwoOnly, a, 2);
        } else if (R == 4 && K == 2) {
            // Two candidates give at most 2 + 2 = 4 ends, so a node needing 4 takes both in full;
            // 6 with three candidates works the same way.
            doubleEach(kFourTwo, {a, b}, 2);
        } else if (R == 6 && K == 3) {
            doubleEach(kSixThree, {a, b, c}, 3);
        } else if (R == 3 && K == 2) {
            // A candidate with 1 end left gives at most 1 of the 3, so the other must give 2.
            if (rem(a) == 1) {
                place(kThreeOne, a, 1);
                place(kThreeTwo, b, 2);
            } else if (rem(b) == 1) {
                place(kThreeOne, b, 1);
                place(kThreeTwo, a, 2);
            }
        } else if (R == 5 && K == 3) {
            // Any two candidates give at most 4 of the 5 ends, so the third gives at least 5 - 4 =
            // 1.
            place(kFiveThreeFirst, a, 1);
            place(kFiveThreeRest, b, 1);
            place(kFiveThreeRest, c, 1);
        } else if (R == 2 && K == 2) {
            const int ra = rem(a), rb = rem(b);
            // The candidate with 1 end left covers at most one of the two, so the other gives at
            // least one. If both have 1 left, b gets the link.
            if (ra == 1 || rb == 1) place(kTwoOne, ra != 1 ? a : b, 1);
        } else if (R == 3 && K == 3) {
            if (!oneFull(a, b, c)) threeOnes(a, b, c);
        } else if (R == 4 && K == 3) {
            // Read once before placing, so that the first link cannot change which branch is
            // taken. With one candidate down to 1, the other two must give 3; as one gives at most
            // 2, each gives at least 4 - 1 - 2 = 1.
            const int ra = rem(a), rb = rem(b), rc = rem(c);
            if (ra == 1) {
                place(kFourThreeOne, b, 1);
                place(kFourThreeOne, c, 1);
            } else if (rb == 1) {
                place(kFourThreeOne, a, 1);
                place(kFourThreeOne, c, 1);
            } else if (rc == 1) {
                place(kFourThreeOne, a, 1);
                place(kFourThreeOne, b, 1);
            }
        }
    }

  private:
    int rem(int cell) const { return state_.NumGrid(state_.rowOf(cell), state_.colOf(cell)); }
    int cap(int cell) const { return PairCapacity(state_, solver_, me_, cell); }
    void place(const std::string& label, int cell, int n) {
        PlaceLinksInPass(state_, solver_, label, me_, cell, n);
    }

    // Two links to each candidate in order, stopping at the first whose pair
    // cannot take two.
    void doubleEach(const std::string& label, std::array<int, 3> cells, int count) {
        // The capacity is asked afresh before each step, so the effect of the previous placement
        // counts. Links already placed stay when a later candidate stops the loop.
        for (int i = 0; i < count; ++i) {
            if (cap(cells[i]) < 2) return;
            place(label, cells[i], 2);
        }
    }

    // A listed candidate whose pair has just been filled: the other two must
    // give the three ends, one link each at least.
    bool oneFull(int a, int b, int c) {
        // With one pair at capacity 0 and the others at 2, each of those two gives at least 3 - 2
        // = 1.
        if (cap(b) == 2 && cap(a) == 0 && cap(c) == 2) {
            place(kThreeThreeOpen, b, 1);
            place(kThreeThreeOpen, c, 1);
        } else if (cap(a) == 2 && cap(b) == 0 && cap(c) == 2) {
            place(kThreeThreeOpen, a, 1);
            place(kThreeThreeOpen, c, 1);
        } else if (cap(a) == 2 && cap(c) == 0 && cap(b) == 2) {
            place(kThreeThreeOpen, a, 1);
            place(kThreeThreeOpen, b, 1);
        } else {
            return false;
        }
        return true;
    }

    // Two candidates that can take one end each leave at least one for the third.
    void threeOnes(int a, int b, int c) {
        const int ra = rem(a), rb = rem(b), rc = rem(c);
        // Needs 3 and two candidates give at most 1 each, so 3 - 1 - 1 = 1 falls to the remaining
        // one.
        if (ra == 1 && rb == 1)
            place(kThreeThreeOnes, c, 1);
        else if (rb == 1 && rc == 1)
            place(kThreeThreeOnes, a, 1);
        else if (rc == 1 && ra == 1)
            place(kThreeThreeOnes, b, 1);
    }

    PuzzleState& state_;
    SolverState& solver_;
    const int me_;
    const CandList list_;  // as it stood when the turn began
};

}  // namespace

void DeductionPass(PuzzleState& state, SolverState& solver) {
    const int* numbers = state.NumGrid.data();
    const SolverNode* nodes = solver.index.nodes.data();
    std::uint8_t* settled = solver.recompute.settled.data();
    const int count = static_cast<int>(solver.index.nodes.size());
    // Eight settled nodes at once: deep in a search nearly every node is.
    constexpr std::uint64_t kAllSettled = 0x0101010101010101ULL;
    // Only a turn can make the position dead.
    for (int i = 0; i < count && !solver.position.dead; ++i) {
        for (std::uint64_t eight = 0; i + 8 <= count; i += 8) {
            std::memcpy(&eight, settled + i, sizeof eight);
            if (eight != kAllSettled) break;
        }
        // The rules read only what settled stands for, so a node they passed
        // over before would be passed over again; a finished node stays
        // finished until a restore, which unsettles every node.
        if (i >= count || settled[i]) continue;
        settled[i] = 1;
        const SolverNode& node = nodes[i];
        const int R = numbers[node.flat];
        if (R < 1) continue;
        ListForTurn(state, solver, i);
        Turn(state, solver, node.row, node.col).run(R);
    }
    RefreshCandidates(state, solver);
}

}  // namespace ketta
