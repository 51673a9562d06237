/*
 * Tests the RTF reader: each test passes RTF bytes to read(), which fills a QTextDocument, and
 * then checks the text, character attributes or paragraph attributes that come out. Helpers turn
 * the document into newline-joined text, find the format of the first character of a given string,
 * and get paragraph attributes by block number. Most tests are case tables run in a loop under
 * SCOPED_TRACE, so a failure names its case and the other cases still run. The last tests cover
 * input that must be refused with a ReadError and its French user reason, the depth of nesting,
 * and the looksLikeRtf check.
 */
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/textattributes.h"
#include "qtprinters.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace tavelorn::rtf {
namespace {

// The document's lines joined by '\n'.
QString textOf(const QTextDocument& document) {
    // toRawText gives paragraph breaks as QChar::ParagraphSeparator (U+2029), so they are swapped
    // for '\n' to let expected strings be written plainly.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// A fresh document for each call, so nothing read by one case can carry into the next.
QString readText(const QByteArray& rtf) {
    QTextDocument document;
    read(rtf, document);
    return textOf(document);
}

// The attributes of the first character of `text` in the document.
CharAttributes attributesOf(const QTextDocument& document, const QString& text) {
    // Each paragraph break is one character both in this text and in the document, so an index
    // into textOf is also a document position. EXPECT rather than ASSERT reports a missing string
    // by name and lets the test go on.
    const int position = static_cast<int>(textOf(document).indexOf(text));
    EXPECT_GE(position, 0) << text.toStdString();
    const QTextBlock block = document.findBlock(position);
    // A fragment is a run of characters with one format, so the fragment holding the position
    // carries the format of the first character of `text`.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position))
            return charAttributes(it.fragment().charFormat(), document);
    }
    // Empty attributes when no fragment of the block holds the position.
    return {};
}

// `line` is the block number, counting from 0.
ParagraphAttributes paragraphOf(const QTextDocument& document, int line) {
    return paragraphAttributes(document.findBlockByNumber(line));
}

// One reader case: `name` for the trace, the RTF input, and the expected text as UTF-8.
struct TextCase {
    const char* name;
    QByteArray rtf;
    const char* text;
};

TEST(RtfReader, ReadsTheTextOfEachConstruct) {
    const TextCase cases[] = {
        {"paragraphs", "{\\rtf1 one\\par two}", "one\ntwo"},
        {"final par", "{\\rtf1 one\\par}", "one\n"},
        {"line and tab", "{\\rtf1 a\\line b\\tab c}", "a\nb\tc"},
        {"line ends are not text", "{\\rtf1 a\r\nb\nc}", "abc"},
        {"backslash newline is a paragraph", "{\\rtf1 a\\\nb}", "a\nb"},
        {"escaped characters", "{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
        {"special characters",
         "{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\-\\_}",
         "—–•‘’“”\u00A0\u2011"},
        {"space after a control word is its delimiter", "{\\rtf1 \\b  bold}", " bold"},
        {"unicode with its fallback skipped", "{\\rtf1 \\u233?t\\u8805 ?}", "ét≥"},
        {"negative unicode", "{\\rtf1 \\u-3913?}", "\uF0B7"},
        {"uc2 skips two fallbacks", "{\\rtf1 {\\uc2\\u228\\'e4a}b}", "äb"},
        {"uc0 skips nothing", "{\\rtf1 \\uc0\\u233 x}", "éx"},
        {"fallback skip ends with the group", "{\\rtf1 {\\uc3\\u233}xy}", "éxy"},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", "\U0001F600"},
        {"windows-1252 by default", "{\\rtf1\\ansi \\'e9\\'80\\'9c}", "é€œ"},
        {"ansicpg1250", "{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'e8}", "ąč"},
        {"ansicpg1251", "{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0}", "Да"},
        {"ansicpg1253", "{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2}", "αβ"},
        {"ansicpg1254", "{\\rtf1\\ansi\\ansicpg1254 \\'fe\\'f0}", "şğ"},
        {"ansicpg1257", "{\\rtf1\\ansi\\ansicpg1257 \\'e0\\'fe}", "ąž"},
        {"ansicpg437", "{\\rtf1\\ansi\\ansicpg437 \\'82\\'e1}", "éß"},
        {"ansicpg850", "{\\rtf1\\ansi\\ansicpg850 \\'82\\'b5}", "éÁ"},
        {"pc means 437", "{\\rtf1\\pc \\'82}", "é"},
        {"unknown code page falls back to 1252", "{\\rtf1\\ansi\\ansicpg4242 \\'e9}", "é"},
        {"a code page that changes ASCII falls back to 1252", "{\\rtf1\\ansicpg1200 ab\\'e9}",
         "abé"},
        {"mac means Mac Roman", "{\\rtf1\\mac \\'8e\\'87}", "éá"},
        {"ansicpg10000", "{\\rtf1\\ansi\\ansicpg10000 \\'8e}", "é"},
        {"ansicpg866", "{\\rtf1\\ansi\\ansicpg866 \\'8f\\'e0}", "Пр"},
        {"ansicpg874", "{\\rtf1\\ansi\\ansicpg874 \\'a1}", "ก"},
        {"ansicpg1255", "{\\rtf1\\ansi\\ansicpg1255 \\'e0}", "א"},
        {"ansicpg1256", "{\\rtf1\\ansi\\ansicpg1256 \\'c7}", "ا"},
        {"ansicpg1258", "{\\rtf1\\ansi\\ansicpg1258 \\'e0}", "à"},
        {"ansicpg932: two bytes a character", "{\\rtf1\\ansi\\ansicpg932 a\\'82\\'a0\\'83A}",
         "aあア"},
        {"ansicpg936", "{\\rtf1\\ansi\\ansicpg936 \\'b0\\'a1\\'81\\'40}", "啊丂"},
        {"ansicpg949 with its extended Hangul", "{\\rtf1\\ansi\\ansicpg949 \\'b0\\'a1\\'81\\'41}",
         "가갂"},
        {"ansicpg950", "{\\rtf1\\ansi\\ansicpg950 \\'a4\\'a4}", "中"},
        {"ansicpg10001: Mac Japanese", "{\\rtf1\\mac\\ansicpg10001 \\'82\\'a0\\'83A}", "あア"},
        {"raw 8-bit text in the code page", "{\\rtf1\\ansi\\ansicpg1252 caf\xe9}", "café"},
        {"font charset overrides the code page",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial;}}"
         "\\f0\\'e9\\f1\\'e9}",
         "éй"},
        {"font cpg overrides the charset",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset0\\cpg1253 X;}}\\f1\\'e1}", "α"},
        {"double-byte code page",
         "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 MS;}}\\f0\\'82\\'a0}", "あ"},
        {"symbol font bytes become unicode",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\ftech\\fcharset2 Symbol;}}\\f1 ag\\'b3\\f0 g}",
         "αγ≥g"},
        {"symbol font private-use characters become unicode",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1\\u61543?}", "γ"},
        {"other symbol fonts keep their private-use characters",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Wingdings;}}\\f1 J}", "\uF04A"},
        {"unknown starred destination is skipped", "{\\rtf1 a{\\*\\foo b{c}}d}", "ad"},
        {"unknown plain control word is ignored", "{\\rtf1 a\\foo42 b}", "ab"},
        {"known destinations are skipped",
         "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}{\\footer F}"
         "{\\footnote N}a}",
         "a"},
        {"pictures are skipped", "{\\rtf1 a{\\pict\\pngblip 89504e47}b}", "ab"},
        {"objects are skipped", "{\\rtf1 a{\\object{\\*\\objdata 0102}{\\result r}}b}", "ab"},
        {"binary data is skipped", "{\\rtf1 a{\\pict\\bin4 }{\\}}b}", "ab"},
        {"binary data outside a picture is skipped", "{\\rtf1 a\\bin3 xyzb}", "ab"},
        {"footnotes leave their number",
         "{\\rtf1 a{\\super\\chftn{\\footnote\\chftn  note}} b{\\chftn{\\footnote x}}}", "a1 b2"},
        {"fields keep their result",
         "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} here}",
         "see link here"},
        {"unicode pair: the unicode text, not the ansi one",
         "{\\rtf1 [{\\upr{G}{\\*\\ud{\\u915 G}}}]}", "[Γ]"},
        {"unicode pair: the unicode font table",
         "{\\rtf1{\\upr{\\fonttbl{\\f0\\fcharset0 A;}{\\f1 B;}}"
         "{\\*\\ud{\\fonttbl{\\f0\\fcharset204 A;}}}}\\f0\\'e9\\f1\\'e9}",
         "йй"},
        {"unicode pair without a unicode part", "{\\rtf1 a{\\upr{x\\par}}b}", "ab"},
        {"unicode text outside a pair is skipped", "{\\rtf1 a{\\*\\ud b}c}", "ac"},
        {"symbol field with an empty result",
         "{\\rtf1 a{\\field{\\*\\fldinst SYMBOL 74 \\\\f \"Wingdings\" \\\\s 12}{\\fldrslt }}b}",
         "aJb"},
        {"symbol field of the Symbol font",
         "{\\rtf1{\\field{\\*\\fldinst {\\f0 SYMBOL 183 \\\\f \"Symbol\" \\\\s 10}}"
         "{\\fldrslt {\\f0 }}}}",
         "•"},
        {"symbol field in the current Symbol font",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1{\\field{\\*\\fldinst SYMBOL 97}}}", "α"},
        {"symbol field by hexadecimal code",
         "{\\rtf1{\\field{\\*\\fldinst SYMBOL 0x20AC \\\\u}{\\fldrslt}}}", "€"},
        {"symbol field keeps its result",
         "{\\rtf1{\\field{\\*\\fldinst SYMBOL 74 \\\\f \"Wingdings\"}{\\fldrslt x}}}", "x"},
        {"other fields with an empty result stay empty",
         "{\\rtf1 a{\\field{\\*\\fldinst PAGE}{\\fldrslt }}b}", "ab"},
        {"symbol fields without a character",
         "{\\rtf1{\\field{\\*\\fldinst SYMBOL}}{\\field{\\*\\fldinst SYMBOL x}}"
         "{\\field{\\*\\fldinst SYMBOL 99999999999}}{\\field{\\*\\fldinst SYMBOL 55296}}"
         "{\\field{\\*\\fldinst SYMBOL 0}}{\\*\\fldinst SYMBOL 65}}",
         ""},
        {"nested table cells once, without the text for readers that skip them",
         "{\\rtf1 \\intbl A\\par\\itap2 B\\nestcell C\\nestcell{\\*\\nesttableprops\\nestrow}"
         "{\\nonesttables B\\tab C\\par}\\itap1 D\\cell\\row}",
         "A\nB\nC\nD\n"},
        {"table cells in reading order",
         "{\\rtf1 \\trowd\\cellx100\\cellx200 \\pard\\intbl A\\cell B\\cell\\row "
         "\\trowd\\pard\\intbl C\\cell D\\cell\\row\\pard after}",
         "A\nB\nC\nD\nafter"},
        {"old list markers are not text",
         "{\\rtf1{\\pntext\\f1 \\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}item}", "item"},
        {"new list markers are not text", "{\\rtf1{\\listtext 1.\\tab}item}", "item"},
        // word processors neither show nor print nor copy hidden text
        {"hidden text in a group", "{\\rtf1 a{\\v hidden}b}", "ab"},
        {"hidden text up to \\v0", "{\\rtf1 a\\v hidden\\v0 b}", "ab"},
        {"plain ends hidden text", "{\\rtf1 a\\v hidden\\plain b}", "ab"},
        {"hidden characters of every kind",
         "{\\rtf1 a{\\v \\'e9\\u233?\\tab\\bullet\\~\\{x\\}{\\*\\fldinst x}\\chftn}b}", "ab"},
        {"a hidden paragraph mark joins its paragraph to the next",
         "{\\rtf1 a\\par{\\v note\\par}b\\par{\\v c\\line\\\n}d}", "a\nb\nd"},
        {"a hidden symbol field", "{\\rtf1 a{\\v{\\field{\\*\\fldinst SYMBOL 74}{\\fldrslt }}}b}",
         "ab"},
        {"hidden cells still end", "{\\rtf1 \\intbl{\\v A\\cell}B\\cell\\row}", "\nB\n"},
        {"rtf0 is read too", "{\\rtf0 old}", "old"},
        {"leading white space and byte-order mark", "\xEF\xBB\xBF \r\n{\\rtf1 x}", "x"},
        {"text after the document group is ignored", "{\\rtf1 x}trailing{junk}", "x"},
        {"trailing NUL", QByteArray("{\\rtf1 x\\par}\0", 14), "x\n"},
        {"unbalanced: missing closing braces", "{\\rtf1 a{\\b b{\\i c", "abc"},
        {"unbalanced: extra closing brace ends the document", "{\\rtf1 a}}b}", "a"},
        {"truncated in a control word", "{\\rtf1 a\\par", "a\n"},
        {"truncated in a hex escape", "{\\rtf1 a\\'e", "ae"},
        {"truncated after a backslash", "{\\rtf1 a\\", "a"},
        {"huge binary length", "{\\rtf1 a\\bin99999999999999999999 xyz}", "a"},
        {"huge negative binary length", "{\\rtf1 a\\bin-99999 b}", "ab"},
        {"huge numbers are saturated",
         "{\\rtf1 \\fs999999999999999999 \\uc999999999999 \\u99999999999 a}", "\uFFFF"},
        {"overlong control word", "{\\rtf1 a\\" + QByteArray(10000, 'x') + " b}", "ab"},
        {"broken hex escapes are dropped", "{\\rtf1 a\\'zz\\'\\'b}", "azzb"},
    };
    // Every case runs even after one fails.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Expected texts hold non-ASCII literals, so they are decoded from UTF-8 before comparing.
        EXPECT_EQ(readText(c.rtf), QString::fromUtf8(c.text));
    }
}

