#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/create_commands.h"
#include "app/file_commands.h"
#include "app/grade_show.h"
#include "app/hint_commands.h"
#include "app/import_commands.h"
#include "app/navigation_commands.h"
#include "app/progress_keeper.h"
#include "app/solve_commands.h"
#include "board/board_view.h"
#include "board/key_play.h"
#include "board/link_play.h"
#include "board/redo_list.h"
#include "commands/picture_button.h"
#include "commands/toolbar_icons.h"
#include "help/help_commands.h"
#include "help/program_icon.h"
#include "print/clipboard_commands.h"
#include "print/print_commands.h"
#include "settings/cfg_file.h"
#include "settings/options_commands.h"
#include "settings/window_settings.h"
#include "widgets/file_dialog.h"
#include "widgets/labelx.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/product.h"
#include "widgets/textx.h"
#include "widgets/tooltip_display.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

// Layout of the window in twips: the toolbar along the top, the board frame
// below it from the left edge, the puzzle details along the right edge and
// the status line along the bottom. At the smallest size the frame is the
// 6870-twip square; a larger window gives all the room it gains to the frame.
constexpr int kFrameLeft = 48;
constexpr int kFrameTop = 432;
constexpr int kPanelGap = 150;
constexpr int kPanelLeft = kFrameLeft + BoardFrameSize + kPanelGap;
constexpr int kPanelWidth = 2250;
constexpr int kRightMargin = 90;
constexpr int kClientWidth = kPanelLeft + kPanelWidth + kRightMargin;
constexpr int kStatusGap = 45;
constexpr int kBottomMargin = 30;
// Lines of the status line: the longest hints take three at the smallest width.
constexpr int kStatusLines = 3;
// Characters per line of the status line's tip, which the window would
// otherwise cut off at its edge.
constexpr int kTipLineLength = 90;

// The tooltip display shows the part after a "|" on a line of its own.
void setTip(QWidget* widget, const QString& text) {
    widget->setProperty("tooltipText", text);
    widget->setToolTip(text);
    widget->setAccessibleName(text.section('|', 0, 0));
}

// Where each tip opens from its control: left or right of it, above or below.
void placeTips(QWidget* window) {
    const std::pair<const char*, const char*> places[] = {
        {"cmdundo", "LT"},   {"cmdcancel", "LT"},  {"cmdzoom_0", "LT"}, {"cmdzoom_1", "LT"},
        {"cmdzoom_2", "LT"}, {"cmdviewcol", "RT"}, {"cmdverify", "RT"}, {"cmdedit", "RT"},
        {"cmdnew1", "LB"},   {"PuzNumber", "LB"},  {"Puzfile", "LB"},   {"GridSize", "LB"},
        {"PuzGrade", "LB"}};
    for (const auto& [name, code] : places)
        if (TooltipCarrier* carrier = AsTooltipCarrier(window->findChild<QWidget*>(name)))
            carrier->tooltipProps().ToolTipXY = code;
}

}  // namespace

Form1::Form1(const std::string& appFolder, QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(ProductName);
    setAccessibleName(ProductName);
    // Also when the program did not set it for every window (a test).
    setWindowIcon(ProgramIcon());
    SetMsgboxHome(this);
    state_.AppFolder = appFolder;
    random_.reseed(Random::clockSeed());
    buildControls();
    buildMenus();
    buildCommands();
    buildKeys();
    PrepareTooltips(this);
    placeTips(this);
}

Form1::~Form1() {
    // The message box outlives the window; it must not keep our settings.
    AttachMsgboxSettings(nullptr);
}

