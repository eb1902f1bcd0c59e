/*
 * Makes puzzles of one size and writes them as collection lines, to a file or to standard output.
 * The command line is checked in full before any work starts. Then RunInOrder gets two functions:
 * make builds one puzzle from its number alone, and take writes the result and counts it. Since a
 * puzzle depends on the run's seed and its own number, not on its job, the number of jobs does not
 * change the lines.
 */
#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>

#include "cli/cli_commands.h"
#include "cli/ordered_jobs.h"
#include "generator/generator.h"
#include "generator/unique.h"
#include "puzzle/job_hooks.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/random.h"
#include "puzzle/text_file.h"

namespace ketta::cli {

namespace {

// The size the way the program's size box reads it: "9x12", "9 x 12", or one
// number for a square; each side the leading number of its part. False when
// a side is outside 7..25.
bool parseSize(std::string text, int& rows, int& cols) {
    // Lower case first, so that "9X12" is split at its x as well.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        // One number serves both sides: "12" gives 12 rows and 12 columns.
        rows = cols = LenientInt(text);
    } else {
        rows = LenientInt(text.substr(0, x));
        cols = LenientInt(text.substr(x + 1));
    }
    auto fits = [](int side) { return side >= 7 && side <= MaxRows; };
    return fits(rows) && fits(cols);
}

}  // namespace

bool parseSeed(const std::string& text, std::uint64_t& seed) {
    if (text.empty() || text.size() > 20) return false;
    // std::stoull would skip leading spaces and accept a sign, turning "-1" into a huge number, so
    // only digits may reach it.
    if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return false;
    try {
        // Twenty digits can still exceed 64 bits: 18446744073709551615 fits, while
        // 99999999999999999999 throws and is refused.
        seed = std::stoull(text);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The mix is the finaliser of SplitMix64.
std::uint64_t PuzzleSeed(std::uint64_t seed, long long i) {
    if (i == 1) return seed;
    // Unsigned arithmetic wraps at 64 bits by definition, so large seeds are fine. The multiplier
    // is odd and each later step can be reversed, so numbers from 2 up get different seeds within
    // a run. Changing a constant changes the puzzles that existing seeds give.
    std::uint64_t z = seed + static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int cmdCreate(const ParsedArgs& args) {
    long long count = 1;
    std::uint64_t seed = 0;
    long long jobsAsked = DefaultJobs();
    UniqueOptions options;
    if (!intOption(args, "--count", 1, 1000000, count))
        return UsageError("create", "--count takes a number from 1 to 1000000");
    if (!intOption(args, "--jobs", 1, 1024, jobsAsked))
        return UsageError("create", "--jobs takes a number from 1 to 1024");
    const std::string* seedText = args.value("--seed");
    const bool seeded = seedText != nullptr;
    if (seeded && !parseSeed(*seedText, seed))
        return UsageError("create", "--seed takes a whole number of 0 or more");
    const bool unique = args.has("--unique");
    const std::string* gradeText = args.value("--grade");
    const bool graded = gradeText != nullptr;
    if (graded && !ParseGrade(*gradeText, options.grade))
        return UsageError("create", "LEVEL: full-nodes, counting, joining, trials or deep-trials");
    // Checked after the grade has been parsed, so a misspelt level is reported before a missing
    // --unique.
    if (graded && !unique) return UsageError("create", "--grade needs --unique");
    if (args.positional.size() != 1) return UsageError("create");
    const std::string& sizeText = args.positional[0];
    const std::string out = args.has("--out") ? *args.value("--out") : std::string();
    PuzzleState state;
    if (!parseSize(sizeText, state.PuzRows, state.PuzCols)) {
        std::cerr << "Puzzle size must be 7 to " << PaddedNumText(MaxRows) << "\n";
        return 2;
    }
    if (!seeded) {
        seed = Random::clockSeed();
        // The chosen seed goes to stderr, apart from the puzzle lines, and passing it to --seed
        // repeats the run.
        std::cerr << "seed " << seed << "\n";
    }

    // No more jobs than puzzles: 8 jobs asked for 3 puzzles become 3.
    const int jobs = static_cast<int>(std::min<long long>(jobsAsked, count));
    const auto started = std::chrono::steady_clock::now();
    // Each puzzle comes from its own seed, so any job can make puzzle i alone
    // and N jobs write exactly the lines one job writes.
    struct Made {
        // Starts as failed, so a result counts as a puzzle only once a generator has returned 0.
        int failed = 1;
        std::string line;
    };
    const PuzzleState size = state;
    auto make = [&](long long i) {
        // Each thread keeps one work state for all the puzzles it makes, so the size is set again
        // on every call and no two threads share a state.
        thread_local PuzzleState work;
        work.PuzRows = size.PuzRows;
        work.PuzCols = size.PuzCols;
        Random random(PuzzleSeed(seed, i));
        JobHooks hooks;
        Made made;
        made.failed = unique ? CreateUniquePuzzle(work, random, hooks, options)
                             : CreatePuzzle(work, random, hooks);
        work.JobBusy = FlagOff;
        if (made.failed == 0) made.line = FormatPuzzleLine(work);
        return made;
    };
    long long created = 0;
    LineAppender appender(out);  // opened at the first line
    // Neither created nor appender is locked here, so take relies on being called for one puzzle
    // at a time. It returns false for a failure that the next puzzles would probably meet too, and
    // true when only this puzzle is lost.
    auto take = [&](long long i, Made& made) {
        if (made.failed != 0 && unique) {
            // Another run of trees would most likely fail the same way.
            std::cerr << "no " << (graded ? GradeName(options.grade) : "unique") << " puzzle of "
                      << state.PuzRows << "x" << state.PuzCols << " found in " << options.maxTrees
                      << " grown puzzles; try another grade or size\n";
            return false;
        }
        if (made.failed != 0) {
            std::cerr << "puzzle " << i << " of " << count << ": Could not create new puzzle\n";
            return true;
        }
        if (out.empty()) {
            std::cout << made.line << "\r\n";
        } else if (!appender.append(made.line)) {
            std::cerr << "cannot write " << out << "\n";
            return false;
        }
        ++created;
        return true;
    };
    RunInOrder<Made>(jobs, count, make, take);
    // Sends the buffered puzzle lines out before the summary appears on stderr.
    std::cout.flush();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    std::cerr << "created " << created << " of " << count << " puzzles in " << ms << " ms\n";
    // A run that made only some of its puzzles, such as 9 of 10, returns 1 although those lines
    // were written.
    return created == count ? 0 : 1;
}

}  // namespace ketta::cli
