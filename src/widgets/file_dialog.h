// FNDialog: a small push button (the program's own) that also holds the settings of the standard
// Open and Save file dialogs (title, one file-type filter, starting folder).
// The dialog is the desktop's own where the platform has one.
// The host fills those in and calls GetFileName for a full path, or "" when
// the user cancels. The button's own events are passed on to the host.
#pragma once

#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <string>

#include "config/colour.h"

namespace ketta {

class BoxControl;

// "Kettavolo Files (*.ktv;*.txt)": the filter entry as the user sees it.
QString FileFilterText(const QString& fileTypesName, const QString& fileTypes);

// The same entry in the form Qt's dialog reads: the shown text followed by the
// patterns separated by blanks, the shown text kept whole.
QString QtFileFilter(const QString& fileTypesName, const QString& fileTypes);

// The folder the dialog opens in: dir with a separator at its end ("" gives
// the root).
QString StartFolderFor(const QString& dir);

// Where a dialog about puzzles starts: the folder of the collection file when
// that folder is there, else the fallback (the program's folder).
QString CollectionFolder(const std::string& puzFile, const std::string& fallback);

// The folder of the last file chosen in any file dialog of this run ("" before
// the first); a dialog opens there rather than in its DefaultDir. Forgetting
// it starts afresh (a test seam does so).
QString LastFileFolder();
void ForgetLastFileFolder();

// "SAVE" in any letter case; anything else opens.
bool IsSaveMode(const QString& mode);

// The system's button face: BackColor's default.
constexpr Colour SystemButtonFace = 0x8000000F;

class FNDialog : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant Title READ title WRITE setTitle NOTIFY designChanged)
    Q_PROPERTY(QString FileTypes READ fileTypes WRITE setFileTypes NOTIFY designChanged)
    Q_PROPERTY(QString FileTypesName READ fileTypesName WRITE setFileTypesName NOTIFY designChanged)
    Q_PROPERTY(QString DefaultDir READ defaultDir WRITE setDefaultDir NOTIFY designChanged)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption NOTIFY designChanged)
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture NOTIFY designChanged)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor NOTIFY designChanged)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor NOTIFY designChanged)
    Q_PROPERTY(QFont Font READ buttonFont WRITE setButtonFont NOTIFY designChanged)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabledProperty NOTIFY designChanged)

  public:
    explicit FNDialog(QWidget* parent = nullptr);

    // Shows the Save dialog for "SAVE" (any case), else the Open dialog; the
    // current directory is the same afterwards.
    QString GetFileName(const QString& mode);

    QVariant title() const { return title_; }
    void setTitle(const QVariant& title);
    QString fileTypes() const { return fileTypes_; }
    void setFileTypes(const QString& types);
    QString fileTypesName() const { return fileTypesName_; }
    void setFileTypesName(const QString& name);
    QString defaultDir() const { return defaultDir_; }
    void setDefaultDir(const QString& dir);
    QString caption() const;
    void setCaption(const QString& caption);
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour);
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour);
    QFont buttonFont() const;
    void setButtonFont(const QFont& font);
    void setEnabledProperty(bool enabled);

    BoxControl* innerButton() const { return button_; }
    QSize sizeHint() const override;

  signals:
    void Click();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int character);
    void KeyUp(int keyCode, int shift);
    // x and y in twips from the button's top-left corner.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void designChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void applyColours();

    BoxControl* button_;
    QVariant title_{0};
    QString fileTypes_;
    QString fileTypesName_;
    QString defaultDir_;
    QPixmap picture_;
    Colour backColor_ = SystemButtonFace;
    Colour foreColor_ = 0;
};

}  // namespace ketta
