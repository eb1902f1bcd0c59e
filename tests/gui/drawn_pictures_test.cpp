// The pictures drawn in code, the message box's and the toolbar's, pinned
// pixel for pixel at both screen densities against reference pictures in
// tests/gui/pictures/: a change to how they are drawn must leave every pixel
// where it was. A pixel may differ by a few levels, the rounding by which
// the raster painter's blending can differ from one processor to another;
// a stroke moved by a tenth of a unit changes its edge pixels by far more.
// A picture that comes out different is saved beside the temporary files
// with a copy that shows where it differs. After a change meant to redraw
// them, look at the saved pictures, then write new references with
//     KETTA_UPDATE_PICTURES=1 build/bin/ketta_gui_tests --gtest_filter='*Drawing*'
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "commands/toolbar_icons.h"
#include "core/row_name.h"
#include "widgets/msgbox/msgbox_pictures.h"
#include "widgets/msgbox/msgbox_style.h"

namespace ketta {
namespace {

// The largest difference of one colour or alpha level between a picture and
// its reference that still counts as the same pixel.
constexpr int kRoundingLevels = 6;

QString referenceFile(const std::string& name) {
    return QString::fromStdString(std::string(KETTA_SOURCE_DIR) + "/tests/gui/pictures/" + name +
                                  ".png");
}

QString keptFile(const std::string& name) {
    return QDir::temp().filePath(QString::fromStdString("kettavolo_" + name + ".png"));
}

int levelDifference(QRgb a, QRgb b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int d =
            std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
        most = std::max(most, d);
    }
    return most;
}

// Checks a picture's pixels against its reference; one drawn differently is
// kept as a PNG file for a look, with a copy marking the pixels that differ.
void expectPixels(const QPixmap& picture, const std::string& name) {
    const QImage drawn = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QString reference = referenceFile(name);
    if (std::getenv("KETTA_UPDATE_PICTURES") != nullptr) {
        ASSERT_TRUE(drawn.save(reference)) << reference.toStdString();
        return;
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << reference.toStdString();
    ASSERT_EQ(drawn.size(), expected.size()) << name;
    QImage marks(drawn.size(), QImage::Format_ARGB32);
    marks.fill(Qt::white);
    int differing = 0, worst = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const int d = levelDifference(drawn.pixel(x, y), expected.pixel(x, y));
            worst = std::max(worst, d);
            if (d <= kRoundingLevels) continue;
            ++differing;
            marks.setPixel(x, y, qRgb(255, 0, 0));
        }
    if (differing == 0) return;
    drawn.save(keptFile(name));
    marks.save(keptFile(name + "_differs"));
    ADD_FAILURE() << name << " drawn differently: " << differing << " pixels off by up to " << worst
                  << " levels; saved as " << keptFile(name).toStdString();
}

struct MsgPictureRow {
    const char* name;
    int place;
};

void PrintTo(const MsgPictureRow& row, std::ostream* out) {
    *out << row.name << " (place " << row.place << ")";
}

class MsgPictureDrawingTest : public ::testing::TestWithParam<MsgPictureRow> {};

TEST_P(MsgPictureDrawingTest, SamePixelsAtBothDensities) {
    const MsgPictureRow& row = GetParam();
    const std::string name = std::string("msg_") + row.name;
    expectPixels(MsgPicture(row.place, 1.0), name + "_1x");
    expectPixels(MsgPicture(row.place, 2.0), name + "_2x");
}

INSTANTIATE_TEST_SUITE_P(
    Places, MsgPictureDrawingTest,
    ::testing::Values(MsgPictureRow{"Question", PicQuestion},
                      MsgPictureRow{"Exclamation", PicExclamation},
                      MsgPictureRow{"Information", PicInformation},
                      MsgPictureRow{"Error", PicError}, MsgPictureRow{"Critical", PicCritical},
                      MsgPictureRow{"Happy", PicHappy}, MsgPictureRow{"Trash", PicTrash},
                      MsgPictureRow{"Print", PicPrint}, MsgPictureRow{"LightOn", PicLightOn},
                      MsgPictureRow{"Exit", PicExit}, MsgPictureRow{"Save", PicSave},
                      MsgPictureRow{"Open", PicOpen}),
    testing::RowName());

// A toolbar icon holds a 22 and a 44 pixel picture, each enabled and greyed.
struct ToolbarIconRow {
    const char* name;
};

void PrintTo(const ToolbarIconRow& row, std::ostream* out) {
    *out << "toolbar icon \"" << row.name << "\"";
}

class ToolbarIconDrawingTest : public ::testing::TestWithParam<ToolbarIconRow> {};

TEST_P(ToolbarIconDrawingTest, SamePixelsAtBothDensitiesEnabledAndGreyed) {
    const ToolbarIconRow& row = GetParam();
    const QIcon icon = toolbarIcon(row.name);
    const std::string name = std::string("toolbar_") + row.name;
    const auto check = [&](int side, QIcon::Mode mode, const char* suffix) {
        const QPixmap picture = icon.pixmap(QSize(side, side), mode);
        ASSERT_EQ(picture.size(), QSize(side, side)) << suffix;
        expectPixels(picture, name + suffix);
    };
    check(22, QIcon::Normal, "_1x");
    check(22, QIcon::Disabled, "_1x_disabled");
    check(44, QIcon::Normal, "_2x");
    check(44, QIcon::Disabled, "_2x_disabled");
}

INSTANTIATE_TEST_SUITE_P(Icons, ToolbarIconDrawingTest,
                         ::testing::Values(ToolbarIconRow{"previous"}, ToolbarIconRow{"random"},
                                           ToolbarIconRow{"next"}, ToolbarIconRow{"load"},
                                           ToolbarIconRow{"save"}, ToolbarIconRow{"edit"},
                                           ToolbarIconRow{"new"}, ToolbarIconRow{"verify"},
                                           ToolbarIconRow{"viewsolution"},
                                           ToolbarIconRow{"zoomout"}, ToolbarIconRow{"zoomin"},
                                           ToolbarIconRow{"zoomreset"}, ToolbarIconRow{"undo"},
                                           ToolbarIconRow{"cancel"}),
                         testing::RowName());

}  // namespace
}  // namespace ketta
