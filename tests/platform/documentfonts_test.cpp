/*
 * Checks that, after useDocumentFonts, each font family a document may name resolves to itself or
 * to its metric-compatible twin, with bold available. It also checks that the twin lays out a line
 * to exactly the same width as the name it serves.
 */
#include "platform/qt/documentfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(DocumentFonts, EachNamedFontShowsInItselfOrItsMetricCompatibleTwin) {
    useDocumentFonts();
    const std::pair<const char*, const char*> fonts[] = {
        {"Tahoma", "Tahoma"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Comic Sans MS", "Comic Neue"},
    };
    int checked = 0;
    for (const auto& [named, twin] : fonts) {
        SCOPED_TRACE(named);
        const QString family = QString::fromLatin1(named);
        // A pair with neither family installed proves nothing and is passed over; the whole test
        // is skipped only when every pair was passed over.
        if (!QFontDatabase::hasFamily(family) && !QFontDatabase::hasFamily(QLatin1String(twin))) {
            std::printf("neither %s nor %s is installed (scripts/install-deps installs them)\n",
                        named, twin);
            continue;
        }
        const QString shown = QFontInfo(QFont(family, 10)).family();
        EXPECT_TRUE(shown == family || shown == QLatin1String(twin)) << shown.toStdString();
        EXPECT_TRUE(QFontInfo(QFont(family, 10, QFont::Bold)).bold());
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "none of the fonts or their twins is installed";
}

TEST(DocumentFonts, ArialAndItsTwinHaveTheSameWidths) {
    useDocumentFonts();
    // The width comparison means something only when the name is served by its twin, so it runs
    // only without the real font and with the twin present.
    if (QFontDatabase::hasFamily(QStringLiteral("Arial")) ||
        !QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "Arial itself, or no Liberation Sans";
    const QString line = QStringLiteral("Imprimé par le Dr MARTIN Paul\tLe 12/12/2026 à 09:30");
    // Exact equality, not closeness: a line with a tab and accented characters must advance the
    // same distance in both.
    EXPECT_DOUBLE_EQ(
        QFontMetricsF(QFont(QStringLiteral("Arial"), 10)).horizontalAdvance(line),
        QFontMetricsF(QFont(QStringLiteral("Liberation Sans"), 10)).horizontalAdvance(line));
}

} // namespace
} // namespace tavelorn