// \fs counts half-points (\fs20 is 10 points, \fs28 is 14, \fs19 is 9.5). The colour table starts
// with an empty entry, so \cf1 is red, \cb2 blue and \highlight3 yellow. \deff0 makes Arial the
// default font.
TEST(RtfReader, CarriesCharacterAttributes) {
    QTextDocument document;
    read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}"
         "\\f0\\fs20 plain {\\f1\\fs28\\cf1 red} {\\b\\i\\ul\\strike all} {\\highlight3 hl} "
         "{\\cb2 cb} {\\chcbpat1 pat} {\\b bold\\b0 notbold} {\\ul u\\ulnone nu} "
         "{\\uldb db} {\\plain reset} {\\fs19 half}}",
         document);

    // "plain" sets no \cf or background, so both colours are invalid, that is, automatic.
    const CharAttributes plain = attributesOf(document, QStringLiteral("plain"));
    EXPECT_EQ(plain.name, QStringLiteral("Arial"));
    EXPECT_EQ(plain.size, 10);
    EXPECT_FALSE(plain.color.isValid());
    EXPECT_FALSE(plain.backColor.isValid());
    EXPECT_EQ(plain.style, FontStyles());

    const CharAttributes red = attributesOf(document, QStringLiteral("red"));
    EXPECT_EQ(red.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(red.size, 14);
    EXPECT_EQ(red.color, QColor(255, 0, 0));

    EXPECT_EQ(attributesOf(document, QStringLiteral("all")).style,
              FontStyle::Bold | FontStyle::Italic | FontStyle::Underline | FontStyle::StrikeOut);
    EXPECT_EQ(attributesOf(document, QStringLiteral("hl")).backColor, QColor(255, 255, 0));
    EXPECT_EQ(attributesOf(document, QStringLiteral("cb")).backColor, QColor(0, 0, 255));
    // \chcbpat1 takes its background from colour index 1, red.
    EXPECT_EQ(attributesOf(document, QStringLiteral("pat")).backColor, QColor(255, 0, 0));
    EXPECT_EQ(attributesOf(document, QStringLiteral("notbold")).style, FontStyles());
    EXPECT_EQ(attributesOf(document, QStringLiteral("nu")).style, FontStyles());
    EXPECT_EQ(attributesOf(document, QStringLiteral("db")).style, FontStyles(FontStyle::Underline));
    // \plain: the default font at 12 points, nothing else
    const CharAttributes reset = attributesOf(document, QStringLiteral("reset"));
    EXPECT_EQ(reset.name, QStringLiteral("Arial"));
    EXPECT_EQ(reset.size, 12);
    // 19 half-points give 9.5, so sizes are not rounded to whole points.
    EXPECT_EQ(attributesOf(document, QStringLiteral("half")).size, 9.5);
}

