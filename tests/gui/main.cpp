// Runs the GUI tests headless: a QApplication on the offscreen platform unless
// a display is given, and twips fixed at 15 per pixel so layouts are exact.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "widgets/twips.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ketta::setTwipsPerPixel(15.0);
    return RUN_ALL_TESTS();
}
