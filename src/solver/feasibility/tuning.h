// Every tuning number of the feasibility check and its judges, in one table:
// what each one trades and the figures that chose it. None of them changes
// an answer, only which judge gives it and how much work that takes;
// LinkSat's also decide which solution it finds, and with it the
// first solution the search is given and the puzzles the generator keeps.
// Measured with `valgrind --tool=callgrind` instruction counts (the wall
// times of the shared machines vary by a third), mostly on lines 301 to 360
// of the dense 24 x 24 set, the searches that need the judges most.
#pragma once

#include <cstddef>

namespace ketta {

struct FeasibilityTuning {
    // --- Which judge takes a question ---

    // Positions SmallJudge and BoundsCheck may look at for one question
    // before they give up on it: a larger budget settles more questions
    // without LinkSat's setup, and loses more work on the ones it gives up
    // on after all. Most questions are settled long before 200; no figures
    // of other budgets were kept. The search reads it from
    // SolverState::knobs.judgeBudget (its default is this number), which
    // tests lower to drive the judges' hand-on.
    long judgePositions = 200;

    // SmallJudge goes first on a pair graph of at most this many pairs
    // (7 x 7 and 10 x 10 puzzles, most 15 x 15 ones), where BoundsCheck's
    // setup and first narrowing (about 6,700 instructions a search on
    // ordinary 7 x 7 puzzles, where a whole solve takes about 40,000 and
    // SmallJudge's first answer 2,600) cost more than the search. It took
    // 12 % of the instructions of the 7 x 7 set, 4 % of the 10 x 10 one and
    // 3 % of the 15 x 15 one. At most 64: SmallJudge keeps a pair set in one
    // word.
    int smallJudgeMostPairs = 64;

    // A search whose first position BoundsCheck leaves with this many
    // undecided pairs or more is a dense one, beyond what BoundsCheck
    // settles in its budget: on the dense 24 x 24 set it gave up on the
    // first question of 66 of the 95 such searches and settled only 5 alone,
    // so such a search goes to LinkSat from the start. That saves lines 301
    // to 360 a tenth of their instructions but only a few hundredths of
    // their time (LinkSat's work runs slower per instruction). Below 260
    // BoundsCheck settles too many searches
    // alone to be left out (a third of those from 200 to 259); the 16 x 16
    // set and ordinary puzzles up to 25 x 25 start with fewer than 180.
    int denseUndecidedPairs = 260;

    // From this many pairs on, BoundsCheck's joining walk and its look
    // for groups it must keep open take the pairs eight at a time, passing
    // over settled ones; below it, looking at each one costs less. With the
    // rest of those changes it took a tenth of the instructions of the dense
    // 16 x 16 set.
    int boundsCheckWordPairs = 64;

    // --- Repairing the last solution (WitnessRepair) ---

    // Pairs off the bounds WitnessRepair takes on, and rings of changes it
    // looks for. A trial is off the last solution on one pair almost always,
    // and a ring answers about half the questions LinkSat used to
    // answer yes (136 of about 220 on lines 301 to 360): 6 % of that set's
    // instructions, packed 15 x 15 and 20 x 20 grids in under half the time.
    // Past a few rings the judges are the better bet: trying other rings
    // where the shortest splits the solution repaired 181 questions instead
    // of 126, but raised LinkSat's conflicts by 1.5 % and the
    // set's instructions by 6 % (what it learns while finding a solution is
    // what the later no's need). A bound that opens a pair across a used
    // one is not repaired: closing the crossed pairs as well held for 8 of
    // the 438 such questions of lines 301 to 360, and leaving them to the
    // judges takes 0.9 % fewer instructions there (725.9 to 718.8 million).
    int repairMostOff = 4;
    int repairMostRings = 8;

    // --- The flow over the numbers (DegreeFlow) ---

    // DegreeFlow is asked only on grids with at most one crossing for this
    // many pairs (packed grids have none): where crossings decide, its no's
    // come where LinkSat finds them quickly anyway. On packed
    // grids it took a 20 x 20 set from two puzzles past 5 s each to 1 s for
    // all twenty.
    std::size_t pairsPerFlowCrossing = 8;
    // After a trial run of this many questions, DegreeFlow is asked only
    // while at least one question in flowPaysOneIn is answered by it: it
    // costs more than most answers of BoundsCheck, far less than one of
    // LinkSat.
    long flowTrialQuestions = 32;
    long flowPaysOneIn = 16;

    // --- LinkSat ---

