/*
 * Checks that SystemClock writes short dates and long times in the given system locale, falling
 * back to French when the locale names no language. It also checks that inWords spells the weekday
 * and month in that language while keeping a French joining word and a 24-hour time with minutes
 * in every locale.
 */
#include "platform/qt/systemclock.h"
#include "qtprinters.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

struct LocaleCase {
    const char* name;
    QLocale system;
    const char* date; ///< 1 December 2026
    const char* time; ///< 9:05:07 in the morning
    const char* inWords;
};

TEST(SystemClock, WritesDatesAndTimesInTheSystemsLocaleOrInFrenchWhereItNamesNone) {
    const LocaleCase cases[] = {
        {"C", QLocale::c(), "01/12/2026", "09:05:07", "mardi 1 décembre 2026 à 09:05"},
        {"POSIX", QLocale(QStringLiteral("POSIX")), "01/12/2026", "09:05:07",
         "mardi 1 décembre 2026 à 09:05"},
        {"French", QLocale(QLocale::French, QLocale::France), "01/12/2026", "09:05:07",
         "mardi 1 décembre 2026 à 09:05"},
        {"German", QLocale(QLocale::German, QLocale::Germany), "01.12.26", "09:05:07",
         "Dienstag 1 Dezember 2026 à 09:05"},
        {"American English", QLocale(QLocale::English, QLocale::UnitedStates), "12/1/26",
         "9:05:07 AM", "Tuesday 1 December 2026 à 09:05"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own clock from its locale, so no locale carries over between cases.
        const SystemClock clock(c.system);
        EXPECT_EQ(clock.shortDate(QDate(2026, 12, 1)), QString::fromUtf8(c.date));
        EXPECT_EQ(clock.longTime(QTime(9, 5, 7)), QString::fromUtf8(c.time));
        EXPECT_EQ(clock.inWords(QDateTime(QDate(2026, 12, 1), QTime(9, 5, 7))),
                  QString::fromUtf8(c.inWords));
    }
}

} // namespace
} // namespace tavelorn
