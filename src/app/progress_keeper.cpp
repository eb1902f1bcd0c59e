/*
 * Follows the player's game and keeps it in one book per collection. arrived() loads the entry of
 * the puzzle on the board, linksChanged() refreshes it after moves and leaving() closes it; in
 * between, key_ names the puzzle and entry_ is the working copy that keepEntry() puts into book_.
 * Reaching the disk is a separate step, done by write(), which tick() calls regularly while
 * changes wait. The solved count and the next unsolved puzzle come from hashes of the collection's
 * lines, matched against the book.
 */
#include "app/progress_keeper.h"

#include <chrono>
#include <filesystem>

#include "app/collection_file.h"
#include "app/program_folders.h"
#include "board/board_view.h"
#include "puzzle/line_index.h"
#include "puzzle/puzzle_reader.h"
#include "solver/check/player_check.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {

// How often a changed book reaches its file while the player plays.
constexpr int kWriteEveryTicks = 5;
// The creation work file holds one puzzle at a time; its games are kept only
// for the session, so that saving a new puzzle takes its links along.
const char* const CreationWorkFile = "temp.txt";

// A job shows other puzzles through the board (a printed range) or works on
// the numbers (a solve) and puts the board back when it ends; the reader
// clears JobBusy, the job's name stays.
bool inJob(const PuzzleState& state) {
    return state.JobBusy != FlagOff || state.JobName != nullptr;
}

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// 133 seconds give "2:13" and 3725 give "1:02:05"; the minutes are padded only when hours stand
// before them.
QString clockText(std::int64_t seconds) {
    if (seconds >= 3600)
        return QString("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QChar('0'))
            .arg(seconds % 60, 2, 10, QChar('0'));
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

std::string ProgressFileOf(const PuzzleState& state) {
    return WritablePlaceOf(state, ProgressFileName(state.PuzFile));
}

ProgressKeeper::ProgressKeeper(PuzzleState& state, BoardView& board,
                               std::function<void(const QString&)> say,
                               std::function<void()> changed)
    : state_(state), board_(board), say_(std::move(say)), changed_(std::move(changed)) {
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, [this] { tick(); });
    tick_.start();
}

ProgressKeeper::~ProgressKeeper() {
    // This last write still uses state_ and may call say_, so both must outlive the keeper.
    flush();
}

bool ProgressKeeper::boardIsCollectionPuzzle() const {
    return state_.GridTextShown != FlagOn && !inJob(state_) && !state_.PuzFile.empty() &&
           state_.PuzRows > 0;
}

// shownMs_ holds the finished stretches and clock_ the current one, which counts only while
// active_ is set. With 40000 ms kept from before a pause and 5500 ms since, the result is 45500.
std::int64_t ProgressKeeper::runningMs() const {
    return shownMs_ + (active_ && clock_.isValid() ? clock_.elapsed() : 0);
}

std::int64_t ProgressKeeper::seconds() const {
    return entry_.seconds + runningMs() / 1000;
}

void ProgressKeeper::switchCollection(const std::string& collection) {
    if (collection == collection_) return;
    // The old book must be written before collection_, book_ and bookPath_ change, or its last
    // changes would be lost.
    write();
    collection_ = collection;
    book_.clear();
    lineHashes_.clear();
    indexedPath_.clear();
    solvedCount_ = -1;
    unwritable_ = false;
    // ProgressFileOf() reads state_.PuzFile, so the collection passed in must be that same file,
    // as it is in both callers.
    bookPath_ = FileNameOf(collection) == CreationWorkFile ? std::string() : ProgressFileOf(state_);
    if (bookPath_.empty()) return;
    std::string reason;
    if (ReadProgressFile(bookPath_, book_, reason) != ProgressRead::Damaged) return;
    const std::string aside = SetProgressFileAside(bookPath_);
    if (aside.empty())
        say_(qs("The progress file " + bookPath_ + " cannot be read (" + reason +
                ") nor moved aside; progress is kept for this session only."));
    else
        say_(qs("The progress file " + bookPath_ + " could not be read (" + reason +
                "); it was set aside as " + aside + " and a new one is begun."));
    // A damaged file that could not be moved must not be overwritten; this flag keeps write() away
    // from it until the collection changes.
    if (aside.empty()) unwritable_ = true;
}

void ProgressKeeper::arrived() {
    if (!boardIsCollectionPuzzle()) return;
    switchCollection(state_.PuzFile);
    // The key is made from the size and the numbers, not the line number, so a puzzle finds its
    // entry again after moving within the file.
    key_ = PuzzleKey(state_.PuzRows, state_.PuzCols, state_.NumGrid);
    const ProgressEntry* kept = book_.find(key_);
    inBook_ = kept != nullptr;
    moved_ = false;
    // The collection's own book comes first. lastLeft_ survives switchCollection(), so a game
    // begun in temp.txt can go on in the collection it was saved to.
    if (kept != nullptr) {
        entry_ = *kept;
    } else if (lastLeft_.key == key_ && lastLeft_.state() != PlayState::NotStarted) {
        // Save shows the copy just written: the game goes with it.
        entry_ = lastLeft_;
        inBook_ = true;
        moved_ = true;
        keepEntry();
    } else {
        entry_ = ProgressEntry{};
        entry_.key = key_;
    }
    // Links naming cells outside the board are skipped. The rest are added to whatever UserLinks
    // holds, since nothing clears it here.
    for (const PlayedLink& link : entry_.links)
        if (state_.validCell(link.a) && state_.validCell(link.b))
            state_.UserLinks.set(link.a, link.b, link.count);
    shownMs_ = 0;
    clock_.restart();
    changed_();
}

void ProgressKeeper::keepEntry() {
    entry_.changed = nowSeconds();
    // A book with a file takes the entry in any case; one without a file takes it only while its
    // collection is still the one in state_.
    if (!bookPath_.empty() || collection_ == state_.PuzFile) book_.put(entry_);
}

void ProgressKeeper::leaving() {
    // A job that shows other puzzles (printing a range) puts the board back.
    if (key_.empty() || inJob(state_)) return;
    // The total must be taken before shownMs_ and clock_ are reset, as seconds() adds both.
    entry_.seconds = seconds();
    shownMs_ = 0;
    clock_.invalidate();
    if (inBook_) keepEntry();
    lastLeft_ = entry_;
    key_.clear();
    // With key_ already empty, write() saves the book without touching entry_ again. Added time
    // alone does not cause a write here.
    if (moved_) write();
}

void ProgressKeeper::linksChanged() {
    if (!boardIsCollectionPuzzle()) return;
    const std::string key = PuzzleKey(state_.PuzRows, state_.PuzCols, state_.NumGrid);
    if (key != key_) {
        // The board got its puzzle some other way (a job put one back): it
        // is the board that is played, so it is the board that is kept.
        leaving();
        switchCollection(state_.PuzFile);
        key_ = key;
        const ProgressEntry* kept = book_.find(key_);
        entry_ = kept != nullptr ? *kept : ProgressEntry{};
        entry_.key = key_;
        clock_.restart();
    }
    entry_.links = PlayedLinksOf(state_);
    // A board without links does not count as solved, whatever FirstOffendingNode() returns.
    played(!entry_.links.empty() && FirstOffendingNode(state_) == 0);
}

void ProgressKeeper::played(bool solvedNow) {
    // Only the first solve sets solveSeconds, and a later change to the links does not take solved
    // back.
    if (solvedNow && !entry_.solved) {
        entry_.solved = true;
        entry_.solveSeconds = seconds();
        solvedCount_ = -1;
    }
    inBook_ = true;
    moved_ = true;
    keepEntry();
    changed_();
}

void ProgressKeeper::forgetCurrent() {
    if (key_.empty()) return;
    book_.erase(key_);
    // This has to be read before entry_ is replaced.
    const bool wasSolved = entry_.solved;
    entry_ = ProgressEntry{};
    entry_.key = key_;
    // Otherwise arrived() could bring the forgotten game back from lastLeft_.
    lastLeft_ = ProgressEntry{};
    // With this off, write() below does not put the fresh, empty entry into the book.
    inBook_ = false;
    moved_ = true;
    shownMs_ = 0;
    clock_.restart();
    if (wasSolved) solvedCount_ = -1;
    write();
    changed_();
}

void ProgressKeeper::markHelped(bool solvedNow) {
    if (key_.empty()) return;
    entry_.helped = true;
    played(solvedNow);
}

void ProgressKeeper::markSolved() {
    if (key_.empty() || entry_.solved) return;
    entry_.links = PlayedLinksOf(state_);
    played(true);
}

// Going inactive adds the current stretch to shownMs_; coming back restarts the clock, so the time
// away is never counted.
void ProgressKeeper::setActive(bool active) {
    if (active == active_) return;
    if (!active && clock_.isValid()) shownMs_ += clock_.elapsed();
    active_ = active;
    if (active && !key_.empty()) clock_.restart();
}

bool ProgressKeeper::write() {
    if (key_.empty() == false && inBook_) {
        // The running time moves into entry_.seconds, and both of its sources start again from
        // zero so that it is not counted twice.
        entry_.seconds = seconds();
        shownMs_ = 0;
        if (clock_.isValid()) clock_.restart();
        keepEntry();
    }
    // True also means that there was nothing to write or that progress stays in memory, so it does
    // not prove that the file is up to date.
    if (bookPath_.empty() || !book_.changed() || unwritable_) return true;
    std::string reason;
    if (WriteProgressFile(bookPath_, book_, reason)) {
        moved_ = false;
        solvedCount_ = -1;
        return true;
    }
    // One failure ends the attempts, and the messages, until switchCollection() clears the flag.
    unwritable_ = true;
    say_(qs("Progress cannot be written to " + bookPath_ + " (" + reason +
            "); it is kept for this session only."));
    return false;
}

void ProgressKeeper::flush() {
    write();
}

void ProgressKeeper::tick() {
    // The board may have turned to grid text or another file without a call to leaving(); the
    // entry is closed here before more time is added to it.
    if (!key_.empty() && (state_.GridTextShown == FlagOn || state_.PuzFile != collection_))
        leaving();
    if (++ticks_ % kWriteEveryTicks == 0 && (moved_ || book_.changed()) && !inJob(state_)) write();
    // Called every second, so that the time on display moves.
    if (!key_.empty()) changed_();
}

void ProgressKeeper::refreshLineIndex() {
    std::error_code ec;
    const std::filesystem::path path(collection_);
    const std::uint64_t size = std::filesystem::file_size(path, ec);
    const std::int64_t time =
        ec ? 0 : std::filesystem::last_write_time(path, ec).time_since_epoch().count();
    // An unchanged path, size and modification time mean that the hashes still hold, and the file
    // is not read again.
    if (indexedPath_ == collection_ && size == indexedSize_ && time == indexedTime_) return;
    indexedPath_ = collection_;
    indexedSize_ = size;
    indexedTime_ = time;
    lineHashes_.clear();
    solvedCount_ = -1;
    ParsedPuzzle parsed;
    std::string reason;
    ForEachLine(collection_, MaxPuzzleLineLength, [&](int, const std::string& line, bool tooLong) {
        const bool read = !tooLong && ParsePuzzleNumbers(line, parsed, reason);
        // A line that is too long or unreadable still takes a place, as 0, so that lineHashes_[n -
        // 1] belongs to line n.
        lineHashes_.push_back(read ? KeyHash(PuzzleKey(parsed.rows, parsed.cols, parsed.numbers))
                                   : 0);
        return true;
    });
}

int ProgressKeeper::solvedCount() {
    if (collection_.empty() || collection_ != state_.PuzFile) return 0;
    // Nothing kept, nothing to match: a large file is not read for it.
    if (book_.size() == 0) return 0;
    refreshLineIndex();
    if (solvedCount_ >= 0) return solvedCount_;
    int count = 0;
    for (const std::uint64_t hash : lineHashes_)
        if (const ProgressEntry* entry = book_.findHash(hash); entry != nullptr && entry->solved)
            ++count;
    // The puzzle on the board may not have reached the book yet.
    solvedCount_ = count;
    return count;
}

int ProgressKeeper::nextUnsolved() {
    if (collection_.empty() || collection_ != state_.PuzFile) return 0;
    // With nothing kept, the next puzzle simply follows: 7 of 10 gives 8, and 10 of 10 wraps to 1.
    if (book_.size() == 0) return state_.PuzCount >= 1 ? state_.PuzNum % state_.PuzCount + 1 : 0;
    refreshLineIndex();
    const int count = static_cast<int>(lineHashes_.size());
    // With 5 lines and puzzle 4 on the board the order is 5, 1, 2, 3, 4, so the current puzzle is
    // tried last.
    for (int step = 1; step <= count; ++step) {
        const int n = (state_.PuzNum - 1 + step) % count + 1;
        const ProgressEntry* entry = book_.findHash(lineHashes_[n - 1]);
        if (lineHashes_[n - 1] != 0 && (entry == nullptr || !entry->solved)) return n;
    }
    return 0;
}

QString ProgressKeeper::timeText() const {
    return key_.empty() ? QString() : clockText(seconds());
}

QString ProgressKeeper::stateText(bool withTimes) const {
    if (key_.empty()) return QString();
    QString text = PlayStateText(entry_.state());
    // A negative solveSeconds means there is no solving time to show.
    if (withTimes && entry_.solved && entry_.solveSeconds >= 0)
        text += " (" + clockText(entry_.solveSeconds) + ")";
    return text;
}

}  // namespace ketta