// SYMBOL 74 with \f "Wingdings" \s 12 gives 'J' in that font at 12 points. SYMBOL 75 has no
// switches, so its 'K' keeps the surrounding Arial at \fs20, 10 points.
TEST(RtfReader, ShowsASymbolFieldInItsFontAndSize) {
    QTextDocument document;
    read("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 a"
         "{\\field{\\*\\fldinst SYMBOL 74 \\\\f \"Wingdings\" \\\\s 12}{\\fldrslt }}"
         "{\\field{\\*\\fldinst SYMBOL 75}{\\fldrslt }}}",
         document);
    const CharAttributes wingdings = attributesOf(document, QStringLiteral("J"));
    EXPECT_EQ(wingdings.name, QStringLiteral("Wingdings"));
    EXPECT_EQ(wingdings.size, 12);
    const CharAttributes current = attributesOf(document, QStringLiteral("K"));
    EXPECT_EQ(current.name, QStringLiteral("Arial"));
    EXPECT_EQ(current.size, 10);
}

// The table has only index 0 (automatic) and 1. \cf7 lies past the end and \highlight0 names the
// empty first entry, so both give an invalid, automatic colour.
TEST(RtfReader, ColourIndexOutsideTheTableIsAutomatic) {
    QTextDocument document;
    read("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf7 a\\highlight0 b}", document);
    EXPECT_FALSE(attributesOf(document, QStringLiteral("a")).color.isValid());
    EXPECT_FALSE(attributesOf(document, QStringLiteral("b")).backColor.isValid());
}

