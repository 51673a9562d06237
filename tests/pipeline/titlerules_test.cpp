/*
 * Checks titleByRules, which picks a report title from a RichDocument body using expression rows
 * of the form "key=title" and line rules. Also checks addTitle, which adds a title to a list
 * unless an equal one is already there.
 */
#include "pipeline/richdocument.h"
#include "pipeline/rulelists.h"
#include "pipeline/titlerules.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

struct TitleCase {
    const char* name;
    const char* body;
    QStringList expressionRows;
    QStringList lineRules;
    std::optional<QString> title;
};

TEST(TitleRules, ExpressionsFirstThenLinesTheLastLineWinning) {
    const QStringList defaults{"MAMMOGRAPHIE", "FROTTIS"};
    // A line rule must match a whole trimmed line exactly, and it wins over expressions. When two
    // entries match, the later one in the rule list wins, so FROTTIS beats MAMMOGRAPHIE though it
    // stands first in the body. An expression matches anywhere in the text and the first matching
    // row wins. Its title is upper-cased for a to z only, so "é" stays as it is.
    const TitleCase cases[] = {
        {"a line rule", "Résultat\r\nFROTTIS\r\ntexte", {}, defaults, "FROTTIS"},
        {"a line with blanks around", "   FROTTIS  \r\nx", {}, defaults, "FROTTIS"},
        {"a longer line is no match", "FROTTIS CERVICO-VAGINAL", {}, defaults, std::nullopt},
        {"case-sensitive", "frottis", {}, defaults, std::nullopt},
        {"the later entry wins", "FROTTIS\r\nMAMMOGRAPHIE", {}, defaults, "FROTTIS"},
        {"an expression rule",
         "la cellularité abondante ici",
         {"cellularité abondante=frottis de dépistage"},
         defaults,
         "FROTTIS DE DéPISTAGE"},
        {"a line rule beats an expression",
         "cellularité abondante\r\nMAMMOGRAPHIE",
         {"cellularité abondante=frottis"},
         defaults,
         "MAMMOGRAPHIE"},
        {"the first expression row", "alpha beta", {"beta=second", "alpha=first"}, {}, "SECOND"},
        {"a key with blanks gives an empty title", "abc", {"abc =x"}, {}, ""},
        {"an expression is case-sensitive", "ABC", {"abc=x"}, {}, std::nullopt},
        {"empty rules", "FROTTIS", {"="}, {"", "  "}, std::nullopt},
        {"the line may stand anywhere", "x\r\ny\r\nFROTTIS", {}, defaults, "FROTTIS"},
        {"an entry with blanks around", "BIOPSIE\r\nFROTTIS", {}, {" FROTTIS  "}, "FROTTIS"},
        {"a line as long as the entry is no match",
         "FROTTIX\r\nFROTTIS x",
         {},
         defaults,
         std::nullopt},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument body;
        body.SetText(QString::fromUtf8(c.body));
        EXPECT_EQ(titleByRules(body, PairList::fromLines(c.expressionRows), c.lineRules), c.title);
    }
}

TEST(TitleRules, AddsATitleOnlyOnceInAnyCaseOfAToZ) {
    QStringList titles{"FROTTIS"};
    // "frottis" duplicates "FROTTIS", and an empty title is refused. Both calls return false and
    // leave the list unchanged.
    EXPECT_FALSE(addTitle(titles, "frottis"));
    EXPECT_FALSE(addTitle(titles, ""));
    EXPECT_TRUE(addTitle(titles, "Biopsie"));
    EXPECT_TRUE(addTitle(titles, "écho"));
    EXPECT_FALSE(addTitle(titles, "éCHO"));
    EXPECT_TRUE(addTitle(titles, "ÉCHO")) << "only a to z are compared without case";
    // Accepted titles are appended in the order given, each keeping its own case.
    EXPECT_EQ(titles, (QStringList{"FROTTIS", "Biopsie", "écho", "ÉCHO"}));
}

} // namespace
} // namespace tavelorn
