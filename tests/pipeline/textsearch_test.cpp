/*
 * Checks findEach against a plain search from every position; findEach reports through a callback
 * each position where any of several texts starts. Further tests check its reporting order and its
 * early stop. They also check firstOccurrences, which gives the first place of each text in a
 * case-folded document.
 */
#include "pipeline/textsearch.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace tavelorn {
namespace {

using Places = std::vector<std::pair<qsizetype, qsizetype>>; // position, text

// What searching for each text from every position finds, put in the order of the positions.
Places searchedOneByOne(const QString& document, const QStringList& texts) {
    // Empty texts never match, and a repeated text counts only under its first index, so findEach
    // must skip duplicates the same way.
    Places places;
    for (qsizetype position = 0; position < document.size(); ++position) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (!texts[i].isEmpty() && texts.indexOf(texts[i]) == i &&
                QStringView(document).sliced(position).startsWith(texts[i]))
                places.emplace_back(position, i);
        }
    }
    return places;
}

TEST(FindEach, FindsWhatSearchingForEachTextFindsInOnePass) {
    const std::pair<const char*, QStringList> cases[] = {
        {"abcabc", {"bc", "a", "abc", "x"}},
        {"aaaa", {"aa", "aaa", "aaaaa"}},
        {"le lit, le lot", {"le", "l", "le", "lot", ""}},
        {"é\u2029É é", {"é", "É", "\u2029É"}},
        {"", {"a"}},
        {"text", {}},
        {"ushers", {"he", "she", "his", "hers"}},
        {"abababc", {"ababc", "bab", "abc", "c", "babc"}},
        {"aaab", {"aab", "ab", "b", "aaa"}},
        {"x\U0001D11Ey\U0001D11E", {"\U0001D11E", "y\U0001D11E", "\U0001D11Ey"}},
    };
    for (const auto& [document, texts] : cases) {
        SCOPED_TRACE(document);
        const QString text = QString::fromUtf8(document);
        Places found;
        findEach(text, texts, [&](qsizetype position, qsizetype index) {
            found.emplace_back(position, index);
            return true;
        });
        // The reference lists pairs by position and then by index, so findEach's own order is
        // sorted away here; that order is checked in the next test.
        std::stable_sort(found.begin(), found.end());
        EXPECT_EQ(found, searchedOneByOne(text, texts));
    }
}

TEST(FindEach, ReportsInTheOrderOfTheEndsTheLongerFirst) {
    Places found;
    findEach(QStringLiteral("abcd"), {"d", "bcd", "abc"}, [&](qsizetype position, qsizetype text) {
        found.emplace_back(position, text);
        return true;
    });
    // "abc" ends first, at offset 3. "bcd" and "d" both end at offset 4, and the longer "bcd" is
    // reported before "d".
    EXPECT_EQ(found, Places({{0, 2}, {1, 1}, {3, 0}}));
}

TEST(FindEach, StopsWhenTold) {
    std::vector<qsizetype> found;
    findEach(QStringLiteral("abab"), {"b"}, [&](qsizetype position, qsizetype) {
        found.push_back(position);
        return false;
    });
    // The callback returns false after the match at 1, so the "b" at 3 is never reported.
    EXPECT_EQ(found, std::vector<qsizetype>({1}));
}

TEST(FirstOccurrences, GivesTheFirstPlaceOfEachTextInAnyCase) {
    const QString folded = QStringLiteral("le lit\u2029le lot");
    const QHash<QString, qsizetype> first =
        firstOccurrences(folded, {"LOT", "le", "Lit\r\nLe", "absent", ""});
    // Keys come back lower-cased, and CR LF in a text matches the U+2029 separator of the folded
    // document; so "lot" maps to 10 and "le" to 0, its first place. Texts not found, and empty
    // texts, are left out.
    const QHash<QString, qsizetype> expected{{"lot", 10}, {"le", 0}, {"lit\u2029le", 3}};
    EXPECT_EQ(first, expected);
}

} // namespace
} // namespace tavelorn
