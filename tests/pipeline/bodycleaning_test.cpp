/*
 * Tests the body-cleaning steps: removing passages between tag pairs, deleting lines by four kinds
 * of match, and replacing text by key=value rows. Each test fills a RichDocument, runs one step
 * and compares text, lines, paragraph looks or RTF. Besides what is removed, the tests check what
 * must survive: the alignment, numbering and fonts of kept lines. They also check that
 * deleteRuleLines matches the four line deletions run in the order exact, starts, ends, contains.
 */
#include "documentsnapshot.h"
#include "pipeline/bodycleaning.h"
#include "pipeline/richdocument.h"
#include "pipeline/rulelists.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Each row reads as open=close, so "<<=>>" pairs << with >>.
QString afterTags(const char* text, const QStringList& rows) {
    RichDocument body;
    body.SetText(QString::fromUtf8(text));
    Supprimer_Texte_Balise_AVEC(body, PairList::fromLines(rows));
    return body.Text();
}

TEST(TaggedPassages, TheFirstPassageGoesWithItsTagsAndItsCopies) {
    const QStringList tags{"<<=>>"};
    // The first passage found goes, with every identical copy of it. A passage left unclosed, an
    // empty one, or one spanning a blank line stays, while one spanning a single line break goes.
    const std::tuple<const char*, QStringList, const char*> cases[] = {
        {"a <<b>> c <<d>> e", tags, "a  c <<d>> e"},
        {"a <<b>> c <<b>> e", tags, "a  c  e"},
        {"a <<b", tags, "a <<b"},
        {"a <<>> b", tags, "a <<>> b"},
        {"a <<b\r\n\r\nc>> d", tags, "a <<b\r\n\r\nc>> d"},
        {"a <<b\r\nc>> d", tags, "a  d"},
        // a row's closing tag is the value of the first row with its key in any case
        {"x [a]y[/A] z [A]q[/A]", {"[A]=[/A]", "[a]=other"}, "x  z "},
        {"no rows", {}, "no rows"},
    };
    for (const auto& [text, rows, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(afterTags(text, rows), QString::fromUtf8(expected));
    }
}

using LineDeletion = void (*)(RichDocument&, const QStringList&);

struct LinesCase {
    const char* name;
    LineDeletion deletion;
    QStringList entries;
    QStringList body;
    QStringList kept;
};

TEST(LineDeletions, EachKindDecidesByItsOwnTest) {
    // Exact matches compare trimmed lines case-sensitively, and every kept line comes back
    // trimmed. Starts-with is case-sensitive against trimmed lines and entries, so "Doc" survives
    // the longer entry "Docteur". Ends-with ignores case, even for é and for letters outside the
    // first plane. Contains uses the untrimmed entry, so "abc " misses "xabc".
    const LinesCase cases[] = {
        {"equal, trimmed",
         Supprimer_Lignes_EXACTES,
         {"****FINFICHIER****"},
         {"a", "  ****FINFICHIER****  ", "b"},
         {"a", "b"}},
        {"equal is case-sensitive", Supprimer_Lignes_EXACTES, {"FIN"}, {"fin", "FIN"}, {"fin"}},
        {"kept lines are trimmed", Supprimer_Lignes_EXACTES, {}, {"  mot  ", "\tx "}, {"mot", "x"}},
        {"an empty entry deletes blank lines",
         Supprimer_Lignes_EXACTES,
         {"A", ""},
         {"x", "", "  ", "A", "y"},
         {"x", "y"}},
        {"without it blank lines stay",
         Supprimer_Lignes_EXACTES,
         {"A"},
         {"x", "", "y"},
         {"x", "", "y"}},
        {"begins with",
         Supprimer_Lignes_DEBUT,
         {"Dr"},
         {"Dr Martin", "dr Martin", " Dr x"},
         {"dr Martin"}},
        {"empty entry begins nothing", Supprimer_Lignes_DEBUT, {""}, {"a", ""}, {"a", ""}},
        {"begins with entries of several lengths, trimmed",
         Supprimer_Lignes_DEBUT,
         {"Docteur", " Pr ", "X"},
         {"Docteur Martin", "Doc", "Pr Durand", "Xavier", "Pr", "D"},
         {"Doc", "D"}},
        {"ends with, any case",
         Supprimer_Lignes_FIN,
         {"NORMAL"},
         {"Valeur normal", "Valeur NORMAL", "normalement", "NORMAL"},
         {"normalement"}},
        {"ends with é in any case", Supprimer_Lignes_FIN, {"créé"}, {"CRÉÉ", "x"}, {"x"}},
        {"ends with entries of several lengths, trimmed",
         Supprimer_Lignes_FIN,
         {" (fictif) ", "Z", "normal"},
         {"Dr X (FICTIF)", "fictif", "ABZ", "anormal", "mal", "z "},
         {"fictif", "mal"}},
        {"ends with a letter outside the first plane in any case",
         Supprimer_Lignes_FIN,
         {"\U00010400"}, // DESERET CAPITAL LETTER LONG I
         {"x \U00010428", "\U00010401"},
         {"\U00010401"}},
        {"an end may begin inside a surrogate pair",
         Supprimer_Lignes_FIN,
         {QString(QChar(0xDC00))},
         {"a\U00010400", "b"},
         {"b"}},
        {"contains, untrimmed",
         Supprimer_Lignes_CONTIENT,
         {"abc "},
         {"xabc y", "xabc", "  a  "},
         {"xabc", "  a  "}},
        {"contains is case-sensitive", Supprimer_Lignes_CONTIENT, {"abc"}, {"ABC"}, {"ABC"}},
        {"every line holding it",
         Supprimer_Lignes_CONTIENT,
         {"x", "zz"},
         {"ax", "b", "xx", "c x", "zz"},
         {"b"}},
    };
    // In the surrogate case, U+10400 is the UTF-16 pair D801 DC00. So an entry of the lone low
    // surrogate matches the end of "a\U00010400", and that line goes.
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument body;
        body.Lines().Assign(c.body);
        c.deletion(body, c.entries);
        EXPECT_EQ(body.Lines().All(), c.kept);
    }
}

