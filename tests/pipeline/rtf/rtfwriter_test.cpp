/*
 * Tests the RTF writer, mostly by round trip: a RichDocument is filled through its editing calls
 * (SetText, select, SelAttributes, Paragraph), its QTextDocument is written with write() and read
 * back with read(), and the text and paragraphsOf are compared. Other tests look for exact pieces
 * of the output: the header, the font and colour tables, 7-bit escapes, the list and override
 * tables, and the visible list markers. List tests also check listItemNumber after rereading.
 */
#include "documentsnapshot.h"
#include "pipeline/richdocument.h"
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/rtf/rtfwriter.h"
#include "qtprinters.h"

#include <QTextBlock>
#include <gtest/gtest.h>
#include <limits>

namespace tavelorn::rtf {
namespace {

// A document with every attribute the model knows, on several lines.
void fillWithEveryAttribute(RichDocument& document) {
    // Each "\r\n" becomes one break position, so after the 12 characters of the title the second
    // line starts at 13, and (13, 8) covers "Glycémie". The emoji takes two UTF-16 units. Counted
    // this way, (44, 12) runs from "point un" into "point deux", (64, 1) falls in "numéro" and
    // (71, 1) in "retrait".
    document.SetText(QStringLiteral("Titre centré\r\nGlycémie ≥ 1,10 g/l αβγ 😀\r\n"
                                    "point un\r\npoint deux\r\nnuméro\r\nretrait\r\n\r\n"
                                    "braces {x} and \\ back\ttab"));
    // Selects a range, then hands that selection's attributes to `apply`.
    const auto style = [&](int start, int length, auto&& apply) {
        select(document, start, length);
        apply(document.SelAttributes());
    };
    style(0, 5, [](auto a) { a.SetStyle(FontStyle::Bold | FontStyle::Underline); });
    style(6, 6, [](auto a) { a.SetName(QStringLiteral("Courier New")); });
    style(13, 8, [](auto a) { a.SetColor(QColor(192, 0, 0)); });
    style(22, 4, [](auto a) { a.SetBackColor(QColor(255, 255, 0)); });
    style(26, 4, [](auto a) { a.SetSize(15); });
    style(31, 3, [](auto a) { a.SetStyle(FontStyle::Italic | FontStyle::StrikeOut); });
    // Paragraph settings act on every paragraph the selection touches, here the title line.
    select(document, 0, 1);
    document.Paragraph().SetAlignment(Alignment::Center);
    select(document, 44, 12);
    document.Paragraph().SetNumbering(Numbering::Bullet);
    select(document, 64, 1);
    document.Paragraph().SetNumbering(Numbering::Arabic);
    document.Paragraph().SetNumberingStart(7);
    document.Paragraph().SetNumberingStyle(NumberingStyle::Parenthesis);
    document.Paragraph().SetAlignment(Alignment::Justify);
    select(document, 71, 1);
    document.Paragraph().SetLeftIndent(36);
    document.Paragraph().SetAlignment(Alignment::Right);
}

TEST(RtfWriter, WhatIsWrittenReadsBackIdentically) {
    RichDocument document;
    fillWithEveryAttribute(document);
    const QByteArray rtf = write(document.document());

    QTextDocument reread;
    read(rtf, reread);
    EXPECT_EQ(paragraphsOf(reread), paragraphsOf(document.document()));
    // Raw text keeps the U+2029 breaks, so line structure is compared too.
    EXPECT_EQ(reread.toRawText(), document.document().toRawText());
}

// Each case is read, written and read again, and the second reading is compared with the first
// rather than with the input, so the reader's own reading is the reference.
TEST(RtfWriter, TrickyInputsReadBackAsTheyWereRead) {
    const QByteArray cases[] = {
        // Symbol-font text: its bytes would be read as the font's glyphs
        "{\\rtf{\\fonttbl{Symbol}}\\'b7}",
        "{\\rtf{\\fonttbl{\\f0 Symbol;}}\\f0\\u97 b\\'e9}",
        // a line separator inside a paragraph
        "{\\rtf a\\u8232 b}",
        // font names holding what ends or escapes a name
        "{\\rtf{\\fonttbl{\\f0 x\\u59?Symbol;}}\\f0 a}",
        "{\\rtf{\\fonttbl{\\f0 Sym\\'09bol;}}\\f0 a}",
        "{\\rtf{\\fonttbl{\\f0 A\\{b\\}\\\\c;}}\\f0 a}",
        // control characters in the text
        "{\\rtf a\\u1?\\u31?b}",
    };
    for (const QByteArray& rtf : cases) {
        SCOPED_TRACE(rtf.toStdString());
        QTextDocument first;
        read(rtf, first);
        QTextDocument second;
        read(write(first), second);
        EXPECT_EQ(second.toRawText(), first.toRawText());
        EXPECT_TRUE(paragraphsOf(second) == paragraphsOf(first));
    }
}

// A start of 2147483647 is read as 32767, so the second item is 32767 + 1 = 32768 and appears as
// that marker text at \fs24.
TEST(RtfWriter, HugeListStartsStayNumbers) {
    for (const QByteArray& rtf :
         {QByteArray("{\\rtf{\\pn\\pnstart2147483647}a\\par b}"),
          QByteArray("{\\rtf{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat2147483647}"
                     "\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
                     "\\ls1 a\\par b\\par c}")}) {
        SCOPED_TRACE(rtf.toStdString());
        QTextDocument document;
        read(rtf, document);
        const QTextBlock second = document.findBlockByNumber(1);
        EXPECT_EQ(paragraphAttributes(second).numberingStart, 32767);
        EXPECT_EQ(listItemNumber(second), 32768);
        EXPECT_TRUE(write(document).contains("\\fs24 32768"));
    }
    // Set by hand, the start keeps the int maximum, and the second item stays at that maximum
    // instead of going past it.
    RichDocument byHand;
    byHand.SetText("a\r\nb");
    byHand.SelectAll();
    byHand.Paragraph().SetNumbering(Numbering::Arabic);
    byHand.Paragraph().SetNumberingStart(std::numeric_limits<int>::max());
    EXPECT_EQ(listItemNumber(byHand.document().findBlockByNumber(1)),
              std::numeric_limits<int>::max());
}

TEST(RtfWriter, WritesWindows1252AndUnicodeEscapesWithTables) {
    RichDocument document;
    document.SetText(QStringLiteral("é€œ ≥α😀"));
    document.SelectAll();
    document.SelAttributes().SetColor(QColor(1, 2, 3));
    const QByteArray rtf = write(document.document());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}"));
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red1\\green2\\blue3;}"));
    EXPECT_TRUE(rtf.contains("\\'e9\\'80\\'9c "));
    EXPECT_TRUE(rtf.contains("\\u8805?\\u945?\\u-10179?\\u-8704?"));
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is 7-bit";
}

