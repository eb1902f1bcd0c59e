// The editor window's controls, its opening, and what the keyboard and the
// mouse do on the grid surface.
#include "editor/editor_window.h"

#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QToolButton>

#include "editor/edit_surface.h"
#include "puzzle/num_text.h"
#include "widgets/box_control.h"
#include "widgets/editable_list.h"
#include "widgets/file_dialog.h"
#include "widgets/framex.h"
#include "widgets/qt_text.h"
#include "widgets/readable_ink.h"
#include "widgets/tooltip_display.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

// Both are indexes into the SchemeColors of the settings, read in applyColours.
constexpr int BackgroundSlot = 2;
constexpr int ButtonSlot = 4;
// Positions and sizes are kept in twips and become pixels only through twipsToPixels. The control
// column starts 240 twips to the right of the grid surface, so it follows a change of
// EditSurfaceSide.
constexpr int GridLeft = 120;
constexpr int GridTop = 120;
constexpr int ColumnLeft = GridLeft + EditSurfaceSide + 240;
constexpr int ColumnWidth = 1400;
constexpr double GridFontPoints = 10.0;

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

}  // namespace

// The state and the settings are held by reference, so both must outlive the window. EditorTag
// starts empty, which lets the first showing fill the window.
Form6::Form6(const PuzzleState& state, const Settings& settings, QWidget* parent)
    : QDialog(parent), state_(state), settings_(settings) {
    setObjectName("Form6");
    setWindowTitle("Edit Number Values");
    setAccessibleName("Edit Number Values");
    setModal(true);
    buildControls();
    // Comes after buildControls, because it works on the tips the controls already carry.
    PrepareTooltips(this);
}

void Form6::buildControls() {
    Picture1x = new EditSurface(this);
    Picture1x->move(twipsToPixels(GridLeft), twipsToPixels(GridTop));
    connect(Picture1x, &EditSurface::characterTyped, this, &Form6::characterTyped);
    connect(Picture1x, &EditSurface::keyReleased, this, &Form6::keyReleased);
    connect(Picture1x, &EditSurface::mouseReleased, this, &Form6::mouseReleased);

    // Both lambdas below capture this running offset by reference, so the order of the calls is
    // the order down the column. The frames land at 120 and 1020, the buttons at 2040, 2580, 3120,
    // 3660 and 4200, and the save picture at 4740.
    int top = GridTop;
    // The frame and the list are references to the member pointers, so each call fills in the
    // members themselves.
    auto sizeList = [&](FrameX*& frame, QComboBox*& list, const char* frameName,
                        const char* listName, const QString& caption) {
        frame = new FrameX(caption, this);
        frame->setObjectName(frameName);
        frame->setAccessibleName(caption);
        frame->setGeometry(twipsRect(ColumnLeft, top, ColumnWidth, 800));
        list = new QComboBox(frame);
        list->setObjectName(listName);
        MakeEditableList(list, caption);
        list->setGeometry(twipsRect(120, 330, ColumnWidth - 240, 360));
        top += 900;
    };
    sizeList(Frame1, Combo1, "Frame1", "Combo1", "Columns");
    sizeList(Frame2, Combo2, "Frame2", "Combo2", "Rows");

    top += 120;
    auto button = [&](const char* name, const QString& caption, void (Form6::*command)()) {
        auto* push = new BoxControl(caption, this);
        push->setObjectName(name);
        push->setAccessibleName(caption);
        push->setGeometry(twipsRect(ColumnLeft, top, ColumnWidth, 420));
        // A release of any mouse button over it, or Space and Enter.
        connect(push, &BoxControl::releasedWith, this, command);
        top += 540;
        return push;
    };
    cmdnew = button("cmdnew", "New Grid", &Form6::newGrid);
    cmdclear = button("cmdclear", "Clear", &Form6::clearGrid);
    cmdread = button("cmdread", "Read", &Form6::readGrid);
    cmdapply = button("cmdapply", "Apply", &Form6::apply);
    cmdexit = button("cmdexit", "Exit", &Form6::exitEditor);

    cmdsave = new QToolButton(this);
    cmdsave->setObjectName("cmdsave");
    // A plain picture: the tooltip preparation takes this tip away, so none
    // shows, and leaves it to screen readers as the name.
    cmdsave->setToolTip("Save numbers to a puzzle file");
    cmdsave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdsave->setGeometry(twipsRect(ColumnLeft, top, 480, 480));
    connect(cmdsave, &QToolButton::clicked, this, &Form6::saveGrid);

    gf1 = new FNDialog(this);
    gf1->setObjectName("gf1");
    // A child widget would appear together with its parent unless it is hidden explicitly.
    gf1->hide();

    setFixedSize(twipsToPixels(ColumnLeft + ColumnWidth + 240),
                 twipsToPixels(GridTop + EditSurfaceSide + 240));
    // Each call links only one pair, so the chain has to be built from front to back.
    setTabOrder(Picture1x, Combo1);
    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, cmdnew);
}

