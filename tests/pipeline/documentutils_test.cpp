/*
 * Tests the RichDocument helpers: ReplaceAll with its case-blind replacement and how it carries
 * formatting and the caret, AppendRichText's line-by-line copy, DeleteTrailingEmptyLines and
 * MoveToTop. Each test builds a document, sets formatting through a selection made with select,
 * runs one helper and reads back the text, the selection and the attributes. Positions count a
 * line break as one character, though Text() returns it as \r\n.
 */
#include "documentsnapshot.h"
#include "pipeline/documentutils.h"
#include "pipeline/richdocument.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// One row of the ReplaceAll table: the starting text, the text to search for, what goes in its
// place and the text expected afterwards.
struct ReplaceCase {
    const char* text;
    const char* search;
    const char* replacement;
    const char* expected;
};

TEST(ReplaceAll, ReplacesEveryOccurrenceLeftToRightInAnyCase) {
    // Matches never overlap and inserted text is not searched again: "aaa" with "aa"→"b" gives
    // "ba", and "aaaa" with "aa"→"a" gives "aa", not "a". An empty search string changes nothing.
    const ReplaceCase cases[] = {
        {"a a", "a", "ab", "ab ab"},
        {"[x]", "[", "", "x]"},
        {"no match", "X", "Y", "no match"},
        {"Aa aA", "a", "b", "bb bb"},
        {"aaa", "aa", "b", "ba"},
        {"aaaa", "aa", "a", "aa"},
        {"x", "", "y", "x"},
        {"line1\r\nline2", "\r\n", " ", "line1 line2"},
        {"a;b;c", ";", "\r\n", "a\r\nb\r\nc"},
        // a replacement that ends in a break must not skip the next occurrence
        {"xx", "x", "\r\n", "\r\n\r\n"},
        {"****FIN****\r\nrest", "****FIN****", " ", " \r\nrest"},
        {"équipe ÉQUIPE", "équipe", "team", "team team"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.search);
        RichDocument document;
        document.SetText(QString::fromUtf8(c.text));
        ReplaceAll(document, QString::fromUtf8(c.search), QString::fromUtf8(c.replacement));
        EXPECT_EQ(document.Text(), QString::fromUtf8(c.expected));
    }
}

TEST(ReplaceAll, InsertedTextKeepsTheReplacedTextsAttributes) {
    RichDocument document;
    document.SetText(QStringLiteral("plain <M> plain <M>"));
    // Positions 16 to 18 are the second "<M>", and only that one becomes bold and red.
    select(document, 16, 3);
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    document.SelAttributes().SetColor(Qt::red);

    ReplaceAll(document, QStringLiteral("<M>"), QStringLiteral("DUPONT"));
    ASSERT_EQ(document.Text(), QStringLiteral("plain DUPONT plain DUPONT"));
    // The first DUPONT starts at 6 and stays plain. The second spans 19 to 24, so position 24 is
    // its last letter and carries the bold red of the "<M>" it replaced.
    select(document, 6, 1);
    EXPECT_EQ(document.SelAttributes().Style(), FontStyles());
    select(document, 24, 1);
    EXPECT_EQ(document.SelAttributes().Style(), FontStyles(FontStyle::Bold));
    EXPECT_EQ(document.SelAttributes().Color(), QColor(Qt::red));
}

TEST(ReplaceAll, LeavesTheCaretAfterTheLastReplacementOrTheSelectionAlone) {
    RichDocument document;
    document.SetText(QStringLiteral("a-b-c"));
    select(document, 1, 2);
    // Nothing matches, so the selection of "-b" stays as it was.
    ReplaceAll(document, QStringLiteral("X"), QStringLiteral("Y"));
    EXPECT_EQ(document.SelStart(), 1);
    EXPECT_EQ(document.SelLength(), 2);

    ReplaceAll(document, QStringLiteral("-"), QStringLiteral("--"));
    ASSERT_EQ(document.Text(), QStringLiteral("a--b--c"));
    // The last "--" ends at 6 in "a--b--c", and the caret lands there with nothing selected.
    EXPECT_EQ(document.SelStart(), 6);
    EXPECT_EQ(document.SelLength(), 0);
}

