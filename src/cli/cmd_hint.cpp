// kettavolo-cli hint: plays a puzzle from an empty position by hints alone,
// printing each hint, so the explanations can be read and tested in bulk.
#include <chrono>
#include <iostream>

#include "cli/cli_commands.h"
#include "puzzle/budget_hooks.h"
#include "solver/hint.h"

namespace ketta::cli {

int cmdHint(const ParsedArgs& given) {
    const Args& args = given.positional;
    long long maxMs = DefaultMaxMs;
    if (!intOption(given, "--max-ms", 0, 999999999999LL, maxMs))
        return UsageError("hint", "--max-ms takes a number of 0 or more");
    long long n = 0;
    if (args.size() != 2 || !parseInt(args[1], n) || n < 1 || n > 2147483647LL)
        return UsageError("hint");
    PuzzleState state;
    if (!readPuzzleOrSay(state, args[0], static_cast<int>(n))) return 1;
    state.UserLinks.clear();
    // One budget for the whole play, as solve gives one to a puzzle.
    BudgetHooks hooks(state, std::chrono::steady_clock::now(), maxMs);
    // Every hint adds at least one link, and no pair takes more than two.
    const int most = 4 * state.CellCount + 1;
    for (int step = 1; step <= most; ++step) {
        const Hint hint = NextHint(state, hooks);
        if (hint.kind == HintKind::Cancelled) {
            std::cout.flush();
            std::cerr << "puzzle " << n << ": gave up after " << maxMs << " ms\n";
            return 3;
        }
        if (hint.kind != HintKind::Link) {
            std::cout << hint.text << "\n";
            return hint.kind == HintKind::Solved ? 0 : 1;
        }
        std::cout << step << ". " << hint.text << "\n";
        state.UserLinks.set(hint.a, hint.b, hint.count);
    }
    std::cerr << "kettavolo-cli: the hints did not finish the puzzle\n";
    return 1;
}

}  // namespace ketta::cli