// Runs at every opening rather than once in the constructor, so a colour scheme changed between
// two uses is picked up.
void Form6::applyColours() {
    const Colour background = settings_.SchemeColors[BackgroundSlot];
    const Colour buttons = settings_.SchemeColors[ButtonSlot];
    setAutoFillBackground(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{this, Frame1, Frame2})
        PaintWithInk(widget, QPalette::Window, background);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{cmdnew, cmdclear, cmdread, cmdapply, cmdexit, cmdsave})
        PaintWithInk(widget, QPalette::Button, buttons);
    for (QComboBox* list : {Combo1, Combo2}) {
        PaintWithInk(list, QPalette::Base, buttons);
        PaintWithInk(list, QPalette::Button, buttons);
    }
    gf1->setBackColor(buttons);
    gf1->setForeColor(ReadableInk(buttons));
    ImageSurface& surface = Picture1x->surface();
    surface.setBackColor(background);
    // Outlines and numbers are black, except on a dark scheme, where black
    // would vanish into the background.
    const Colour ink = ReadableInk(background);
    surface.setForeColor(ink == DefDarkColor ? 0x00000000 : ink);
    SurfaceFont font;
    font.size = GridFontPoints;
    surface.setFont(font);
}

// Qt already counts the window as visible when this event arrives, so the isVisible test in
// openFromPuzzle passes.
void Form6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    openFromPuzzle();
}

// The second way into openFromPuzzle, for a tag emptied while the window is already showing.
// Losing activation sends the same event type, hence the isActiveWindow test. Whichever event
// comes first does the filling and sets "N", and the other then returns at once.
void Form6::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) openFromPuzzle();
}

void Form6::openFromPuzzle() {
    // Only the main window's fresh "" fills the window. "N" is the window
    // coming back from one of its own boxes; "Y" a late activation while Apply
    // hides it, which must not take the tag back.
    if (!EditorTag.isEmpty() || !isVisible()) return;
    applyColours();
    NumbersChanged = 0;
    for (QComboBox* list : {Combo1, Combo2}) {
        list->clear();
        // 7 is also the smallest side that newGrid accepts.
        for (int n = 7; n <= MaxRows; ++n) list->addItem(qs(NumText(n)));
    }
    grid_.setSize(state_.PuzRows, state_.PuzCols);
    Combo1->setCurrentText(qs(NumText(grid_.EditCols)));
    Combo2->setCurrentText(qs(NumText(grid_.EditRows)));
    // Goes over the largest possible grid, not just the current size, so no cell keeps text from
    // an earlier use. A 5 becomes "5", while a value outside 1 to 8, such as -1, becomes an empty
    // cell.
    for (int r = 1; r <= MaxRows; ++r) {
        for (int c = 1; c <= MaxCols; ++c) {
            const int value = state_.NumGrid(r, c);
            grid_.EditCells(r, c) =
                value >= 1 && value <= 8 ? std::string(1, static_cast<char>('0' + value)) : "";
        }
    }
    // Leaves no cell under the cursor until the layout fits the new size; placeCursor then takes
    // its pixel position from that layout.
    grid_.PlaceEditCursor(-1, -1);
    layoutGrid();
    placeCursor(1, 1);
    redraw();
    focusGrid();
    EditorTag = "N";
}

