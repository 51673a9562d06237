/*
 * Checks two sorting helpers under a French-locale clock. sortedLineEntries trims the entries,
 * keeps each one once and orders them with case. sortPairRows orders whole rows ignoring case and
 * keeps repeated rows.
 */
#include "app/listsorting.h"
#include "pipeline/rulelists.h"
#include "platform/qt/systemclock.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The clock is built with the French locale, which the expected orders of accented words assume.
const SystemClock frenchClock{QLocale(QLocale::French, QLocale::France)};

TEST(ListSorting, ALineListIsTrimmedSortedWithCaseAndHoldsEachEntryOnce) {
    const struct {
        const char* name;
        QStringList entries;
        QStringList sorted;
    } cases[] = {
        {"case and repeats", {"b", "a", "b", "", "A"}, {"a", "A", "b"}},
        {"accents sort as French does",
         {"zèbre", "Etre", "été", "ete", "éclair"},
         {"éclair", "ete", "été", "Etre", "zèbre"}},
        {"blanks", {"  x  ", "   ", "y", "", "x"}, {"", "x", "y"}},
        {"nothing", {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The trace names the failing case, since all cases run in one test.
        EXPECT_EQ(sortedLineEntries(test.entries, frenchClock), test.sorted);
    }
}

TEST(ListSorting, APairListSortsWholeRowsIgnoringCaseAndKeepsRepeats) {
    PairList list = PairList::fromLines({"b=2", "A=1", "ete=4", "a=1", "Été=3", "b=2"});
    sortPairRows(list.rows, frenchClock);
    EXPECT_EQ(list.lines(), (QStringList{"A=1", "a=1", "b=2", "b=2", "Été=3", "ete=4"}))
        << "a difference of digits weighs more than an accent";
}

} // namespace
} // namespace tavelorn
