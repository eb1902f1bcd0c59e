/*
 * Checks how a message box style string is read and how the box pictures are drawn, with no window
 * shown. A table row goes through ParseMsgboxStyle, its result through ShownButtons, and that
 * button list through FrameCloseCode, so a wrong parse shows up in the later checks too. The
 * picture check then visits the places that index the parsed picture flags.
 */
#include "widgets/msgbox/msgbox_style.h"

#include <gtest/gtest.h>

#include <set>

#include "param_name.h"
#include "widgets/msgbox/msgbox_pictures.h"

namespace ketta {
namespace {

struct StyleRow {
    const char* style;
    std::set<int> pictures;
    std::vector<MsgButtonSpec> shown;
    // Depends on which buttons are shown and in what order: Yes and No give 7, a shown Cancel
    // gives 2, and Abort, Retry, Ignore gives its first button, 3, while Ignore, Retry, Abort
    // gives 5.
    int frameClose;
};

void PrintTo(const StyleRow& row, std::ostream* out) {
    *out << "style \"" << row.style << "\"";
}

const MsgButtonSpec Ok{"Ok", 1}, Cancel{"Cancel", 2}, Abort{"Abort", 3}, Retry{"Retry", 4},
    Ignore{"Ignore", 5}, Yes{"Yes", 6}, No{"No", 7};

class MsgboxStyleTest : public ::testing::TestWithParam<StyleRow> {};

TEST_P(MsgboxStyleTest, KeywordsGivePicturesAndButtons) {
    const StyleRow& row = GetParam();
    const MsgboxStyle parsed = ParseMsgboxStyle(QString::fromLatin1(row.style));
    std::set<int> pictures;
    for (int place = 0; place < MsgPicturePlaces; ++place)
        if (parsed.pictures[place]) pictures.insert(place);
    EXPECT_EQ(pictures, row.pictures);
    const auto shown = ShownButtons(parsed);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(FrameCloseCode(shown), row.frameClose);
}

// A fourth button is dropped, as vbcancel is in the last row; a style that names no button gets
// Ok. Case and spaces round a plus do not matter, but "vbyes no", with a space inside, adds no
// buttons.
INSTANTIATE_TEST_SUITE_P(
    Styles, MsgboxStyleTest,
    ::testing::Values(
        StyleRow{"", {}, {Ok}, 1}, StyleRow{"vbYesNo+vbquestion", {PicQuestion}, {Yes, No}, 7},
        StyleRow{"vbquestion+vbyesno", {PicQuestion}, {Yes, No}, 7},
        StyleRow{"vbok+vbcancel", {}, {Ok, Cancel}, 2}, StyleRow{"vbcancelok", {}, {Ok, Cancel}, 2},
        StyleRow{"vbokcancel", {}, {Ok, Cancel}, 2}, StyleRow{"vbnormal", {}, {{"Ok", 0}}, 0},
        StyleRow{"vbcontinuecancel", {PicInformation}, {{"Continue", 6}, Cancel}, 2},
        StyleRow{"vbok + vbcritical", {PicCritical}, {Ok}, 1},
        StyleRow{"VBOKONLY+VBEXCLAMATION", {PicExclamation}, {Ok}, 1},
        StyleRow{"vbYesNo+vbexit", {PicExit}, {Yes, No}, 7},
        StyleRow{"vbcustom", {PicExit}, {Ok}, 1},
        StyleRow{"vbhappy+vbok+vbtrash+vberror", {PicHappy, PicTrash, PicError}, {Ok}, 1},
        StyleRow{"vbprint+vblighton+vbsave+vbopen+vbinformation",
                 {PicPrint, PicLightOn, PicSave, PicOpen, PicInformation},
                 {Ok},
                 1},
        StyleRow{"vb ok+vbyes no++ +vbunknown", {}, {Ok}, 1},
        StyleRow{"vbretrycancel", {}, {Retry, Cancel}, 2},
        StyleRow{"vbabortretryignore", {}, {Abort, Retry, Ignore}, 3},
        StyleRow{"vbyesnocancel+vbok", {}, {Yes, No, Cancel}, 2},
        StyleRow{"vbyes+vbno", {}, {Yes, No}, 7},
        StyleRow{"vbignore+vbretry+vbabort+vbcancel", {}, {Ignore, Retry, Abort}, 5}),
    [](const auto& row) { return testing::ParamName(row.param.style); });

TEST(MsgPicturesTest, TwelvePicturesOfTheStatedSizes) {
    int drawn = 0;
    for (int place = 0; place < MsgPicturePlaces; ++place) {
        const QPixmap picture = MsgPicture(place);
        // Places 9 and 13 have no picture; they must come back null and stay out of the count.
        if (place == 9 || place == 13) {
            EXPECT_TRUE(picture.isNull());
            continue;
        }
        const int size = (place == PicTrash || place == PicSave || place == PicOpen) ? 24 : 32;
        EXPECT_EQ(picture.size(), QSize(size, size)) << place;
        // Drawn, with a transparent surround so they sit on any background.
        const QImage image = picture.toImage();
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << place;
        EXPECT_EQ(image.pixelColor(size / 2, size / 2).alpha(), 255) << place;
        ++drawn;
    }
    EXPECT_EQ(drawn, 12);
    // The second argument scales the pixel size: 32 x 2.0 = 64.
    EXPECT_EQ(MsgPicture(PicExit, 2.0).size(), QSize(64, 64));
}

}  // namespace
}  // namespace ketta
