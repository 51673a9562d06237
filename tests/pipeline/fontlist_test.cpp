/*
 * Checks that FillFontList, for screen and printer alike, replaces the list's items with the
 * families QFontDatabase reports, dropping stale ones, and shows Arial whatever text the list had
 * before.
 */
#include "pipeline/fontlist.h"
#include "qtprinters.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(FillFontList, ReplacesTheItemsByTheInstalledFontsAndShowsArial) {
    for (const FontSource source : {FontSource::Screen, FontSource::Printer}) {
        FontList list{{"stale entry"}, "Courier"};
        FillFontList(list, source);
        EXPECT_EQ(list.items, QFontDatabase::families());
        EXPECT_FALSE(list.items.contains("stale entry"));
        EXPECT_EQ(list.text, "Arial");
    }
}

} // namespace
} // namespace tavelorn