TEST(LineDeletions, TheBodyBecomesPlainTextInItsOwnFont) {
    RichDocument body;
    // Bold set on all the text must be gone after a deletion with no entries, while the body's
    // Courier New font stays.
    body.SetFont({"Courier New", 9, {}, {}, {}});
    body.SetText("styled");
    body.SelectAll();
    body.SelAttributes().SetStyle(FontStyle::Bold, true);
    Supprimer_Lignes_DEBUT(body, {});
    body.SetSelStart(0);
    body.SetSelLength(1);
    EXPECT_EQ(body.SelAttributes().Style(), FontStyles());
    EXPECT_EQ(body.SelAttributes().Name(), "Courier New");
}

void align(RichDocument& body, int line, Alignment alignment) {
    // Moves the caret to the line's start so the paragraph settings apply to that line.
    body.SetSelStart(body.Lines().Start(line));
    body.Paragraph().SetAlignment(alignment);
}

// The alignment of every line, as words.
QString alignments(RichDocument& body) {
    // Indexed by the integer value of the Alignment read back for each line.
    const char* const names[] = {"left", "right", "centre", "justified"};
    QStringList found;
    for (int line = 0; line < body.LineCount(); ++line) {
        body.SetSelStart(body.Lines().Start(line));
        found << names[static_cast<int>(body.Paragraph().Alignment())];
    }
    return found.join(u' ');
}

TEST(LineDeletions, KeptLinesKeepTheirParagraphsLook) {
    const std::pair<const char*, LineDeletion> deletions[] = {
        {"equal", Supprimer_Lignes_EXACTES},
        {"begins with", Supprimer_Lignes_DEBUT},
        {"ends with", Supprimer_Lignes_FIN},
        {"contains", Supprimer_Lignes_CONTIENT},
    };
    for (const auto& [name, deletion] : deletions) {
        SCOPED_TRACE(name);
        RichDocument body;
        // The justified line is the one deleted. The last line keeps the default alignment, read
        // back as left.
        body.SetText("right\r\ndel\r\ncentred\r\nplain");
        align(body, 0, Alignment::Right);
        align(body, 1, Alignment::Justify);
        align(body, 2, Alignment::Center);
        deletion(body, {"del"});
        EXPECT_EQ(body.Lines().All(), QStringList({"right", "centred", "plain"}));
        EXPECT_EQ(alignments(body), "right centre left");
    }
}

struct AllDeletionsCase {
    const char* name;
    LineDeletionRules rules;
};

// A body whose lines have spaces around, looks of their own and bold characters.
void fillStyledBody(RichDocument& body) {
    body.SetText("  Dr Martin \r\nValeur NORMAL\r\n x \r\nLorem ipsum\r\nfin\r\n\r\nsuite");
    align(body, 0, Alignment::Right);
    align(body, 2, Alignment::Center);
    body.SetSelStart(body.Lines().Start(3));
    body.Paragraph().SetNumbering(Numbering::Arabic);
    body.SetSelStart(body.Lines().Start(4));
    body.Paragraph().SetNumbering(Numbering::Bullet);
    body.SetSelStart(body.Lines().Start(6));
    body.SetSelLength(3);
    body.SelAttributes().SetStyle(FontStyle::Bold, true);
}

