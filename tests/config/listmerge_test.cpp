#include "config/listmerge.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(ListMerge, KeepsWhatAnotherProgramWroteAndAppliesThisRunsChanges) {
    struct Case {
        const char* name;
        std::optional<QStringList> disk; ///< nothing: no file
        QStringList loaded;
        QStringList current;
        QStringList merged;
    };
    const Case cases[] = {
        {"file as loaded: the current list in its order",
         QStringList{"b", "a"},
         {"b", "a"},
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"no file: the current list", std::nullopt, {"a"}, {"a", "b"}, {"a", "b"}},
        {"an entry added here goes after the other program's",
         QStringList{"a", "x"},
         {"a"},
         {"a", "b"},
         {"a", "x", "b"}},
        {"an entry removed here stays removed",
         QStringList{"a", "b", "x"},
         {"a", "b"},
         {"b"},
         {"b", "x"}},
        {"an entry the other program removed stays removed",
         QStringList{"b"},
         {"a", "b"},
         {"a", "b", "c"},
         {"b", "c"}},
        {"an entry removed by both is gone once", QStringList{"b"}, {"a", "b"}, {"b"}, {"b"}},
        {"one occurrence removed of a repeated entry",
         QStringList{"a", "x", "a", "a"},
         {"a", "a", "a"},
         {"a", "a"},
         {"x", "a", "a"}},
        {"a repeat added", QStringList{"a", "x"}, {"a"}, {"a", "a"}, {"a", "x", "a"}},
        {"a changed entry is the old one removed and the new one added",
         QStringList{"k=1", "x=2", "m=3"},
         {"k=1", "m=3"},
         {"k=9", "m=3"},
         {"x=2", "m=3", "k=9"}},
        {"a reordering alone changes nothing on a rewritten file",
         QStringList{"a", "b", "x"},
         {"a", "b"},
         {"b", "a"},
         {"a", "b", "x"}},
        {"an emptied list removes only what was loaded", QStringList{"a", "x"}, {"a"}, {}, {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<LineList> disk;
        if (c.disk)
            disk = LineList{*c.disk, TextEncoding::Windows1252};
        const LineList merged = mergedList(disk, {c.loaded, TextEncoding::Windows1252},
                                           {c.current, TextEncoding::Utf8});
        EXPECT_EQ(merged.lines, c.merged);
    }
}

TEST(ListMerge, AMergedListKeepsTheFilesEncoding) {
    const LineList disk{{"a", "x"}, TextEncoding::Utf16LE};
    const LineList loaded{{"a"}, TextEncoding::Windows1252};
    EXPECT_EQ(mergedList(disk, loaded, {{"a", "b"}, TextEncoding::Windows1252}).encoding,
              TextEncoding::Utf16LE);
    EXPECT_EQ(mergedList(loaded, loaded, {{"b"}, TextEncoding::Utf8}).encoding, TextEncoding::Utf8)
        << "a file as loaded takes the current list as it is";
}

} // namespace
} // namespace tavelorn