void Form1::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("Form1Client");
    central->setAutoFillBackground(true);
    central->installEventFilter(this);
    client_ = central;
    setCentralWidget(central);

    board_ = new BoardView(state_, settings_, central);
    board_->frame()->move(twipsToPixels(kFrameLeft), twipsToPixels(kFrameTop));

    buildToolbar(central);
    buildSidePanel(central);

    pb = new Labelx(central);
    pb->setObjectName("pb");
    // No name of its own: assistive technology reads the status line's text
    // as its name, as it reads every other label.
    pb->setAutoFillBackground(true);
    // A hint's reason runs to a few hundred characters: all of it is shown.
    pb->setWordWrap(true);
    pb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The frame at its smallest is the square; only a larger window grows it.
    central->setMinimumSize(
        twipsToPixels(kClientWidth),
        twipsToPixels(kFrameTop + BoardFrameSize + kStatusGap + statusHeight() + kBottomMargin));
    central->resize(central->minimumSize());
    placeControls();

    UndoList = new QListWidget(central);
    UndoList->setObjectName("UndoList");
    UndoList->hide();

    play_ = new LinkPlay(state_, settings_, *board_, UndoList);
    redo_ = new RedoList(state_, *board_, *play_, UndoList);
    keys_ = new KeyPlay(state_, settings_, *board_, *play_, *redo_);
    connect(cmdundo, &PictureButton::releasedWith, this, [this] { redo_->Undo(); });

    command2 = new QPushButton("SetColors", central);
    command2->setObjectName("command2");
    command2->hide();
    connect(command2, &QPushButton::clicked, this, &Form1::reloadScheme);

    gf1 = new FNDialog(central);
    gf1->setObjectName("gf1");
    gf1->hide();
}

void Form1::buildToolbar(QWidget* central) {
    struct ButtonSpec {
        PictureButton** slot;
        const char* name;
        const char* icon;
        const char* tip;
    };
    const int size = 390, gap = 30, top = 15;
    int x = kFrameLeft;
    auto place = [&](PictureButton* button, int extraGap) {
        x += extraGap;
        button->setGeometry(TwipsRect(x, top, size, size));
        x += size + gap;
    };

    const char* arrowIcons[] = {"previous", "random", "next"};
    const char* arrowTips[] = {"Previous puzzle, right-click for first puzzle", "Random puzzle",
                               "Next puzzle, right-click for last puzzle"};
    for (int i = 0; i < 3; ++i) {
        arrows[i] = new PictureButton(QString("arrows_%1").arg(i), toolbarIcon(arrowIcons[i]),
                                      arrowTips[i], central);
        place(arrows[i], 0);
    }

    PuzNumNow = new Textx(central);
    PuzNumNow->setObjectName("PuzNumNow");
    PuzNumNow->setAlignment(Qt::AlignCenter);
    PuzNumNow->setAccessibleName("Puzzle number");
    PuzNumNow->setGeometry(TwipsRect(x + 60, top + 15, 660, size - 30));
    PuzNumber = new Labelx(" of 0", central);
    PuzNumber->setObjectName("PuzNumber");
    // Room for " of 100000 · 99999 solved".
    PuzNumber->setGeometry(TwipsRect(x + 750, top, 1950, size));
    x += 2750;

    const ButtonSpec files[] = {
        {&cmdload, "cmdload", "load", "Load a puzzle file"},
        {&cmdsave, "cmdsave", "save", "Save current puzzle"},
        {&cmdedit, "cmdedit", "edit", "Edit/Import a puzzle"},
        {&cmdnew1, "cmdnew1", "new", "Create a new puzzle"},
    };
    const ButtonSpec play[] = {
        {&cmdverify, "cmdverify", "verify", "Check if your solution is correct"},
        {&cmdviewcol, "cmdviewcol", "viewsolution", "View solution"},
    };
    for (const auto& group : {std::vector<ButtonSpec>(std::begin(files), std::end(files)),
                              std::vector<ButtonSpec>(std::begin(play), std::end(play))}) {
        x += 120;
        for (const ButtonSpec& spec : group) {
            *spec.slot = new PictureButton(spec.name, toolbarIcon(spec.icon), spec.tip, central);
            place(*spec.slot, 0);
        }
    }
    x += 120;
    const char* zoomIcons[] = {"zoomout", "zoomin", "zoomreset"};
    const char* zoomTips[] = {"Zoom out", "Zoom in", "Reset zoom"};
    for (int i = 0; i < 3; ++i) {
        cmdzoom[i] = new PictureButton(QString("cmdzoom_%1").arg(i), toolbarIcon(zoomIcons[i]),
                                       zoomTips[i], central);
        place(cmdzoom[i], 0);
        connect(cmdzoom[i], &PictureButton::releasedWith, board_, [this, i] { board_->zoom(i); });
    }
    cmdundo = new PictureButton("cmdundo", toolbarIcon("undo"), "Undo", central);
    place(cmdundo, 120);
    cmdcancel = new PictureButton("cmdcancel", toolbarIcon("cancel"), "Cancel", central);
    place(cmdcancel, 0);

    // Disabled until a command group wires them; present so the toolbar is
    // complete.
    for (PictureButton* later : {cmdsave, cmdedit, cmdnew1}) later->setEnabled(false);
}