TEST(ReplaceAll, HandlesManyOccurrencesInOnePass) {
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("value %1 mg/l").arg(i);
    RichDocument document;
    document.Lines().Assign(lines);
    ReplaceAll(document, QStringLiteral("mg/l"), QStringLiteral("mmol/l"));
    EXPECT_EQ(document.Lines()[9999], QStringLiteral("value 9999 mmol/l"));
    // Searching from 0 over 1 << 30 characters covers the whole text, so no "mg/l" may remain
    // anywhere.
    EXPECT_EQ(document.FindText(QStringLiteral("mg/l"), 0, 1 << 30), -1);
    EXPECT_EQ(document.Lines().Count(), 10000);
}

TEST(AppendRichText, AppendsEveryLineWithABreakAndKeepsAttributes) {
    RichDocument header;
    header.SetText(QStringLiteral("H1\r\nH2"));
    select(header, 0, 2);
    header.SelAttributes().SetStyle(FontStyle::Bold, true);
    header.SelAttributes().SetBackColor(Qt::yellow);
    RichDocument body;
    body.SetText(QStringLiteral("B1"));
    body.SelectAll();
    body.SelAttributes().SetColor(QColor(0, 128, 0));
    body.Paragraph().SetAlignment(Alignment::Right);

    RichDocument target;
    AppendRichText(header, target);
    AppendRichText(body, target);

    // Every source line, the last one included, is followed by a break. With each break counted as
    // one position the text is 3 + 3 + 3 = 9 long, so a caret at 9 is at its end.
    EXPECT_EQ(target.Text(), QStringLiteral("H1\r\nH2\r\nB1\r\n"));
    EXPECT_EQ(target.SelStart(), 9);
    select(target, 0, 1);
    EXPECT_TRUE(target.SelAttributes().Style().testFlag(FontStyle::Bold));
    EXPECT_EQ(target.SelAttributes().BackColor(), QColor(Qt::yellow));
    // Position 3 is the "H" of "H2", outside the bold selection of "H1", so it stays plain.
    // Position 6 is the "B" of "B1".
    select(target, 3, 1);
    EXPECT_EQ(target.SelAttributes().Style(), FontStyles());
    select(target, 6, 1);
    EXPECT_EQ(target.SelAttributes().Color(), QColor(0, 128, 0));
    EXPECT_EQ(target.Paragraph().Alignment(), Alignment::Right);
}

TEST(AppendRichText, AnEmptyLastLineArrivesToo) {
    RichDocument source;
    source.SetText(QStringLiteral("A\r\n"));
    RichDocument target;
    AppendRichText(source, target);
    // "A\r\n" holds two lines, "A" and an empty one, and each gets its own break.
    EXPECT_EQ(target.Text(), QStringLiteral("A\r\n\r\n"));
}

TEST(AppendRichText, ReplacesTheTargetsSelection) {
    RichDocument source;
    source.SetText(QStringLiteral("new"));
    RichDocument target;
    target.SetText(QStringLiteral("keep OLD keep"));
    select(target, 5, 3);
    AppendRichText(source, target);
    // The selected "OLD" at 5 to 7 is replaced by "new" and its break, and the rest of the text
    // follows the break.
    EXPECT_EQ(target.Text(), QStringLiteral("keep new\r\n keep"));
}

TEST(DeleteTrailingEmptyLines, DeletesEmptyLinesButNeverTheFirst) {
    struct Case {
        QStringList lines;
        QStringList expected;
    };
    // Only lines that are exactly empty count, so the line holding one space stops the trim. Two
    // empty lines leave the first one, and an empty document stays empty.
    const Case cases[] = {
        {{"A", "", "", " "}, {"A", "", "", " "}},
        {{"A", "", ""}, {"A"}},
        {{"", ""}, {""}},
        {{"A"}, {"A"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        RichDocument document;
        document.Lines().Assign(c.lines);
        DeleteTrailingEmptyLines(document);
        EXPECT_EQ(document.Lines().All(), c.expected);
    }
}

TEST(MoveToTop, PutsTheCaretAtZeroAndAsksForIt) {
    RichDocument document;
    document.SetText(QStringLiteral("a\r\nb"));
    select(document, 2, 1);
    int requests = 0;
    // MoveToTop must emit caretVisibilityRequested exactly once.
    QObject::connect(&document, &RichDocument::caretVisibilityRequested, [&] { ++requests; });
    MoveToTop(document);
    EXPECT_EQ(document.SelStart(), 0);
    EXPECT_EQ(document.SelLength(), 0);
    EXPECT_EQ(requests, 1);
}

} // namespace
} // namespace tavelorn