// \li is in twips, so \li400 is 400 / 20 = 20 points. Each \pard resets alignment to Left and the
// indent to 0, which is why "left" has neither. The negative \li-200 is read as an indent of 0.
TEST(RtfReader, CarriesAlignmentAndIndent) {
    QTextDocument document;
    read("{\\rtf1\\pard\\qc centre\\par\\pard\\qr\\li400 right\\par\\pard\\qj just\\par"
         "\\pard left\\par\\pard\\li-200 negative}",
         document);
    // Expected alignment and left indent in points, one pair per line.
    const std::pair<Alignment, int> expected[] = {{Alignment::Center, 0},
                                                  {Alignment::Right, 20},
                                                  {Alignment::Justify, 0},
                                                  {Alignment::Left, 0},
                                                  {Alignment::Left, 0}};
    for (int line = 0; line < 5; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(paragraphOf(document, line).alignment, expected[line].first);
        EXPECT_EQ(paragraphOf(document, line).leftIndent, expected[line].second);
    }
}

// Old \pn lists: \pnlvlblt gives a bullet, and \pnlvlbody with \pndec gives Arabic numbers.
// \pnstart3 sets the first number and \pntxta "." the Period style. \li360 is 18 points. The
// \pntext groups are not added to the text.
TEST(RtfReader, ReadsOldStyleBulletsAndNumbers) {
    QTextDocument document;
    read("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
         "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"
         "\\li360 bullet\\par"
         "\\pard{\\pntext 3.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart3\\pndec"
         "{\\pntxta .}}\\li360 three\\par"
         "\\pard{\\pntext 4.\\tab}{\\*\\pn\\pnlvlbody\\pnstart3\\pndec{\\pntxta .}}four\\par"
         "\\pard plain}",
         document);
    EXPECT_EQ(textOf(document), QStringLiteral("bullet\nthree\nfour\nplain"));
    EXPECT_EQ(paragraphOf(document, 0).numbering, Numbering::Bullet);
    EXPECT_EQ(paragraphOf(document, 0).leftIndent, 18);
    const ParagraphAttributes three = paragraphOf(document, 1);
    EXPECT_EQ(three.numbering, Numbering::Arabic);
    EXPECT_EQ(three.numberingStart, 3);
    EXPECT_EQ(three.numberingStyle, NumberingStyle::Period);
    // consecutive items of the same list count on
    const QTextBlock four = document.findBlockByNumber(2);
    ASSERT_NE(four.textList(), nullptr);
    EXPECT_EQ(four.textList(), document.findBlockByNumber(1).textList());
    EXPECT_EQ(four.textList()->itemNumber(four), 1);
    // A \pard with no \pn ends the list.
    EXPECT_EQ(paragraphOf(document, 3).numbering, Numbering::None);
}