TEST(RtfWriter, ListsAreWrittenAsAListTableWithVisibleMarkers) {
    RichDocument document;
    document.SetText(QStringLiteral("one\r\ntwo\r\nthree"));
    // "one" is 0..2 and the break 3, so (0, 5) reaches into "two" and numbers both lines.
    select(document, 0, 5);
    document.Paragraph().SetNumbering(Numbering::Arabic);
    document.Paragraph().SetNumberingStyle(NumberingStyle::Period);
    // Position 9 lies in "three", which starts at 8.
    document.SetSelStart(9);
    document.Paragraph().SetNumbering(Numbering::Bullet);
    const QByteArray rtf = write(document.document());
    EXPECT_TRUE(
        rtf.contains("{\\*\\listtable{\\list\\listtemplateid1\\listsimple1{\\listlevel"
                     "\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
                     "\\listid1}{\\list\\listtemplateid2\\listsimple1{\\listlevel\\levelnfc23"
                     "\\levelstartat1\\f1{\\leveltext\\'01\\'b7;}{\\levelnumbers;}}\\listid2}}"));
    EXPECT_TRUE(rtf.contains("{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0"
                             "\\ls1}{\\listoverride\\listid2\\listoverridecount0\\ls2}}"));
    // the markers hang in the indent, in the font and size of the item's text
    EXPECT_TRUE(rtf.contains("\\li200\\fi-200\\ls1{\\listtext\\f0\\fs16 1.\\tab}"));
    EXPECT_TRUE(rtf.contains("\\ls1{\\listtext\\f0\\fs16 2.\\tab}"));
    EXPECT_TRUE(rtf.contains("\\ls2{\\listtext\\f1\\fs16 \\'b7\\tab}"));
    EXPECT_TRUE(rtf.contains("{\\f1\\ftech\\fcharset2 Symbol;}"));
    EXPECT_FALSE(rtf.contains("\\pn")) << "readers that know both take the old lists for one";
}

