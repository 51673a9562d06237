/*
 * Pins down the regular-expression dialect RegexPattern compiles, case by case against sample
 * subjects. The free functions RegEx_TousResultats and RegEx_PremierResultat must give the same
 * matches as allMatches and its first element. A pattern that fails to compile raises a UserError
 * giving the offset and a French reason. A match that needs too much work raises a UserError
 * naming the rule.
 */
#include "expectusererror.h"
#include "pipeline/regexpattern.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(RegexPattern, CompilesAsTheRulesExpect) {
    struct Case {
        const char* name;
        const char* pattern;
        const char* subject;
        QStringList matches;
    };
    // Worked cases: "^a|b$" on four lines finds only the first a and the last b, so the anchors
    // ignore line breaks. "\\w+" on "été" finds only "t". "a*" on "baab" gives only "aa", with no
    // empty matches. "aa" on five a's gives two matches and leaves the fifth a.
    const Case cases[] = {
        {"case-sensitive", "positif", "Positif positif", {"positif"}},
        {"^ and $ anchor the whole subject", "^a|b$", "a\r\nb\r\na\r\nb", {"a", "b"}},
        {"dot stops at any line break",
         "x.+",
         "xab\rxcd\nxef\r\nxgh\u2028xij",
         {"xab", "xcd", "xef", "xgh", "xij"}},
        {"\\w is ASCII only", "\\w+", "été", {"t"}},
        {"\\d and \\s are ASCII only", "\\d\\s", "1\u00A02 3", {"2 "}},
        {"Unicode literals match", "é+", "cr\u00E9\u00E9", {"éé"}},
        {"no empty matches", "a*", "baab", {"aa"}},
        {"non-overlapping", "aa", "aaaaa", {"aa", "aa"}},
        {"CR LF as escapes", "\\r\\n[A-Z]{3,}", "x\r\nABC\r\nde", {"\r\nABC"}},
        {"groups give the whole match",
         "(\\d+),(\\d+) (mmol|g)/(l|L)",
         "Na 1,5 g/L et K 12,25 mmol/l",
         {"1,5 g/L", "12,25 mmol/l"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RegexPattern pattern(QString::fromUtf8(c.pattern));
        EXPECT_EQ(pattern.allMatches(QString::fromUtf8(c.subject)), c.matches);
        // The first-result function must equal the first element of the full list; every case here
        // has at least one match.
        EXPECT_EQ(RegEx_TousResultats(QString::fromUtf8(c.subject), QString::fromUtf8(c.pattern)),
                  c.matches);
        EXPECT_EQ(RegEx_PremierResultat(QString::fromUtf8(c.subject), QString::fromUtf8(c.pattern)),
                  c.matches.value(0));
    }
}

TEST(RegexPattern, APatternThatDoesNotCompileSaysWhereAndWhy) {
    try {
        RegexPattern pattern("é(ab");
        FAIL() << "no error";
    } catch (const UserError& error) {
        // Only the prefix is fixed here. The offset 4 is the length of "é(ab" in UTF-16 units,
        // where é counts once. The size check only proves that some reason text follows the
        // prefix.
        EXPECT_TRUE(
            error.message().startsWith("Erreur dans l'expression régulière à l'offset 4 : "))
            << error.message().toStdString();
        EXPECT_GT(error.message().size(), 52);
    }
}

TEST(RegexPattern, TheUsualFaultsOfAPatternAreSaidInFrench) {
    struct Case {
        const char* pattern;
        int offset;
        const char* reason;
    };
    // Each offset is the one the compiler reports for that fault; for "ab\\" and "[a-" it is the
    // pattern's length.
    const Case cases[] = {
        {"é(ab", 4, "parenthèse fermante ) manquante"},
        {"ab)", 2, "parenthèse fermante ) sans parenthèse ouvrante"},
        {"[a-", 3, "crochet fermant ] manquant"},
        {"[z-a]", 3, "intervalle dans le désordre entre crochets"},
        {"*a", 0, "quantificateur sans rien à répéter"},
        {"a{3,2}", 5, "nombres dans le désordre dans un quantificateur {}"},
        {"ab\\", 3, "\\ à la fin de l'expression"},
        {"(?<=a+)b", 0, "assertion arrière de longueur variable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        expectUserError([&] { RegexPattern pattern(QString::fromUtf8(c.pattern)); },
                        QStringLiteral("Erreur dans l'expression régulière à l'offset %1 : %2")
                            .arg(c.offset)
                            .arg(QString::fromUtf8(c.reason)));
    }
}

TEST(RegexPattern, ARunawayPatternIsStoppedWithAClearMessage) {
    // The second argument names the rule for the message. Forty a's followed by a b make the
    // nested quantifier try too many ways, so firstMatch stops with the message naming VALEUR.
    const RegexPattern pattern("(a+)+$", "VALEUR");
    expectUserError([&] { pattern.firstMatch(QString(40, u'a') + u'b'); },
                    "L'expression régulière de la règle VALEUR demande trop de calculs sur ce "
                    "texte : modifiez-la.");
}

} // namespace
} // namespace tavelorn