// \ls picks a \listoverride, and that names a \list by \listid. In \leveltext the first byte is
// the length and \'00 stands for the level's number, so "\'02\'00)" reads as Parenthesis. \ilvl1
// takes the second level, which reads as Arabic with Period. \ls9 has no override, so the
// paragraph has no numbering.
TEST(RtfReader, ReadsListTableNumbering) {
    QTextDocument document;
    read("{\\rtf1{\\*\\listtable"
         "{\\list\\listtemplateid1{\\listlevel\\levelnfc23\\levelstartat1"
         "{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}}\\listid100}"
         "{\\list\\listtemplateid2{\\listlevel\\levelnfc0\\levelstartat5"
         "{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}}"
         "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01.;}}\\listid200}}"
         "{\\*\\listoverridetable{\\listoverride\\listid100\\listoverridecount0\\ls1}"
         "{\\listoverride\\listid200\\listoverridecount0\\ls2}}"
         "\\pard\\ls1{\\listtext\\'b7\\tab}dot\\par"
         "\\pard\\ls2{\\listtext 5)\\tab}five\\par"
         "\\pard\\ls2\\ilvl1{\\listtext a.\\tab}sub\\par"
         "\\pard\\ls9 unknown}",
         document);
    EXPECT_EQ(textOf(document), QStringLiteral("dot\nfive\nsub\nunknown"));
    EXPECT_EQ(paragraphOf(document, 0).numbering, Numbering::Bullet);
    const ParagraphAttributes five = paragraphOf(document, 1);
    EXPECT_EQ(five.numbering, Numbering::Arabic);
    EXPECT_EQ(five.numberingStart, 5);
    EXPECT_EQ(five.numberingStyle, NumberingStyle::Parenthesis);
    EXPECT_EQ(paragraphOf(document, 2).numbering, Numbering::Arabic);
    EXPECT_EQ(paragraphOf(document, 2).numberingStyle, NumberingStyle::Period);
    EXPECT_EQ(paragraphOf(document, 3).numbering, Numbering::None);
}

