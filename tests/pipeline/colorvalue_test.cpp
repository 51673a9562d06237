/*
 * Checks that resolveColor reads a colour number either as packed red, green and blue or as a
 * desktop code, and that colorValue packs a QColor back into a number.
 */
#include "pipeline/colorvalue.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(ColorValue, ResolvesRgbDesktopAndDefaultColours) {
    EXPECT_EQ(resolveColor(255), QColor(255, 0, 0));
    EXPECT_EQ(resolveColor(16711680), QColor(0, 0, 255));
    // 4227327 is 64·65536 + 128·256 + 255, so red sits in the lowest byte and blue in the highest;
    // colorValue gives back the same number.
    EXPECT_EQ(resolveColor(4227327), QColor(255, 128, 64));
    EXPECT_EQ(resolveColor(-16777214), QColor(153, 180, 209)); // active title bar
    EXPECT_EQ(resolveColor(-16777211), QColor(Qt::white));     // window
    EXPECT_EQ(resolveColor(-16777208), QColor(Qt::black));     // window text
    EXPECT_EQ(resolveColor(-16777207), QColor(Qt::black));     // title bar text
    EXPECT_FALSE(resolveColor(0x20000000).isValid());
    EXPECT_EQ(colorValue(QColor(255, 128, 64)), 4227327);
}

} // namespace
} // namespace tavelorn
