// A document copied as its RTF carries it must end as it would after a write and a read of its
// RTF: the document it is copied into is written to RTF, and both ways give the same bytes.
#include "pipeline/documentbuilder.h"
#include "pipeline/richdocument.h"
#include "pipeline/rtf/codepages.h"
#include "pipeline/usererror.h"
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <functional>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The target holds a line of its own, so that the copy meets what it is appended to.
QByteArray appended(const RichDocument& source, bool throughRtf, bool breakAfterLast) {
    // Builds the target with a heading line and copies the source in after it, either through the
    // source's RTF or directly. The result is a fingerprint of the target: its RTF, the caret
    // position after "@", and the look of each empty line.
    RichDocument target;
    target.SetText(QStringLiteral("En-tête\r\n"));
    // Putting the selection at the end of "En-tête\r\n" makes the copy start on the line after the
    // heading, so any break handling between the two is tested.
    target.SetSelStart(target.TextLength());
    if (throughRtf)
        target.ReplaceSelectionWithRtf(source.Rtf(), breakAfterLast);
    else
        target.ReplaceSelectionWithCopy(source, breakAfterLast);
    // What text typed into an empty line would look like, which no RTF shows.
    QByteArray emptyLines;
    // Empty lines are listed separately because their character format leaves no trace in the
    // text, yet two targets whose RTF bytes match could still differ there.
    for (QTextBlock block = target.document().begin(); block.isValid(); block = block.next()) {
        // A block's length includes its closing separator, so a length of 1 means the line has no
        // text.
        if (block.length() > 1)
            continue;
        // The block's own character format is read against the target document, so the recorded
        // attributes are the ones typing into that line would give.
        const CharAttributes typed = charAttributes(block.charFormat(), target.document());
        emptyLines += "\n" + QByteArray::number(block.blockNumber()) + ": " + typed.name.toUtf8() +
                      " " + QByteArray::number(typed.size);
    }
    // For example, an empty block 2 in plain gives "\n2: Tahoma 8" after "@" and the caret
    // position. Two fingerprints are equal only if the bytes, the caret and every empty line's
    // look all match.
    return target.Rtf() + "\n@" + QByteArray::number(target.SelStart()) + emptyLines;
}

// The direct copy is the first argument and the path through RTF is the second, so a failure shows
// the direct copy as the actual value.
void expectSameAsThroughRtf(const RichDocument& source) {
    // Both settings of breakAfterLast are checked, since each one changes how the copy's last line
    // meets what follows.
    for (const bool breakAfterLast : {true, false}) {
        SCOPED_TRACE(breakAfterLast ? "with a break after the last line" : "without");
        EXPECT_EQ(appended(source, false, breakAfterLast), appended(source, true, breakAfterLast));
    }
}

// Without a paragraph argument, the line ends with default-constructed paragraph attributes.
void addLine(DocumentBuilder& builder, const QString& text, const CharAttributes& attributes,
             const ParagraphAttributes& paragraph = {}) {
    builder.insertText(text, attributes);
    builder.endParagraph(paragraph);
}

// Every list item gets a left indent of 10; the start number and style default to 1 and Period.
ParagraphAttributes numbered(Numbering numbering, int start = 1,
                             NumberingStyle style = NumberingStyle::Period) {
    ParagraphAttributes paragraph;
    paragraph.numbering = numbering;
    paragraph.numberingStart = start;
    paragraph.numberingStyle = style;
    paragraph.leftIndent = 10;
    return paragraph;
}

// The label feeds SCOPED_TRACE; fill builds the content of a freshly constructed source.
struct Case {
    const char* what;
    std::function<void(RichDocument&)> fill;
};

// This is Tahoma at size 8, with the three remaining fields default-constructed.
const CharAttributes plain{QStringLiteral("Tahoma"), 8, {}, {}, {}};

