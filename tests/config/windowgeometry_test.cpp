/*
 * Checks that a window rectangle is stored as x:y:width:height under a section named for the
 * program, and restored only when the stored text holds four integers. RestoreWindowGeometry takes
 * the stored value, the window's current rectangle and the work area size, and returns the
 * rectangle to use.
 */
#include "config/inivalues.h"
#include "config/settingsstore.h"
#include "config/windowgeometry.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(WindowGeometry, IsSavedAsFourIntegersUnderTheProgramsName) {
    TempFolder folder;
    IniValues values;
    SaveWindowGeometry(values, "Tavelorn", "Form1", QRect(100, 50, 922, 740));
    SettingsStore(folder.path("t.INI")).write(values);
    EXPECT_EQ(folder.read("t.INI"), "[Tavelorn]\r\nForm1=100:50:922:740\r\n");
}

TEST(WindowGeometry, IsRestoredWithinTheWorkArea) {
    struct Case {
        const char* stored;
        QRect current;
        QSize workArea;
        QRect restored;
    };
    // A size larger than the work area is cut down to it and a negative top becomes 0; a left edge
    // past the right border becomes the work area width minus the current width, 1920 - 906 =
    // 1014; a top far below the work area is kept as stored.
    const Case cases[] = {
        {"100:50:922:740", {0, 0, 906, 700}, {1920, 1040}, {100, 50, 922, 740}},
        {"-20:-5:5000:4000", {0, 0, 906, 700}, {1920, 1040}, {-20, 0, 1920, 1040}},
        {"2500:100:800:600", {0, 0, 906, 700}, {1920, 1040}, {1014, 100, 800, 600}},
        {"10:3000:800:600", {0, 0, 906, 700}, {1920, 1040}, {10, 3000, 800, 600}},
        // not four integers: the window stays as it is
        {"10:20:abc:40", {1, 2, 3, 4}, {1920, 1040}, {1, 2, 3, 4}},
        {"10:20:30", {1, 2, 3, 4}, {1920, 1040}, {1, 2, 3, 4}},
        {"10:20::40", {1, 2, 3, 4}, {1920, 1040}, {1, 2, 3, 4}},
        {"", {1, 2, 3, 4}, {1920, 1040}, {1, 2, 3, 4}},
    };
    TempFolder folder;
    const SettingsStore store(folder.path("t.INI"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store.WriteString("Tavelorn", "Form1", c.stored);
        EXPECT_EQ(RestoreWindowGeometry(store, "Tavelorn", "Form1", c.current, c.workArea),
                  c.restored);
    }
}

TEST(WindowGeometry, WithoutAStoredValueTheWindowStays) {
    TempFolder folder;
    const SettingsStore store(folder.path("none.INI"));
    EXPECT_EQ(RestoreWindowGeometry(store, "Tavelorn", "Form1", {5, 6, 700, 500}, {1920, 1040}),
              QRect(5, 6, 700, 500));
}

} // namespace
} // namespace tavelorn
