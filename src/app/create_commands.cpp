#include "app/create_commands.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <cmath>

#include "app/create_dialog.h"
#include "app/grade_show.h"
#include "board/board_view.h"
#include "commands/job_guard.h"
#include "commands/kept_board.h"
#include "config/settings.h"
#include "generator/generator.h"
#include "generator/unique.h"
#include "puzzle/job_hooks.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/random.h"
#include "settings/window_settings.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"
#include "widgets/textx.h"

namespace ketta {

namespace {

// The board takes no clicks while puzzles are made; with freeze it also
// stops painting, so the half-grown puzzles of a long run do not flicker by.
class BoardLock {
  public:
    BoardLock(BoardView& board, bool freeze) : picture_(*board.picture()), frozen_(freeze) {
        picture_.setEnabled(false);
        if (frozen_) picture_.setUpdatesEnabled(false);
    }
    ~BoardLock() { release(); }
    BoardLock(const BoardLock&) = delete;
    BoardLock& operator=(const BoardLock&) = delete;

    // May run twice, once by hand before a message box and again from the destructor. Clearing
    // frozen_ keeps the second run from switching painting on again; the other calls only repeat a
    // state already reached.
    void release() {
        if (frozen_) picture_.setUpdatesEnabled(true);
        frozen_ = false;
        picture_.setVisible(true);
        picture_.setEnabled(true);
    }