const Case cases[] = {
    {"an empty document", [](RichDocument&) {}},
    {"plain text ending with a break",
     [](RichDocument& d) { d.SetText(QStringLiteral("un\r\ndeux\r\n")); }},
    {"plain text without a final break",
     [](RichDocument& d) { d.SetText(QStringLiteral("un\r\n\r\ndeux")); }},
    {"empty lines before, between and after runs of other looks",
     [](RichDocument& d) {
         // Empty lines sit before, between and after lines in other fonts and sizes, so each empty
         // line must keep its own look.
         DocumentBuilder builder{QTextCursor(&d.document())};
         addLine(builder, {}, plain);
         addLine(builder, QStringLiteral("grand"), {QStringLiteral("Arial"), 14, {}, {}, {}});
         addLine(builder, {}, plain);
         addLine(builder, QStringLiteral("petit"), plain);
         addLine(builder, QStringLiteral("petit"), plain);
         addLine(builder, {}, plain);
     }},
    {"sizes between half points, colours with transparency, every style",
     [](RichDocument& d) {
         // The fractional, huge and tiny sizes and the colour with alpha 100 push the writer to
         // its limits. The last insertText has no endParagraph, so the document ends without a
         // break.
         DocumentBuilder builder{QTextCursor(&d.document())};
         addLine(builder, QStringLiteral("petit"),
                 {QStringLiteral("Arial"), 8.3, QColor(10, 20, 30, 100), {}, FontStyle::Bold});
         addLine(builder, QStringLiteral("énorme"),
                 {QStringLiteral("Arial"), 4000, {}, QColor(Qt::yellow), FontStyle::Italic});
         addLine(builder, QStringLiteral("minuscule"),
                 {{},
                  0.2,
                  QColor::fromHsv(120, 200, 200),
                  {},
                  FontStyle::Underline | FontStyle::StrikeOut});
         builder.insertText(QStringLiteral("fin"), plain);
     }},
    {"tabs, control characters, characters outside Windows-1252 and braces",
     [](RichDocument& d) {
         DocumentBuilder builder{QTextCursor(&d.document())};
         // Braces and the backslash are RTF syntax characters. The 0x01 control character, U+2028
         // and the characters outside Windows-1252 need escapes, and U+1F600 needs a surrogate
         // pair.
         addLine(builder,
                 QStringLiteral("a\tb\x01"
                                "c{d}\\e ≥ α € œ \u2028 fin"),
                 plain);
         addLine(builder, QString(QChar(0x01)), plain);
         builder.insertText(QStringLiteral("\U0001F600"), plain);
     }},
    {"the Symbol font's private characters",
     [](RichDocument& d) {
         DocumentBuilder builder{QTextCursor(&d.document())};
         // Both code points lie in the 0xF020–0xF0FF range that is mapped for the Symbol font.
         addLine(builder, QString(QChar(0xF0B7)) + QChar(0xF061) + u'a',
                 {QString(rtf::symbolFontName), 10, {}, {}, {}});
     }},
    {"alignments and indents, negative and too large",
     [](RichDocument& d) {
         DocumentBuilder builder{QTextCursor(&d.document())};
         ParagraphAttributes paragraph;
         for (const Alignment alignment :
              {Alignment::Left, Alignment::Right, Alignment::Center, Alignment::Justify}) {
             paragraph.alignment = alignment;
             // The indent grows by 700 for each alignment, reaching four times 700 beyond its
             // start before the negative case.
             paragraph.leftIndent += 700;
             addLine(builder, QStringLiteral("ligne"), plain, paragraph);
         }
         paragraph.leftIndent = -5;
         addLine(builder, QStringLiteral("ligne"), plain, paragraph);
     }},
    {"lists that count on, start again, change style and meet bullets",
     [](RichDocument& d) {
         DocumentBuilder builder{QTextCursor(&d.document())};
         // Three items start at 4, then a bullet interrupts them, then another item starts at 4,
         // testing whether counting goes on or restarts. The style then changes twice, and the
         // list ends with an empty item.
         for (int i = 0; i < 3; ++i)
             addLine(builder, QStringLiteral("un"), plain, numbered(Numbering::Arabic, 4));
         addLine(builder, QStringLiteral("puce"), plain, numbered(Numbering::Bullet));
         addLine(builder, QStringLiteral("deux"), plain, numbered(Numbering::Arabic, 4));
         addLine(builder, QStringLiteral("trois"), plain,
                 numbered(Numbering::Arabic, 1, NumberingStyle::Parenthesis));
         addLine(builder, QStringLiteral("quatre"), plain,
                 numbered(Numbering::Arabic, 1, NumberingStyle::Plain));
         addLine(builder, {}, plain, numbered(Numbering::Arabic, 1, NumberingStyle::Plain));
         // The final paragraph, which addLine did not end, is made a bullet item.
         builder.endLastParagraph(numbered(Numbering::Bullet));
     }},
    {"a long list, kept in parts",
     [](RichDocument& d) {
         DocumentBuilder builder{QTextCursor(&d.document())};
         // 1200 items starting at 2, followed by unnumbered text.
         for (int i = 0; i < 1200; ++i)
             addLine(builder, QString::number(i), plain, numbered(Numbering::Arabic, 2));
         builder.insertText(QStringLiteral("fin"), plain);
     }},
    {"an empty last line with a list",
     [](RichDocument& d) {
         DocumentBuilder builder{QTextCursor(&d.document())};
         addLine(builder, QStringLiteral("un"), plain, numbered(Numbering::Arabic));
         // Only the empty last paragraph gets its list attributes here, after the one ended item.
         builder.endLastParagraph(numbered(Numbering::Arabic));
     }},
};

TEST(CopyAsRtfCarries, GivesWhatAWriteAndAReadOfTheRtfGive) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RichDocument source;
        c.fill(source);
        expectSameAsThroughRtf(source);
    }
}

TEST(CopyAsRtfCarries, GivesWhatAWriteAndAReadGiveForRealDocuments) {
    const QDir folder(QStringLiteral(TAVELORN_CORPUS_DIR "/rtf"));
    const QStringList names = folder.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    // Unlike the corpus tests, which skip when the corpus is missing, this test fails.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        RichDocument source;
        try {
            // LoadFromData may throw UserError for a corpus file that cannot be read; such files
            // are skipped.
            source.Lines().LoadFromData(file.readAll());
        } catch (const UserError&) {
            continue; // a document that cannot be read is copied nowhere
        }
        expectSameAsThroughRtf(source);
    }
}

} // namespace
} // namespace tavelorn