// Each document declares \ansicpg1252, so the expected text shows that the font's \fcharset
// decides how the \' bytes are decoded. Charsets Qt does not know fall back to Windows-1252.
TEST(RtfReader, EachFontCharsetReadsInItsCodePage) {
    struct Case {
        int charset;
        QByteArray bytes;
        const char* text;
    };
    const Case cases[] = {
        {77, "\\'8e\\'87", "éá"},              // Mac Roman
        {78, "\\'82\\'a0\\'83A", "あア"},      // Mac Japanese
        {79, "\\'b0\\'a1", "가"},              // Mac Korean
        {80, "\\'b0\\'a1", "啊"},              // Mac simplified Chinese
        {81, "\\'a4\\'a4", "中"},              // Mac traditional Chinese
        {83, "\\'e9", "é"},                    // Mac Hebrew, unknown to Qt: Windows-1252
        {85, "\\'e1", "α"},                    // Mac Greek
        {86, "\\'da", "Ğ"},                    // Mac Turkish
        {88, "\\'81", "Ā"},                    // Mac Central European
        {89, "\\'80", "А"},                    // Mac Cyrillic
        {128, "\\'82\\'a0\\'83A", "あア"},     // Shift_JIS
        {129, "\\'b0\\'a1\\'81\\'41", "가갂"}, // Hangul
        {130, "\\'e9", "é"},                   // Johab, unknown to Qt: Windows-1252
        {134, "\\'b0\\'a1", "啊"},             // GB2312
        {136, "\\'a4\\'a4", "中"},             // Big5
        {161, "\\'e1", "α"},                   // Greek
        {162, "\\'fe", "ş"},                   // Turkish
        {163, "\\'e0", "à"},                   // Vietnamese
        {177, "\\'e0", "א"},                   // Hebrew
        {178, "\\'c7", "ا"},                   // Arabic
        {186, "\\'e0", "ą"},                   // Baltic
        {204, "\\'e9", "й"},                   // Cyrillic
        {222, "\\'a1", "ก"},                   // Thai
        {238, "\\'b9", "ą"},                   // Eastern European
        {254, "\\'82\\'b5", "é╡"},             // PC 437
        {255, "\\'82\\'b5", "éÁ"},             // OEM: the DOS code page of a French system, 850
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        // One font, \f1, with the case's charset, selected before the bytes.
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f1\\fcharset" +
                               QByteArray::number(c.charset) + " Police;}}\\f1 " + c.bytes + "}";
        EXPECT_EQ(readText(rtf), QString::fromUtf8(c.text));
    }
}