// Every list of the document gets its own entry in the list table, starting at its own first
// number, so that no reader counts on from one list into the next.
TEST(RtfWriter, EachListStartsAtItsOwnNumber) {
    // The numbered and plain lines give three separate lists, plus the bullet on the last line:
    // two Period lists starting at 1, one Parenthesis list at 5, hence four overrides.
    RichDocument document;
    document.SetText(QStringLiteral("a\r\nb\r\nplain\r\nc\r\nd\r\ne\r\nf\r\ng"));
    const auto number = [&](int line, int start, NumberingStyle style) {
        document.SetSelStart(document.document().findBlockByNumber(line).position());
        document.Paragraph().SetNumbering(Numbering::Arabic);
        document.Paragraph().SetNumberingStart(start);
        document.Paragraph().SetNumberingStyle(style);
    };
    number(0, 1, NumberingStyle::Period);
    number(1, 1, NumberingStyle::Period);
    number(3, 1, NumberingStyle::Period); // after a plain line: 1 again
    number(4, 1, NumberingStyle::Period);
    number(5, 5, NumberingStyle::Parenthesis); // right after, in another style
    number(6, 5, NumberingStyle::Parenthesis);
    document.SetSelStart(document.document().findBlockByNumber(7).position());
    document.Paragraph().SetNumbering(Numbering::Bullet);
    const QByteArray rtf = write(document.document());
    EXPECT_EQ(rtf.count("\\levelstartat1{\\leveltext\\'02\\'00.;}"), 2);
    EXPECT_TRUE(rtf.contains("\\levelstartat5{\\leveltext\\'02\\'00);}"));
    EXPECT_EQ(rtf.count("{\\listoverride"), 4);

    QTextDocument reread;
    read(rtf, reread);
    // The plain line has 0, and the line right after it starts again at 1.
    const int numbers[] = {1, 2, 0, 1, 2, 5, 6};
    for (int line = 0; line < 7; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(listItemNumber(reread.findBlockByNumber(line)), numbers[line]);
    }
    EXPECT_EQ(paragraphsOf(reread), paragraphsOf(document.document()));
}

TEST(RtfWriter, LongListsCountOnAcrossTheirParts) {
    QStringList items;
    // 1200 items starting at 3, so the last marker is 3 + 1199 = 1202.
    for (int i = 1; i <= 1200; ++i)
        items << QStringLiteral("item %1").arg(i);
    RichDocument document;
    document.Lines().Assign(items);
    document.SelectAll();
    document.Paragraph().SetNumbering(Numbering::Arabic);
    document.Paragraph().SetNumberingStart(3);
    const QByteArray rtf = write(document.document());
    EXPECT_TRUE(rtf.contains("\\ls1{\\listtext\\f0\\fs16 3\\tab}"));
    EXPECT_TRUE(rtf.contains("\\ls1{\\listtext\\f0\\fs16 1202\\tab}"));

    QTextDocument reread;
    read(rtf, reread);
    // Lines on both sides of 500 keep start 3 and go on counting.
    for (const int line : {0, 499, 500, 1199}) {
        SCOPED_TRACE(line);
        const QTextBlock block = reread.findBlockByNumber(line);
        EXPECT_EQ(paragraphAttributes(block).numberingStart, 3);
        EXPECT_EQ(listItemNumber(block), 3 + line);
    }
}

TEST(RtfWriter, WritesOnlyTheGivenRange) {
    RichDocument document;
    document.SetText(QStringLiteral("abc\r\ndef\r\nghi"));
    // "abc" is 0..2 and the break 3, so (1, 5) takes "bc", the break and "de".
    select(document, 1, 5); // "bc", break, "de"
    QTextDocument part;
    read(document.SelectionRtf(), part);
    EXPECT_EQ(part.toRawText(), QStringLiteral("bc\u2029de"));
}

TEST(RtfWriter, EmptyDocumentIsValidRtf) {
    // Even an empty document must write RTF that reads back without a ReadError.
    const RichDocument document;
    QTextDocument reread;
    read(write(document.document()), reread);
    EXPECT_TRUE(reread.isEmpty());
}

} // namespace
} // namespace tavelorn::rtf
