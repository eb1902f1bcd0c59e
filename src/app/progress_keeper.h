// Keeps the player's progress on the puzzles of the collection on the board:
// the links of the game in progress follow every move into the progress book
// of the collection, come back when the puzzle is shown again, and reach the
// collection's progress file when the player leaves a puzzle, every few
// seconds while playing, and on exit. It also keeps the time spent on the
// puzzle shown (while the window is active) and knows which puzzles of the
// file are solved.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/progress_file.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

class BoardView;

// Where a collection's progress is kept: beside it when the program may
// write there, else (for an installed program) in the user's data folder.
std::string ProgressFileOf(const PuzzleState& state);

class ProgressKeeper : public QObject {
    Q_OBJECT
  public:
    // say puts a message on the status line; changed is called whenever the
    // puzzle's state, its time or the solved count may read differently.
    ProgressKeeper(PuzzleState& state, BoardView& board, std::function<void(const QString&)> say,
                   std::function<void()> changed);
    ~ProgressKeeper() override;

    // After a collection puzzle was read onto the board: its kept links come
    // back, drawn as the player's, and its clock starts.
    void arrived();
    // Before the board gets another puzzle: the time is added and a real
    // change is written.
    void leaving();
    // After every move of the player (and Undo, Redo, a hint).
    void linksChanged();
    // Reset and Delete: the puzzle starts afresh.
    void forgetCurrent();
    // AutoSolve (solvedNow) and hints mark the puzzle as played with help.
    void markHelped(bool solvedNow);
    // The tick's "All Done!".
    void markSolved();
    // Writes what has changed; on exit.
    void flush();
    // The clock runs only while the window is active.
    void setActive(bool active);

    bool tracking() const { return !key_.empty(); }
    PlayState playState() const { return entry_.state(); }
    std::int64_t seconds() const;
    // "in progress · 2:13", or empty when no collection puzzle is shown;
    // without times, the state alone.
    QString stateText(bool withTimes = true) const;
    // The time spent, "2:13".
    QString timeText() const;
    // Solved puzzles (lines) of the collection on the board.
    int solvedCount();
    // The first puzzle after the current one (wrapping) that is not solved; 0 none.
    int nextUnsolved();
    const std::string& progressPath() const { return bookPath_; }
    const ProgressBook& book() const { return book_; }

  private:
    bool boardIsCollectionPuzzle() const;
    void switchCollection(const std::string& collection);
    void keepEntry();
    // After a change of the game: solved now or not, it is kept.
    void played(bool solvedNow);
    bool write();
    void tick();
    void refreshLineIndex();
    std::int64_t runningMs() const;

    PuzzleState& state_;
    BoardView& board_;
    std::function<void(const QString&)> say_;
    std::function<void()> changed_;

    std::string collection_;  // the collection whose book is held
    std::string bookPath_;    // its progress file; empty for the creation work file
    ProgressBook book_;
    bool unwritable_ = false;  // told once that progress stays in memory

    std::string key_;  // the puzzle on the board; empty when none is kept
    ProgressEntry entry_;
    bool inBook_ = false;
    bool moved_ = false;  // a change beyond the time since the last write
    ProgressEntry lastLeft_;

    QElapsedTimer clock_;
    bool active_ = true;
    std::int64_t shownMs_ = 0;  // of the time not yet in entry_.seconds
    QTimer tick_;
    int ticks_ = 0;

    // Line keys of the collection, for the solved count and the next unsolved.
    std::vector<std::uint64_t> lineHashes_;
    std::string indexedPath_;
    std::uint64_t indexedSize_ = 0;
    std::int64_t indexedTime_ = 0;
    int solvedCount_ = -1;
};

}  // namespace ketta