// Has to follow every setSize: the cell size depends on the rows and columns, and the cursor's
// side is taken from it.
void Form6::layoutGrid() {
    ImageSurface& surface = Picture1x->surface();
    grid_.layout(surface.width(), surface.height());
    Picture1x->cursor()->setSide(grid_.EditCellSize);
}

void Form6::redraw() {
    grid_.RedrawEditGrid(Picture1x->surface());
}

// Moves the grid's own cursor cell and the cursor shown on the surface together; calling
// PlaceEditCursor alone would leave the shown one behind.
void Form6::placeCursor(int row, int col) {
    grid_.PlaceEditCursor(row, col);
    Picture1x->cursor()->place(grid_.cellX(col), grid_.cellY(row));
}

// The grid works out the target cell, and placeCursor then brings the shown cursor to it.
void Form6::moveCursor(int key) {
    grid_.MoveEditCursor(key);
    placeCursor(grid_.EditCursorRow, grid_.EditCursorCol);
}

// An empty text clears the cell. Without a cursor cell (row or column below 1) nothing is written
// and NumbersChanged stays as it was. Otherwise the flag is set even when the text is the same as
// before, and exitEditor will ask its question.
void Form6::setCursorCell(const std::string& text) {
    const int row = grid_.EditCursorRow;
    const int col = grid_.EditCursorCol;
    if (row < 1 || col < 1) return;
    grid_.SetEditCell(Picture1x->surface(), row, col, text);
    NumbersChanged = 1;
}

void Form6::focusGrid() {
    Picture1x->setFocus();
}

// Takes characters, not key codes: 27 is Escape, and anything else outside '0' to '8' is ignored.
void Form6::characterTyped(int character) {
    if (character == 27)
        setCursorCell("");
    else if (character >= '0' && character <= '8')
        setCursorCell(std::string(1, static_cast<char>(character)));
}

void Form6::keyReleased(int keyCode) {
    // These are key codes, which must not be mixed with the characters of characterTyped: 46 is
    // Delete here but a full stop there.
    constexpr int KeyBackspace = 8, KeyEscape = 27, KeySpace = 32, KeyDelete = 46;
    if (keyCode >= '0' && keyCode <= '3') {
        setCursorCell(std::string(1, static_cast<char>(keyCode)));
        moveCursor(KeyRight);
    } else if (keyCode >= KeyHome && keyCode <= KeyDown) {
        moveCursor(keyCode);
    } else if (keyCode == KeySpace) {
        moveCursor(KeyRight);
    } else if (keyCode == KeyBackspace || keyCode == KeyDelete || keyCode == KeyEscape) {
        setCursorCell("");
    }
}

// Row 0 from cellAt means the point is on no cell, and the click is dropped before anything
// changes. Otherwise the cursor jumps to the cell and its number steps round the ring 1 to 8:
// button 2 takes 7 to 8 and 8 to 1, button 1 takes 2 to 1 and 1 to 8. From 0, button 2 gives 1 and
// button 1 gives 8.
void Form6::mouseReleased(int button, double x, double y) {
    const CellPoint cell = grid_.cellAt(x, y);
    if (cell.row == 0) return;
    placeCursor(cell.row, cell.col);
    NumbersChanged = 1;
    int value = grid_.value(cell.row, cell.col);
    if (button == 2) {
        value = value + 1 >= 9 ? 1 : value + 1;
    } else if (button == 1) {
        value = value - 1 <= 0 ? 8 : value - 1;
    }
    // The single-character conversion is enough because the steps above stay within one digit; a
    // value of 0 or less is written as an empty cell.
    grid_.SetEditCell(Picture1x->surface(), cell.row, cell.col,
                      value > 0 ? std::string(1, static_cast<char>('0' + value)) : "");
}

}  // namespace ketta
