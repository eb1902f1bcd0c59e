#include "app/hint_commands.h"

#include <QListWidget>
#include <algorithm>
#include <vector>

#include "app/progress_keeper.h"
#include "board/board_view.h"
#include "board/link_play.h"
#include "commands/job_guard.h"
#include "puzzle/job_hooks.h"
#include "solver/hint.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {

bool sameLinks(const std::vector<CheckLink>& x, const std::vector<CheckLink>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const CheckLink& l, const CheckLink& r) {
                          return l.a == r.a && l.b == r.b && l.count == r.count;
                      });
}

}  // namespace

HintCommands::HintCommands(const CommandContext& context) : context_(context) {
    context_.onMenu("mnuhint", [this] { hint(); });
    // Loading a puzzle empties the undo list; the words named the old one.
    auto& undoList = context_.control<QListWidget>("UndoList");
    puzzleLoaded_ =
        QObject::connect(undoList.model(), &QAbstractItemModel::modelReset, &undoList, [this] {
            // A message another command has written since the hint is left alone.
            if (!shown_.isEmpty() && context_.window.status() == shown_)
                context_.window.setStatus("");
            shown_.clear();
        });
}

// The window's controls outlive the command groups.
HintCommands::~HintCommands() {
    // The handler captures this, so a later reset would call into a destroyed object.
    QObject::disconnect(puzzleLoaded_);
}

void HintCommands::hint() {
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    // The same refusals as AutoSolve, for the same puzzles.
    if (state.CellCount == 0) {
        MsgboxA("There is no puzzle to solve", "vbinformation+vbok");
        context_.hooks.letEventsRun();
        return;
    }
    bool anyNode = false;
    for (int r = 1; r <= state.PuzRows && !anyNode; ++r)
        for (int c = 1; c <= state.PuzCols && !anyNode; ++c) anyNode = state.NumGrid(r, c) > 0;
    if (!anyNode) {
        MsgboxA("Set the puzzle first", "vbinformation+vbok");
        context_.hooks.letEventsRun();
        return;
    }

    // On a large puzzle without a solution the search can take long: the
    // hint runs as a job that Cancel stops, with nothing changed.
    JobGuard job(state, context_.hooks, HintJob);
    context_.window.setStatus("Looking for a hint ...");
    const std::vector<CheckLink> asked = PlayerLinks(state);
    Hint found = NextHint(state, context_.hooks);
    job.release();
    // Keys and Undo still work while it runs; a hint for links that are no
    // longer there would be played on the wrong position.
    if (!sameLinks(asked, PlayerLinks(state))) {
        found = Hint{};
        found.kind = HintKind::Cancelled;
        found.text = "Hint cancelled: the links changed meanwhile";
    }
    // A cancelled hint has no link and no node at fault: only its words.
    if (found.kind == HintKind::Link) {
        LinkPlay& play = context_.play;
        if (progress_ != nullptr) progress_->markHelped(false);
        play.PushUndo(found.a, found.b);
        play.ChangeLink(found.count == 2 ? 1 : 0, found.a, found.b);
    }
    if (found.a != 0) context_.board.showMarker(found.a);
    shown_ = qs(found.text);
    context_.window.setStatus(shown_);
}

}  // namespace ketta