  private:
    QWidget& picture_;
    bool frozen_;
};

// With MaxRows 25 a fraction of 0 gives 1 + 6 = 7 and 0.5 gives 10 + 6 = 16. A fraction below 1
// gives at most 18 + 6 = 24.
int randomSide(Random& random) {
    return static_cast<int>(std::floor(random.fraction() * (MaxRows - 7) + 1)) + 6;
}

std::string trimmedLower(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of non-ASCII text can be.
    for (char& ch : trimmed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return trimmed;
}

// One puzzle of the kind the settings ask for.
int createChosen(PuzzleState& state, Random& random, JobHooks& hooks, const Settings& settings) {
    // Without CreateUnique the stored grade plays no part. Both generators return 0 for success,
    // which the callers test.
    if (!settings.CreateUnique) return CreatePuzzle(state, random, hooks);
    UniqueOptions options;
    options.grade = static_cast<GradeLevel>(settings.CreateGrade);
    return CreateUniquePuzzle(state, random, hooks, options);
}

}  // namespace

bool GridSizeFromText(const std::string& text, Random& random, int& rows, int& cols) {
    const std::string size = trimmedLower(text);
    if (size.empty()) {
        rows = randomSide(random);
        cols = randomSide(random);
        return true;
    }
    // The text is already in lower case, so "9X12" splits here as well: 9 becomes the rows and 12
    // the columns.
    const std::size_t x = size.find('x');
    if (x == std::string::npos) {
        rows = cols = LenientInt(size);
        return rows > 0;
    }
    rows = LenientInt(size.substr(0, x));
    cols = LenientInt(size.substr(x + 1));
    return true;
}

CreateCommands::CreateCommands(const CommandContext& context)
    : context_(context),
      gridSize_(context.control<QLineEdit>("GridSize")),
      dialog_(std::make_unique<Form3>(context.settings, context.state.AppFolder,
                                      context.board.frame()->window())) {
    context_.onRelease("cmdnew1", [this] { createOne(); });
    context_.onMenu("mnunewpuzx", [this] {
        createOne();
        context_.hooks.letEventsRun();
    });
    context_.onMenu("mnucreatemany", [this] { createMany(); });
    for (int i = 0; i < CreateKindTexts().size(); ++i)
        context_.onMenu(QString("mnucreatekind_%1").arg(i), [this, i] { chooseKind(i); });
    showKind();
    // A right-click empties the box, asking for a random size.
    gridSize_.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&gridSize_, &QLineEdit::customContextMenuRequested, &gridSize_,
                     [this] { gridSize_.clear(); });
}

// Defined here, where Form3 is a complete type; the header only declares it, and unique_ptr could
// not delete it there.
CreateCommands::~CreateCommands() = default;

void CreateCommands::chooseKind(int index) {
    Settings& settings = context_.settings;
    ApplyCreateKind(index, settings);
    if (kept_ != nullptr) kept_->setCreateChoice(settings.CreateUnique, settings.CreateGrade);
    showKind();
}

void CreateCommands::showKind() {
    const QString name = QString("mnucreatekind_%1").arg(CreateKindIndex(context_.settings));
    if (QAction* kind = context_.window.menuAction(name)) kind->setChecked(true);
}

void CreateCommands::reportWriteError(const std::string& path) {
    MsgboxA(qs("Error writing to file: " + path), "vbcritical+vbok");
    context_.hooks.letEventsRun();
}

void CreateCommands::createOne() {
    // Two jobs on one puzzle state would corrupt it.
    if (context_.refuseWhileBusy()) return;
    PuzzleState& state = context_.state;
    JobHooks& hooks = context_.hooks;
    CommandWindow& window = context_.window;
    BusyPointer pointer(hooks);
    int rows = 0, cols = 0;
    const bool named =
        GridSizeFromText(gridSize_.text().toStdString(), context_.random, rows, cols);
    if (!named || rows < 7 || rows > MaxRows || cols < 7 || cols > MaxRows) {
        pointer.release();
        MsgboxA(qs("Puzzle size must be 7 to " + PaddedNumText(MaxRows)), "vbcritical+vbok");
        hooks.letEventsRun();
        return;
    }
    // A puzzle that is not created leaves the board as it was, whatever the
    // source of its puzzle (a pasted grid cannot be read back from a file).
    KeptBoard board(context_);
    JobGuard job(state, hooks, CreateJob);
    state.PuzRows = rows;
    state.PuzCols = cols;
    window.setStatus(qs(" Creating" + PaddedNumText(rows) + "x" + NumText(cols) + " puzzle ..."));
    BoardLock lock(context_.board, false);
    context_.board.clearBoard();

    const int failed = createChosen(state, context_.random, hooks, context_.settings);
    job.jobDone();
    if (failed != 0) {
        lock.release();
        board.putBack();
        job.release();
        window.setStatus("Could not create new puzzle");
        MsgboxA("Could not create new puzzle", "vbinformation+vbok");
        hooks.letEventsRun();
        return;
    }
    // A full path, so the puzzle file stays the same when the current folder
    // changes later or the name is stored in the configuration.
    const std::string work = QDir::current().absoluteFilePath(CreateWorkFile).toStdString();
    if (!WritePuzzle(state, work, 0) || window.ReadPuzzle(work, 1) != 0) {
        lock.release();
        board.putBack();
        job.release();
        window.setStatus("");
        reportWriteError(work);
        return;
    }
    board.dismiss();
    lock.release();
    job.release();
    window.setStatus("Puzzle created");
    // The count of the new puzzle's solutions runs beside the window; the
    // status line names what was made once it is known, unless something
    // else has been said meanwhile.
    if (grade_ != nullptr)
        grade_->whenKnown([&window](const GradeAnswer& answer) {
            if (window.status() == "Puzzle created")
                window.setStatus("Puzzle created: " + GradeSentenceText(answer));
        });
    hooks.letEventsRun();
}

void CreateCommands::createMany() {
    if (context_.refuseWhileBusy()) return;
    Form3& dialog = *dialog_;
    dialog.setTag("X");
    dialog.showModal();
    if (dialog.tag() != "Y") return;

    PuzzleState& state = context_.state;
    Settings& settings = context_.settings;
    JobHooks& hooks = context_.hooks;
    CommandWindow& window = context_.window;
    hooks.letEventsRun();
    const int n = LenientInt(dialog.Text1->text().toStdString());
    const std::string file = dialog.FileNow->text().toStdString();
    BusyPointer pointer(hooks);
    const int rows = LenientInt(dialog.Combo2->currentText().toStdString());
    const int cols = LenientInt(dialog.Combo1->currentText().toStdString());
    const std::string question = "Create" + PaddedNumText(n) + PaddedNumText(rows) + "x" +
                                 NumText(cols) + " puzzles\r\nOutput file: " + file +
                                 "\r\n\r\nProceed?";
    const int answer = MsgboxA(qs(question), "vbquestion+vbyesno");
    hooks.letEventsRun();
    if (answer != 6) return;
    // Only a run the user said yes to changes what the create commands make.
    chooseKind(dialog.CreateKind->currentIndex());

    // The board shows the first new puzzle afterwards, read from the file
    // like any other; when there is none, this puzzle comes back as it was.
    KeptBoard board(context_);
    const std::string output = QDir::current().absoluteFilePath(qs(file)).toStdString();
    const int firstNew = CountPuzzles(output) + 1;

    JobGuard job(state, hooks, CreateJob);
    state.PuzRows = rows;
    state.PuzCols = cols;
    context_.board.NewEmptyGrid();
    context_.board.clearBoard();
    hooks.letEventsRun();
    BoardLock lock(context_.board, true);

    int written = 0;
    bool writeFailed = false, cancelled = false;
    for (int i = 1; i <= n && !writeFailed && !cancelled; ++i) {
        window.setStatus(qs("Creating puzzle" + PaddedNumText(i) + " of" + PaddedNumText(n)));
        const int failed = createChosen(state, context_.random, hooks, settings);
        // A failed creation clears JobBusy; the run goes on with the next.
        state.JobBusy = FlagOn;
        if (failed == 0) {
            writeFailed = !WritePuzzle(state, output, 1);
            if (!writeFailed) ++written;
        }
        hooks.letEventsRun();
        // Each creation starts by clearing the request, so it is read here,
        // after the puzzle during which Cancel was pressed.
        cancelled = state.CancelRequested == FlagOn;
    }
    lock.release();
    job.release();
    if (written > 0 && window.ReadPuzzle(output, firstNew) == 0)
        board.dismiss();
    else
        board.putBack();
    window.setStatus(written == 0 ? QString()
                                  : qs("Created" + PaddedNumText(written) + " puzzles"));
    if (writeFailed) {
        MsgboxA(qs("Error writing to file: " + file), "vbcritical+vbok");
        hooks.letEventsRun();
    }
    MsgboxA(qs("Created" + PaddedNumText(written) + " puzzles in file:\r\n" + file),
            "vbinformation+vbok");
    hooks.letEventsRun();
}

}  // namespace ketta