    // Conflicts of a question during which decisions follow the search's own
    // order (head node, first open pair), so that its solutions tend to be
    // the ones the search is heading for; after that, the activity order.
    // Later questions take fewest at about 100 (from 40 to 250 the dense
    // sets stay within a few percent); the first question of a search, with
    // nothing learnt yet, needed about 600 conflicts in the activity order
    // on the hardest dense puzzles, half of their searches' conflicts, and
    // with the facts known from the numbers 500 beats 700 (the slowest
    // dense 24 x 24 puzzles need a quarter fewer conflicts). Much longer in
    // the search's order on every question, packed grids stall now and then.
    long searchLikeConflicts = 100;
    long firstSearchLikeConflicts = 500;

    // A LinkSat that has learnt from a whole search now and then gets lost
    // on one question: on dense random puzzles (tests/data/
    // dense-random-3000.txt) two of 3,000 searches did not end in minutes,
    // each on a single "no" that a fresh LinkSat proves in about a thousand
    // conflicts. So once a question has taken freshLinkSatConflicts, a fresh
    // LinkSat gets freshLinkSatAllowance conflicts on it (from within the
    // first one's search, which goes on where it was when the fresh one
    // gives up); further handovers of the same question come after four
    // times as many conflicts each, with twice the allowance. When the first
    // one answers after all, the search's questions are hard for both, and
    // its next handover comes handoverRaisedBy times later. With 2,000 and
    // 2,000 the ten slowest of those puzzles take 1 s in all instead of 2
    // past a minute, and the first seven crowded 10 x 10 puzzles of
    // tests/data/fuzzed-10x10.txt about a tenth longer; handing over without
    // the first one going on where it was cost them half as long again.
    // The turns alternate between a fresh LinkSat with the pair rule and one
    // without (the first turn of a question is the one with it): of 10,000
    // more such puzzles (seed 4242) two still ran past a minute, each stuck
    // on one "no" that the fresh one with the rule did not prove in 400,000
    // conflicts; without the rule one of them takes 1,200 conflicts, and the
    // second turn settles both in about 100 ms.
    long freshLinkSatConflicts = 2000;
    long freshLinkSatAllowance = 2000;
    long handoverRaisedBy = 4;

    // How fast activities fade, per conflict: the variables of the last few
    // hundred conflicts all count. The dense 24 x 24 set needs about a tenth
    // fewer conflicts than with 0.95; 0.98 and 0.995 both lose part of that.
    double activityDecay = 0.99;

    // Conflicts of the first run between restarts; the runs follow the
    // sequence 1, 1, 2, 1, 1, 2, 4, ... times this. Only conflicts past the
    // search's order count towards a restart (a twentieth fewer
    // instructions on the dense 24 x 24 set). No other unit was measured.
    long restartConflicts = 100;

    // Conflicts between two polls of the cancel question: a poll lets the
    // window's events run, so this trades the answer to Cancel against the
    // cost of the polls. Not measured beyond that.
    int conflictsPerPoll = 256;

    // Nodes a look for a short way around a closed pair may visit before
    // the joining is left to a whole walk. A whole walk also finds the
    // bridges, but on large dense grids the looks pay more: from 128 to 256,
    // lines 301 to 360 of the dense 24 x 24 set need 4.6 % fewer
    // instructions and the whole set 1.1 % fewer; 512 or no limit at all
    // change nothing more, and the dense 16 x 16 set (fewer nodes than
    // either limit) and the 3,000 dense random puzzles stay as they were.
    int bypassMostNodes = 256;
    // The ways found join the joining tree, which is made afresh once it
    // holds more pairs than the nodes plus one in this many of them:
    // otherwise nearly every closed pair would cost a look. Not measured
    // against other slacks.
    int treeSlackPerNode = 8;

    // Learnt clauses kept before the first reduction; each reduction raises
    // the limit by one part in learntLimitRaisedBy (a half), so that hard
    // puzzles keep more of what they learn,
    // up to mostLearnts clauses or mostLearntWords words of the arena, and
    // no more than half of either survives one. On large grids the clauses
    // grow long, and a count alone let a hard packed 25 x 25 search climb to
    // 155 MB between reductions; with the words capped too it stays near
    // 40 MB, and the whole dense 24 x 24 set peaks at 6.5 MB.
    std::size_t firstLearntLimit = 4000;
    std::size_t learntLimitRaisedBy = 2;
    std::size_t mostLearnts = 40000;
    std::size_t mostLearntWords = std::size_t{1} << 21;
    // Learnt clauses of at most this many literals survive every reduction.
    int keptClauseSize = 3;
};

// The values the program uses: a constant, so that the hot loops see plain
// numbers.
inline constexpr FeasibilityTuning kFeasibilityTuning{};

}  // namespace ketta
