/*
 * Turns a rule's label and the position before its placement into one English sentence. RuleReason
 * joins the deciding node, its count of neighbours left, the condition behind the rule and the
 * resulting link; the small helpers supply these fragments and pick out the neighbours that the
 * condition is about. Labels are compared as exact text, so a rule renamed elsewhere falls through
 * to the general sentence at the end.
 */
#include "solver/hint_text.h"

namespace ketta {

namespace {

// The range test guards the table; a count outside 0 to 4 reads "several".
const char* countWord(int n) {
    static const char* const words[] = {"no", "one", "two", "three", "four"};
    return n >= 0 && n <= 4 ? words[n] : "several";
}

int remainingOf(const RuleView& view, int cell) {
    return view.remaining(view.state.rowOf(cell), view.state.colOf(cell));
}

// The deciding node, with what it still needs when links are already there.
std::string subject(const RuleView& view, int me) {
    std::string text = NodeName(view.state, view.numbers, me);
    const int number = view.numbers(view.state.rowOf(me), view.state.colOf(me));
    const int left = remainingOf(view, me);
    // The closing comma lets the verb follow: "the 4 in row 3, column 5, still needing 2, has only
    // two neighbours left".
    if (left != number) text += ", still needing " + std::to_string(left) + ",";
    return text;
}

// The first neighbour of the list other than the ones named.
int otherNeighbour(const RuleView& view, int notThis, int norThis = 0) {
    // Cells count from 1, so the default 0 for norThis excludes nothing, and a result of 0 means
    // that no other neighbour is left.
    for (int i = 0; i < view.candidates.count; ++i)
        if (view.candidates[i] != notThis && view.candidates[i] != norThis)
            return view.candidates[i];
    return 0;
}

// The neighbour of the list that can take just one more link, other than x.
int neighbourNeedingOne(const RuleView& view, int x) {
    for (int i = 0; i < view.candidates.count; ++i) {
        const int cell = view.candidates[i];
        if (cell != x && remainingOf(view, cell) == 1) return cell;
    }
    return 0;
}

std::string what(const RuleView& view, int x, int n) {
    const std::string other = NodeName(view.state, view.numbers, x);
    // Tested in this order because n counts new links: 2 makes a double at once, while 1 makes one
    // only on top of an existing link.
    if (n >= 2) return "the link to " + other + " is double";
    if (view.linksBefore == 1) return "its link to " + other + " becomes double";
    return "it is linked to " + other;
}

// States the limit without checking it; the caller picks the cell for which the rule's label
// implies it.
std::string takesOne(const RuleView& view, int cell) {
    return NodeName(view.state, view.numbers, cell) + " can take only one more link";
}

}  // namespace

std::string CellName(const PuzzleState& state, int cell) {
    return "row " + std::to_string(state.rowOf(cell)) + ", column " +
           std::to_string(state.colOf(cell));
}

std::string NodeName(const PuzzleState& state, const IntGrid& numbers, int cell) {
    return "the " + std::to_string(numbers(state.rowOf(cell), state.colOf(cell))) + " in " +
           CellName(state, cell);
}

std::string RuleReason(const RuleView& view, const std::string& label, int me, int x, int n) {
    const std::string who = subject(view, me);
    // The leading std::string is needed, as two plain character pointers cannot be added.
    const std::string left = std::string(" has only ") + countWord(view.candidates.count) +
                             (view.candidates.count == 1 ? " neighbour left" : " neighbours left");
    const std::string result = what(view, x, n);
    if (label == "1-1 connect" || label == "2 has only 1 connection" || label == "4-2 connect" ||
        label == "6-3 connect")
        return who + left + ", so " + result;
    if (label == "3-1 connect" || label == "3-2 connect") {
        // In the first rule the linked node x is itself the limited one; in the second it is the
        // other neighbour.
        const int one = label == "3-1 connect" ? x : otherNeighbour(view, x);
        return who + left + " and " + takesOne(view, one) + ", so " + result;
    }
    if (label == "5-3 links connect" || label == "5-3 link connect" || label == "3-3-O1 connect" ||
        label == "3-2 connect part1" || label == "3-2 connect part2")
        return who + left + ", so each of them gets at least one more link: " + result;
    if (label == "2-1 connect") {
        return who + left + " and " + takesOne(view, otherNeighbour(view, x)) +
               ", so the other one gets at least one more link: " + result;
    }
    if (label == "3-3-2 1s connect") {
        // With neighbours 11, 14 and 20 and x at 14, this finds 11, and the second call, skipping
        // both, finds 20.
        const int first = otherNeighbour(view, x);
        return who + left + " and both " + NodeName(view.state, view.numbers, first) + " and " +
               NodeName(view.state, view.numbers, otherNeighbour(view, x, first)) +
               " can take only one more link, so the third gets at least one more: " + result;
    }
    if (label == "4-3-O1 connect") {
        // Of the three neighbours, the limited one is found by its remaining count, since its
        // place in the list is not fixed.
        return who + left + " and " + takesOne(view, neighbourNeedingOne(view, x)) +
               ", so each of the other two gets at least one more link: " + result;
    }
    if (label == "2-R1 connect")
        return who + left + ", each able to take one more link, so both get one: " + result;
    // An unknown label still gives a true sentence, as NextHint has had the link confirmed by the
    // judge.
    return who + " must have this link: " + result;
}

}  // namespace ketta