TEST(LineDeletions, AllFourAtOnceGiveWhatTheyGiveOneAfterTheOther) {
    // In the third case the exact pass trims " x " to "x" even with no entries. The starts-with
    // entry "x" then deletes that line, and the contains entry " x" finds nothing.
    const AllDeletionsCase cases[] = {
        {"no entries", {}},
        {"each kind deletes", {{"x"}, {"Dr"}, {"normal"}, {"Lorem"}}},
        {"a later kind sees the trimmed lines", {{}, {"x"}, {"x"}, {" x"}}},
        {"every line goes", {{"", "x", "fin", "suite"}, {"Dr", "Valeur", "Lorem"}, {}, {}}},
        {"a content over two lines", {{}, {}, {}, {QString("fin") + QChar::ParagraphSeparator}}},
    };
    for (const AllDeletionsCase& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument oneAfterTheOther;
        fillStyledBody(oneAfterTheOther);
        Supprimer_Lignes_EXACTES(oneAfterTheOther, c.rules.exact);
        Supprimer_Lignes_DEBUT(oneAfterTheOther, c.rules.starts);
        Supprimer_Lignes_FIN(oneAfterTheOther, c.rules.ends);
        Supprimer_Lignes_CONTIENT(oneAfterTheOther, c.rules.contains);
        RichDocument atOnce;
        fillStyledBody(atOnce);
        deleteRuleLines(atOnce, c.rules);
        // Text and RTF must both match, so paragraph looks and bold characters must come out the
        // same too.
        EXPECT_EQ(atOnce.Text(), oneAfterTheOther.Text());
        EXPECT_EQ(atOnce.Rtf(), oneAfterTheOther.Rtf());
    }
}

// A plain body loses its deleted lines in place; it must become the very document that
// building it again from the kept lines gives.
TEST(LineDeletions, APlainBodyBecomesWhatRebuildingItFromTheKeptLinesGives) {
    struct Case {
        const char* name;
        const char* body;
        LineDeletionRules rules;
    };
    const Case cases[] = {
        {"nothing deleted", "a\r\nb", {{"x"}, {}, {}, {}}},
        {"the last line, without a break after it", "a\r\nb\r\nFIN", {{"FIN"}, {}, {}, {}}},
        {"the first lines", "x1\r\nx2\r\nb\r\n", {{}, {"x"}, {}, {}}},
        {"lines apart", "a\r\nx\r\nb\r\nx\r\nc", {{}, {}, {}, {"x"}}},
        {"blank lines", "a\r\n\r\nb\r\n\r\n", {{""}, {}, {}, {}}},
        {"a line to trim", "a \r\nx\r\nb", {{"x"}, {}, {}, {}}},
        {"every line", "x\r\nx", {{"x"}, {}, {}, {}}},
    };
    // The rebuilt document starts from the same text and is given the kept lines. The in-place
    // result must match its formats, RTF and caret position exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichDocument body;
        body.SetText(QString::fromUtf8(c.body));
        deleteRuleLines(body, c.rules);
        RichDocument rebuilt;
        rebuilt.SetText(QString::fromUtf8(c.body));
        rebuilt.Lines().Assign(body.Lines().All());
        EXPECT_EQ(formatsOf(body.document()), formatsOf(rebuilt.document()));
        EXPECT_EQ(body.Rtf(), rebuilt.Rtf());
        EXPECT_EQ(body.SelStart(), rebuilt.SelStart());
    }
}

TEST(TaggedPassages, ARowWithoutPassageLeavesTheBodyAsItWas) {
    RichDocument body;
    fillStyledBody(body);
    const QByteArray before = body.Rtf();
    // The "=" row has neither tag and the body holds no "<<", so the RTF must come back byte for
    // byte.
    Supprimer_Texte_Balise_AVEC(body, PairList::fromLines({"<<=>>", "="}));
    EXPECT_EQ(body.Rtf(), before);
}

TEST(TaggedPassages, EachLineKeepsTheLookOfTheLineItBeginsIn) {
    RichDocument body;
    body.SetText("x\r\na <<b\r\nc>> d\r\ny <<b\r\nc>>\r\nz");
    const Alignment before[] = {Alignment::Center, Alignment::Right,   Alignment::Justify,
                                Alignment::Left,   Alignment::Justify, Alignment::Center};
    for (int line = 0; line < 6; ++line)
        align(body, line, before[line]);
    Supprimer_Texte_Balise_AVEC(body, PairList::fromLines({"<<=>>"}));
    EXPECT_EQ(body.Text(), "x\r\na  d\r\ny \r\nz");
    EXPECT_EQ(alignments(body), "centre right left centre");
}

TEST(Replacements, RowAfterRowInAnyCaseWithTheFirstRowsValue) {
    // Rows apply in order, each on the result of the one before, so rouge becomes vert and then
    // bleu. Inserted text is not searched again, so x=xx ends at "xx". An empty key is skipped, an
    // empty value deletes, and a value's leading space is kept.
    const std::tuple<const char*, QStringList, const char*> cases[] = {
        {"a ****FIN**** b", {"****FIN****= ^"}, "a  ^ b"},
        {"a a", {"a=ab"}, "ab ab"},
        {"a A", {"A=x"}, "x x"},
        {"k K", {"k=first", "K=second"}, "first first"},
        {"abc", {"=zzz"}, "abc"},
        {"x", {"x=xx"}, "xx"},
        {"rouge vert", {"rouge=vert", "vert=bleu"}, "bleu bleu"},
        {"mot", {"mot="}, ""},
    };
    for (const auto& [text, rows, expected] : cases) {
        SCOPED_TRACE(text);
        RichDocument body;
        body.SetText(QString::fromUtf8(text));
        Remplacer_Texte_LISTE(body, PairList::fromLines(rows));
        EXPECT_EQ(body.Text(), QString::fromUtf8(expected));
    }
}

} // namespace
} // namespace tavelorn
