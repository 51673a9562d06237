/*
 * Checks which display platform preferredDisplayPlatform asks for, given the user's
 * QT_QPA_PLATFORM choice and the DISPLAY value. When no platform was chosen and an X display
 * exists, it asks for X first with Wayland after it. Otherwise it asks for nothing, so the user's
 * or Qt's own choice stands.
 */
#include "platform/qt/displayplatform.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(DisplayPlatform, PrefersXThroughXWaylandUnlessTheUserChoseOrThereIsNoXDisplay) {
    struct Case {
        const char* what;
        const char* chosen;  ///< QT_QPA_PLATFORM
        const char* display; ///< DISPLAY
        std::optional<QByteArray> asked;
    };
    const Case cases[] = {
        {"a GNOME session with XWayland asks for X first", "", ":0", "xcb;wayland"},
        {"a plain X session asks for X first", "", ":1.0", "xcb;wayland"},
        {"a Wayland session without X keeps Qt's choice", "", "", std::nullopt},
        {"the user's choice of Wayland stands", "wayland", ":0", std::nullopt},
        {"the user's choice of X stands", "xcb", ":0", std::nullopt},
        {"the tests' offscreen platform stands", "offscreen", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty optional means no platform is requested.
        EXPECT_EQ(preferredDisplayPlatform(c.chosen, c.display), c.asked);
    }
}

} // namespace
} // namespace tavelorn