void Form1::buildSidePanel(QWidget* central) {
    const int left = kPanelLeft;
    auto caption = [&](const QString& text, int top) {
        auto* label = new Labelx(text, central);
        label->setGeometry(TwipsRect(left, top, kPanelWidth, 300));
        panel_.push_back(label);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    caption("Puzzle file", kFrameTop);
    Puzfile = new Labelx(central);
    Puzfile->setObjectName("Puzfile");
    Puzfile->setGeometry(TwipsRect(left, kFrameTop + 300, kPanelWidth, 600));
    Puzfile->setWordWrap(true);
    Puzfile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Puzfile->setAutoFillBackground(true);

    Label2 = caption("Grid size", kFrameTop + 1050);
    Label2->setObjectName("Label2");
    GridSize = new Textx(central);
    GridSize->setObjectName("GridSize");
    GridSize->setGeometry(TwipsRect(left, kFrameTop + 1350, 1200, 360));
    setTip(GridSize, "Set grid size (7x7 to 25x25)|Rightclick to set random size");
    // Under the size: how many solutions the numbers have, and the grade.
    PuzGrade = new Labelx(central);
    PuzGrade->setObjectName("PuzGrade");
    PuzGrade->setGeometry(TwipsRect(left, kFrameTop + 1740, kPanelWidth, 300));
    PuzGrade->setToolTip("Solutions of the puzzle's numbers|and, for one solution, its grade");
    grade_ = std::make_unique<GradeShow>(*PuzGrade);

    caption("Progress", kFrameTop + 2250);
    PlayProgress = new Labelx(central);
    PlayProgress->setObjectName("PlayProgress");
    PlayProgress->setGeometry(TwipsRect(left, kFrameTop + 2550, kPanelWidth, 600));
    PlayProgress->setWordWrap(true);
    PlayProgress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* control : {static_cast<QWidget*>(Puzfile), static_cast<QWidget*>(GridSize),
                             static_cast<QWidget*>(PuzGrade), static_cast<QWidget*>(PlayProgress)})
        panel_.push_back(control);
}

int Form1::statusHeight() const {
    return static_cast<int>(pixelsToTwips(pb->fontMetrics().lineSpacing() * kStatusLines + 6));
}

void Form1::placeControls() {
    // What the window has beyond its smallest size goes to the frame, counted
    // in pixels so the smallest window keeps the square exactly.
    const QSize extra = client_->size() - client_->minimumSize();
    const int frameWidth =
        BoardFrameSize + static_cast<int>(pixelsToTwips(std::max(0, extra.width())));
    const int frameHeight =
        BoardFrameSize + static_cast<int>(pixelsToTwips(std::max(0, extra.height())));
    const int status = statusHeight();
    board_->setFrameSize(frameWidth, frameHeight);
    const int panelX = twipsToPixels(kFrameLeft + frameWidth + kPanelGap);
    for (QWidget* control : panel_) control->move(panelX, control->y());
    pb->setGeometry(TwipsRect(kFrameLeft, kFrameTop + frameHeight + kStatusGap,
                              kClientWidth - 2 * kFrameLeft + frameWidth - BoardFrameSize, status));
    // The status line's tip opens above it, from its left end: "R" puts the
    // tip's left a widget's width right of the anchor.
    if (auto* carrier = AsTooltipCarrier(pb)) {
        carrier->tooltipProps().Topx = static_cast<int>(pixelsToTwips(pb->x() - pb->width()));
        carrier->tooltipProps().TopY = static_cast<int>(pixelsToTwips(pb->y()));
        carrier->tooltipProps().ToolTipXY = "RT";
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) placeControls();
    return QMainWindow::eventFilter(watched, event);
}