// A \leveltext holding a \'00..\'08 placeholder gives a number. A text without one is a literal
// marker and gives a bullet, whatever \levelnfc says. With no \leveltext at all, \levelnfc0
// decides (Arabic). \levelnfc255 with an empty text gives no numbering.
TEST(RtfReader, ALevelTextWithoutANumberIsABullet) {
    struct Case {
        const char* name;
        QByteArray level;
        Numbering numbering;
    };
    const Case cases[] = {
        {"numbered format, literal bullet", "\\levelnfc0{\\leveltext\\'01\\u-3913 ?;}",
         Numbering::Bullet},
        {"letters format, literal dash", "\\levelnfc4{\\leveltext\\'01-;}", Numbering::Bullet},
        {"bullet format", "\\levelnfc23{\\leveltext\\'01\\'b7;}", Numbering::Bullet},
        {"numbered format with its placeholder", "\\levelnfc0{\\leveltext\\'02\\'00.;}",
         Numbering::Arabic},
        {"placeholder after a literal prefix", "\\levelnfc0{\\leveltext\\'03(\\'00);}",
         Numbering::Arabic},
        {"the length byte is no placeholder", "\\levelnfc0{\\leveltext\\'02x.;}",
         Numbering::Bullet},
        {"no level text", "\\levelnfc0", Numbering::Arabic},
        {"no number at all", "\\levelnfc255{\\leveltext\\'00;}", Numbering::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        // Wraps the case's level in a one-level list with id 5, reached through \ls1.
        read("{\\rtf1{\\*\\listtable{\\list{\\listlevel" + c.level +
                 "}\\listid5}}{\\*\\listoverridetable{\\listoverride\\listid5\\ls1}}"
                 "\\pard\\ls1 item}",
             document);
        EXPECT_EQ(paragraphOf(document, 0).numbering, c.numbering);
    }
}

// Word shows nothing after the last paragraph mark; the empty line the document keeps there
// is no list item.
TEST(RtfReader, TheEmptyLineAfterTheLastParagraphMarkIsNoListItem) {
    // Both inputs end with \par, which leaves the document a second, empty block. In the second
    // case \ls1\qc even follows that \par, yet the block must keep default attributes.
    const QByteArray cases[] = {
        "{\\rtf1{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}item\\par}",
        "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23}\\listid5}}"
        "{\\*\\listoverridetable{\\listoverride\\listid5\\ls1}}\\pard\\ls1 item\\par\\ls1\\qc}",
    };
    for (const QByteArray& rtf : cases) {
        SCOPED_TRACE(rtf.toStdString());
        QTextDocument document;
        read(rtf, document);
        // ASSERT, because the checks below read block 1.
        ASSERT_EQ(document.blockCount(), 2);
        EXPECT_NE(paragraphOf(document, 0).numbering, Numbering::None);
        EXPECT_EQ(paragraphOf(document, 1), ParagraphAttributes{});
    }
    // an empty document has only that line, and it is the paragraph of the RTF
    QTextDocument centred;
    // With no \par, the single block is the RTF paragraph itself, so \qc applies to it.
    read("{\\rtf1\\pard\\qc}", centred);
    EXPECT_EQ(paragraphOf(centred, 0).alignment, Alignment::Center);
}

// The attributes set after the last \par belong to "b"'s line, and the first line keeps Left.
TEST(RtfReader, ParagraphAttributesAtTheEndApplyToTheLastLine) {
    QTextDocument document;
    read("{\\rtf1 a\\par\\pard\\qc b}", document);
    EXPECT_EQ(paragraphOf(document, 0).alignment, Alignment::Left);
    EXPECT_EQ(paragraphOf(document, 1).alignment, Alignment::Center);
}

// Empty input, plain text, a PNG signature and a cut-off header all give the not-RTF reason.
// 100000 nested groups give the nesting reason. read() returning normally counts as a failure.
TEST(RtfReader, RefusesWhatIsNotRtfOrNestsTooDeepAndSaysWhyInFrench) {
    const QString notRtf = QStringLiteral("ce n'est pas du RTF");
    const std::pair<QByteArray, QString> cases[] = {
        {"", notRtf},
        {"plain text", notRtf},
        {"\x89PNG\r\n\x1a\n", notRtf},
        {"{\\rt", notRtf},
        {"{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}",
         QStringLiteral("groupes imbriqués trop profondément")},
    };
    for (const auto& [bad, reason] : cases) {
        // Only the first 20 bytes in the trace, since the nesting case is about 200000 bytes long.
        SCOPED_TRACE(bad.left(20).toStdString());
        QTextDocument document;
        try {
            read(bad, document);
            ADD_FAILURE() << "read";
        } catch (const ReadError& error) {
            EXPECT_EQ(error.userReason(), reason);
        }
    }
}

TEST(RtfReader, ControlCharactersStandForNothing) {
    EXPECT_EQ(readText("{\\rtf1 a\\'00b\\u1 ?c\\'1f\\'0cd\\tab e}"), QStringLiteral("abcd\te"));
}

TEST(RtfReader, DeepButReasonableNestingIsRead) {
    // 1000 levels is read, while the 100000 above is refused.
    const QByteArray rtf = "{\\rtf1 " + QByteArray(1000, '{') + "x" + QByteArray(1000, '}') + "}";
    EXPECT_EQ(readText(rtf), QStringLiteral("x"));
}

// Only white space may come before "{\rtf". Any other byte before it, a cut-off header or empty
// input is rejected.
TEST(RtfReader, LooksLikeRtfOnlyForAnRtfGroup) {
    EXPECT_TRUE(looksLikeRtf("{\\rtf1}"));
    EXPECT_TRUE(looksLikeRtf("  \r\n{\\rtf1}"));
    EXPECT_FALSE(looksLikeRtf("/{\\rtf1}"));
    EXPECT_FALSE(looksLikeRtf("{\\rt"));
    EXPECT_FALSE(looksLikeRtf(""));
}

} // namespace
} // namespace tavelorn::rtf
