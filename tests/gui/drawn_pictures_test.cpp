// The pictures drawn in code, the message box's and the toolbar's, pinned
// pixel for pixel at both screen densities: a change to how they are drawn
// must leave every pixel where it was. The expected values are hashes of the
// pixels as Qt's raster painter draws them here; a picture that comes out
// different is saved beside the temporary files so it can be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <cstdio>
#include <string>

#include "commands/toolbar_icons.h"
#include "core/row_name.h"
#include "widgets/msgbox/msgbox_pictures.h"
#include "widgets/msgbox/msgbox_style.h"

namespace ketta {
namespace {

// FNV-1a over the premultiplied pixels, row by row, so padding never counts.
std::string pixelHash(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int i = 0; i < image.width() * 4; ++i) {
            hash ^= line[i];
            hash *= 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Checks a picture's pixels; one drawn differently is kept as a PNG file for
// a look.
void expectPixels(const QPixmap& picture, const std::string& name, const char* expected) {
    const std::string hash = pixelHash(picture);
    if (hash == expected) return;
    const QString file =
        QDir::temp().filePath(QString::fromStdString("kettavolo_" + name + ".png"));
    picture.save(file);
    ADD_FAILURE() << name << " drawn differently: " << hash << " instead of " << expected
                  << ", saved as " << file.toStdString();
}

struct MsgPictureRow {
    const char* name;
    int place;
    const char* at1x;
    const char* at2x;
};

void PrintTo(const MsgPictureRow& row, std::ostream* out) {
    *out << row.name << " (place " << row.place << ")";
}

class MsgPictureDrawingTest : public ::testing::TestWithParam<MsgPictureRow> {};

TEST_P(MsgPictureDrawingTest, SamePixelsAtBothDensities) {
    const MsgPictureRow& row = GetParam();
    const std::string name = std::string("msg_") + row.name;
    expectPixels(MsgPicture(row.place, 1.0), name + "_1x", row.at1x);
    expectPixels(MsgPicture(row.place, 2.0), name + "_2x", row.at2x);
}

INSTANTIATE_TEST_SUITE_P(
    Places, MsgPictureDrawingTest,
    ::testing::Values(
        MsgPictureRow{"Question", PicQuestion, "808245f354ee677c", "f5ff20da9a58da72"},
        MsgPictureRow{"Exclamation", PicExclamation, "47b25dcd82594d59", "67f72debc1631840"},
        MsgPictureRow{"Information", PicInformation, "ffe0f7a9b5bcd34c", "1d0b027bc6c3b579"},
        MsgPictureRow{"Error", PicError, "52488e9afd8fa443", "057e873d71af98bd"},
        MsgPictureRow{"Critical", PicCritical, "05010360626ce84a", "bb3cfac0184fce0b"},
        MsgPictureRow{"Happy", PicHappy, "2281c542bd6fff5b", "27af93b0b344b545"},
        MsgPictureRow{"Trash", PicTrash, "64278dd8fa273499", "4b8a2951b359877c"},
        MsgPictureRow{"Print", PicPrint, "0e18b0d8cc0b5a4b", "ff58eb348d2b280c"},
        MsgPictureRow{"LightOn", PicLightOn, "3d6906558904b8cd", "5c7d0ea659e2afe4"},
        MsgPictureRow{"Exit", PicExit, "1dc848c9206f2617", "87082eb6b71b55f9"},
        MsgPictureRow{"Save", PicSave, "3294783ff122548e", "9cfde32e54865ff0"},
        MsgPictureRow{"Open", PicOpen, "49c5820fb76de8a9", "fcee9fcb5b442349"}),
    testing::RowName());

// A toolbar icon holds a 22 and a 44 pixel picture, each enabled and greyed.
struct ToolbarIconRow {
    const char* name;
    const char* normal1x;
    const char* disabled1x;
    const char* normal2x;
    const char* disabled2x;
};

void PrintTo(const ToolbarIconRow& row, std::ostream* out) {
    *out << "toolbar icon \"" << row.name << "\"";
}

class ToolbarIconDrawingTest : public ::testing::TestWithParam<ToolbarIconRow> {};

TEST_P(ToolbarIconDrawingTest, SamePixelsAtBothDensitiesEnabledAndGreyed) {
    const ToolbarIconRow& row = GetParam();
    const QIcon icon = toolbarIcon(row.name);
    const std::string name = std::string("toolbar_") + row.name;
    const auto check = [&](int side, QIcon::Mode mode, const char* suffix, const char* expected) {
        const QPixmap picture = icon.pixmap(QSize(side, side), mode);
        ASSERT_EQ(picture.size(), QSize(side, side)) << suffix;
        expectPixels(picture, name + suffix, expected);
    };
    check(22, QIcon::Normal, "_1x", row.normal1x);
    check(22, QIcon::Disabled, "_1x_disabled", row.disabled1x);
    check(44, QIcon::Normal, "_2x", row.normal2x);
    check(44, QIcon::Disabled, "_2x_disabled", row.disabled2x);
}

INSTANTIATE_TEST_SUITE_P(
    Icons, ToolbarIconDrawingTest,
    ::testing::Values(ToolbarIconRow{"previous", "4674ba5eeb23229c", "3229be30f1c44b00",
                                     "c404a5f0bff745dd", "72ef31c737bf54d3"},
                      ToolbarIconRow{"random", "541c43cac8618eb0", "d423ff19d6aad25b",
                                     "badbfa9879fa6a77", "03de21fe7568a677"},
                      ToolbarIconRow{"next", "cde8d0703bf6173a", "0135241ff96e1c86",
                                     "afe75071e4fa2c32", "f6db24941750605d"},
                      ToolbarIconRow{"load", "8b02276e83e943ca", "00ffc00ca726666e",
                                     "3a4ca2c876f8d938", "70cd9911cfb42e57"},
                      ToolbarIconRow{"save", "822899eadddc51e9", "968cab0954ffa803",
                                     "7088ceba7c3cb12d", "8ca689b3a4cf327f"},
                      ToolbarIconRow{"edit", "e3d7c955991faf5d", "345539085e8401ff",
                                     "6fce05b82d6504d0", "3a6ed44453ff9e8d"},
                      ToolbarIconRow{"new", "5c6270adc82bcf37", "ae955fb70f1973f1",
                                     "8299c4ef98af50ea", "87e3d15576d9838a"},
                      ToolbarIconRow{"verify", "df260bf40e8b7bad", "f1a2653ecb2a8a27",
                                     "929a8f142302490d", "fbd021b8b900c388"},
                      ToolbarIconRow{"viewsolution", "c6145b3c0d9873a6", "64e5239693409471",
                                     "099e90386734d072", "aee1af5a84ca7d0b"},
                      ToolbarIconRow{"zoomout", "d03002bbbf8d09b1", "330ecc31095043e7",
                                     "8615c2351e7492f6", "c792303d64ad9d92"},
                      ToolbarIconRow{"zoomin", "9cd5dbb2f8ef9ffe", "7a12e338a177f728",
                                     "9f981cb6bec711ad", "9bda725f30b5fcaf"},
                      ToolbarIconRow{"zoomreset", "286acde1b7a9c74f", "32aeafb405e10627",
                                     "3fa46dcd8278eecc", "4f0f1cd08000f064"},
                      ToolbarIconRow{"undo", "900ffaada1edde8b", "db20e267febcc471",
                                     "2e9e99d28b344d8b", "3ea75d6e90e2b0f3"},
                      ToolbarIconRow{"cancel", "158ac3eb93005787", "5bdced7bc04088da",
                                     "59fadf55a2ce5659", "f7b3782119f5f443"}),
    testing::RowName());

}  // namespace
}  // namespace ketta