// Each group wires its own menu items and buttons; what stays here belongs
// to the window itself.
void Form1::buildCommands() {
    const CommandContext context{state_, settings_, random_, *board_, *play_, *this, *this};
    solve_ = std::make_unique<SolveCommands>(context);
    navigation_ = std::make_unique<NavigationCommands>(context);
    print_ = std::make_unique<PrintCommands>(context);
    clipboard_ = std::make_unique<ClipboardCommands>(context);
    file_ = std::make_unique<FileCommands>(context);
    create_ = std::make_unique<CreateCommands>(context);
    create_->setGradeShow(grade_.get());
    hint_ = std::make_unique<HintCommands>(context);
    connect(keys_, &KeyPlay::previousPuzzle, this, [this] { navigation_->arrowReleased(0, 1); });
    connect(keys_, &KeyPlay::nextPuzzle, this, [this] { navigation_->arrowReleased(2, 1); });
    options_ = std::make_unique<OptionsCommands>(context);
    help_ = std::make_unique<HelpCommands>(context);
    import_ = std::make_unique<ImportCommands>(context);
    progress_ = std::make_unique<ProgressKeeper>(
        state_, *board_, [this](const QString& text) { setStatus(text); },
        [this] { showPlayProgress(); });
    connect(play_, &LinkPlay::linksChanged, this, [this] { progress_->linksChanged(); });
    solve_->setProgress(progress_.get());
    hint_->setProgress(progress_.get());
    file_->setProgress(progress_.get());
    navigation_->setNextUnsolved([this] { return progress_->nextUnsolved(); });
    file_->setGridTextReader(
        [this](const std::string& path) { return import_->ReadGridText(path, 1); });

    context.onMenu("mnuoptsave", [this] {
        // A failed save has said so in its own message.
        if (SavecfgFile(settings_, state_) == 0) setStatus(OptionsSavedText);
    });
    context.onMenu("mnuexit", [this] { exitCommand(); });
}

QAction* Form1::menuAction(const QString& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

QWidget* Form1::control(const QString& name) const {
    return findChild<QWidget*>(name);
}

QString Form1::status() const {
    return pb->text();
}

void Form1::setShowTimer(bool on) {
    if (on == showTimer_) return;
    showTimer_ = on;
    if (windowSettings_) windowSettings_->setShowTimer(on);
    showPlayProgress();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (windowSettings_) windowSettings_->saveGeometry(*this);
    // The close box ends the program at once, without saving the options,
    // whatever other window is open.
    // The player's games are kept all the same.
    progress_->flush();
    event->accept();
    QCoreApplication::quit();
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && progress_)
        progress_->setActive(isActiveWindow());
    QMainWindow::changeEvent(event);
}

void Form1::letEventsRun() {
    QCoreApplication::processEvents();
}

void Form1::redrawBoard() {
    board_->RedrawBoard(ShowPlayerLinks);
}

void Form1::newEmptyGrid() {
    board_->NewEmptyGrid();
}

void Form1::setBusyPointer(bool busy) {
    if (busy) {
        if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

void Form1::setStatus(const QString& text) {
    pb->setText(text);
    // The whole text again as the line's tip, in lines the window can show.
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > kTipLineLength) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? "" : " ") + word;
    }
    if (!line.isEmpty()) lines << line;
    pb->setToolTip(lines.join('|'));
    pb->setAccessibleDescription(text);
}

}  // namespace ketta
