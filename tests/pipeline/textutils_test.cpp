/*
 * Table-driven checks of four string helpers. TextBetween extracts the first passage between two
 * delimiters, SplitString cuts at a separator, WithoutControlCharacters strips low control codes,
 * and RepeatChar builds a run of one character.
 */
#include "pipeline/textutils.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

struct TextBetweenCase {
    const char* text;
    const char* opening;
    const char* closing;
    // When withTags is true, the opening and closing delimiters are kept in the result.
    bool withTags;
    const char* expected;
};

TEST(TextBetween, FindsTheFirstTaggedPassage) {
    // The first opening tag pairs with the first closing tag after it, so "a < b <c>" yields "< b
    // <c>". A closing tag before any opening one is ignored, and an empty passage gives "" even
    // with tags. A single CR LF may stand inside the passage, while a blank line (two CR LF) means
    // there is no passage.
    const TextBetweenCase cases[] = {
        {"a <b> c <d>", "<", ">", true, "<b>"},
        {"a <b> c <d>", "<", ">", false, "b"},
        {"a <> b", "<", ">", true, ""},
        {"a < b", "<", ">", true, ""},
        {"x>a<b", "<", ">", true, ""},
        {"a < b <c>", "<", ">", true, "< b <c>"},
        {"<a\r\nb>", "<", ">", true, "<a\r\nb>"},
        {"<a\r\n\r\nb>", "<", ">", true, ""},
        {"<a\r\n\r\nb>", "<", ">", false, ""},
        {"no tags here", "[", "]", false, ""},
        // the closing tag may not overlap the opening one
        {"x<<y", "<<", "<", false, ""},
        {"**FIN** body **FIN**", "**FIN**", "**FIN**", false, " body "},
        // exact, case-sensitive
        {"<TAG>x</TAG>", "<tag>", "</tag>", false, ""},
    };
    for (const TextBetweenCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextBetween(QString::fromUtf8(c.text), QString::fromUtf8(c.opening),
                              QString::fromUtf8(c.closing), c.withTags),
                  QString::fromUtf8(c.expected));
    }
}

TEST(SplitString, CutsAtEverySeparatorButAddsNoTrailingEmptyPiece) {
    // A trailing separator adds no empty piece, but leading and inner ones do. So "::a" gives two
    // empty pieces and then "a", while ":" gives one empty piece.
    const std::pair<const char*, QStringList> cases[] = {
        {"10:20::40", {"10", "20", "", "40"}},
        {"10:", {"10"}},
        {"", {}},
        {":", {""}},
        {"a", {"a"}},
        {"::a", {"", "", "a"}},
    };
    for (const auto& [text, pieces] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SplitString(text, ":"), pieces);
    }
}

TEST(WithoutControlCharacters, DropsTheControlsButTabAndLineBreaks) {
    using namespace Qt::StringLiterals;
    const std::pair<const char*, QString> cases[] = {
        {"a nul", u"Fer\u0000 s\u00E9rique"_s},
        {"an escape and a bell", u"\u001BFer\u0007 s\u00E9rique"_s},
        {"a form feed and a vertical tab", u"Fer\u000C\u000B s\u00E9rique"_s},
        {"nothing to drop", u"Fer s\u00E9rique"_s},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WithoutControlCharacters(text), QStringLiteral("Fer sérique"));
    }
    EXPECT_EQ(WithoutControlCharacters(QStringLiteral("a\tb\r\nc\nd\r")),
              QStringLiteral("a\tb\r\nc\nd\r"));
    EXPECT_EQ(WithoutControlCharacters(QStringLiteral("\u007F \u0085 \u00A0")),
              QStringLiteral("\u007F \u0085 \u00A0"))
        << "only the controls below space";
}

TEST(RepeatChar, RepeatsOrGivesNothing) {
    EXPECT_EQ(RepeatChar(70, u'-'), QString(70, u'-'));
    EXPECT_EQ(RepeatChar(1, u'*'), QStringLiteral("*"));
    EXPECT_TRUE(RepeatChar(0, u'-').isEmpty());
    // Zero and negative counts both give an empty string.
    EXPECT_TRUE(RepeatChar(-5, u'-').isEmpty());
}

} // namespace
} // namespace tavelorn
