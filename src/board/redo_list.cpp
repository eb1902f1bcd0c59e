/*
 * Steps through moves taken back, using the undo list as the record of what was played. Undo saves
 * the pair's present count before LinkPlay restores the old one; Redo sets that count again.
 */
#include "board/redo_list.h"

#include "puzzle/num_text.h"

namespace ketta {

RedoList::RedoList(PuzzleState& state, BoardView& board, LinkPlay& play, QListWidget* undoList)
    : QObject(&board), state_(state), board_(board), play_(play), undoList_(undoList) {
    QAbstractItemModel* model = undoList->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!redoing_) moves_.clear();
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { moves_.clear(); });
}

void RedoList::Undo() {
    if (undoList_->count() == 0) return;
    const QStringList parts = undoList_->item(0)->text().split(',');
    auto part = [&](int i) { return i < parts.size() ? LenientInt(parts[i].toStdString()) : 0; };
    const int a = part(0), b = part(1);
    // Must be read before play_.Undo() changes it.
    moves_.push_back({a, b, state_.UserLinks(a, b)});
    play_.Undo();
}

void RedoList::Redo() {
    if (moves_.empty()) return;
    const Move move = moves_.back();
    moves_.pop_back();
    // PushUndo inserts a row, and without this flag the handler above would forget the remaining
    // moves.
    redoing_ = true;
    play_.PushUndo(move.a, move.b);
    redoing_ = false;
    state_.UserLinks.set(move.a, move.b, move.count);
    board_.RedrawBoard(ShowPlayerLinks);
    emit play_.linksChanged();
}

}  // namespace ketta
