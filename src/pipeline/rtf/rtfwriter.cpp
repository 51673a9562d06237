#include "rtfwriter.h"

#include "../textattributes.h"
#include "../textcodec.h"
#include "codepages.h"
#include "listruns.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace tavelorn::rtf {

namespace {

void appendNumber(QByteArray& out, const char* word, long long value) {
    // Written in place: a document has several numbers on each of its lines.
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(word).append(digits, written.ptr - digits);
}

void appendHexByte(QByteArray& out, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    out.append("\\'");
    out.append(digits[byte >> 4]);
    out.append(digits[byte & 0xF]);
}

// Document text takes code-page bytes where it can. Text in the Symbol font cannot: readers
// take its bytes for the font's own glyphs. In font names ";" ends the name and control
// words are not read. What cannot take its plain form is written as a Unicode escape.
enum class Escaping { CodePage, UnicodeOnly, FontName };

void appendUnicode(QByteArray& out, char16_t c) {
    appendNumber(out, "\\u", static_cast<qint16>(c));
    out.append('?');
}

// A character that does not go out as it is.
void appendEscapedCharacter(QByteArray& out, QChar character, Escaping escaping) {
    const char16_t c = character.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
        out.append('\\');
        out.append(static_cast<char>(c));
    } else if (c == u'\t' && escaping != Escaping::FontName) {
        out.append("\\tab ");
    } else if (escaping == Escaping::UnicodeOnly || (escaping == Escaping::FontName && c == u';')) {
        appendUnicode(out, c);
    } else if (const std::optional<char> byte = windows1252Byte(character);
               byte && c >= 0x20 && escaping == Escaping::CodePage) {
        appendHexByte(out, static_cast<unsigned char>(*byte));
    } else {
        appendUnicode(out, c);
    }
}

void appendEscaped(QByteArray& out, QStringView text, Escaping escaping) {
    const auto asItIs = [escaping](QChar character) {
        const char16_t c = character.unicode();
        return c >= 0x20 && c < 0x7F && c != u'\\' && c != u'{' && c != u'}' &&
               escaping != Escaping::UnicodeOnly && (escaping != Escaping::FontName || c != u';');
    };
    auto next = text.begin();
    while (next != text.end()) {
        // Most of a result is ASCII that goes out as it is: a run of it at a time.
        const auto runEnd = std::find_if_not(next, text.end(), asItIs);
        if (runEnd == next) {
            appendEscapedCharacter(out, *next++, escaping);
            continue;
        }
        const qsizetype at = out.size();
        out.resize(at + (runEnd - next));
        std::transform(next, runEnd, out.begin() + at,
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        next = runEnd;
    }
}

class Writer {
public:
    Writer(const QTextDocument& document, int from, int to)
        : document_(document)
        , from_(from)
        , to_(to) {}

    QByteArray run();

private:
    void collectTables();
    void collectList(const QTextBlock& block);
    int fontIndex(const QString& name);
    int colorIndex(const QColor& color);
    void writeHeader(QByteArray& out) const;
    void writeListTable(QByteArray& out) const;
    void writeParagraph(QByteArray& out, const QTextBlock& block);
    void writeListMarker(QByteArray& out, const QTextBlock& block,
                         const ParagraphAttributes& paragraph);
    void writeRun(QByteArray& out, const QTextFragment& fragment, QStringView text);
    const CharAttributes& attributesOf(const QTextFragment& fragment);

    /// How the runs of one format are written.
    struct RunFormat {
        QByteArray opening; ///< the group's control words, up to the text
        Escaping escaping;
    };
    const RunFormat& runFormatOf(const QTextFragment& fragment);

    const QTextDocument& document_;
    const int from_;
    const int to_;
    QStringList fonts_;
    QList<QColor> colors_;
    ListRuns lists_;
    QHash<int, int> listOfBlock_;           ///< block number → its list's `\ls` number
    QHash<int, CharAttributes> attributes_; ///< by format index: a document has few formats
    QHash<int, RunFormat> runFormats_;      ///< by format index
};

QByteArray Writer::run() {
    collectTables();
    QByteArray out;
    writeHeader(out);
    out.reserve(out.size() + (to_ - from_) * 2 + 256);
    const QTextBlock last = document_.findBlock(to_);
    for (QTextBlock block = document_.findBlock(from_); block.isValid(); block = block.next()) {
        writeParagraph(out, block);
        if (block == last)
            break;
        out.append("\\par\r\n");
    }
    out.append("}\r\n");
    return out;
}

// The tables come before the text, so one pass over the text finds every font and colour.
void Writer::collectTables() {
    fontIndex(document_.defaultFont().family());
    const QTextBlock last = document_.findBlock(to_);
    for (QTextBlock block = document_.findBlock(from_); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (attributes_.contains(it.fragment().charFormatIndex()))
                continue; // a format met before: its font and colours are in the tables
            const CharAttributes& attributes = attributesOf(it.fragment());
            fontIndex(attributes.name);
            colorIndex(attributes.color);
            colorIndex(attributes.backColor);
        }
        collectList(block);
        if (block == last)
            break;
    }
}

void Writer::collectList(const QTextBlock& block) {
    if (!block.textList())
        return; // most lines: spared reading the rest of their look
    const ParagraphAttributes paragraph = paragraphAttributes(block);
    if (paragraph.numbering == Numbering::Bullet)
        fontIndex(QString(symbolFontName));
    listOfBlock_.insert(block.blockNumber(), lists_.add(block, paragraph));
}

int Writer::fontIndex(const QString& name) {
    const qsizetype index = fonts_.indexOf(name);
    if (index >= 0)
        return static_cast<int>(index);
    fonts_.append(name);
    return static_cast<int>(fonts_.size() - 1);
}

// Index 0 of the colour table is the automatic colour.
int Writer::colorIndex(const QColor& color) {
    if (!color.isValid())
        return 0;
    const qsizetype index = colors_.indexOf(color);
    if (index >= 0)
        return static_cast<int>(index + 1);
    colors_.append(color);
    return static_cast<int>(colors_.size());
}

void Writer::writeHeader(QByteArray& out) const {
    out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    for (int i = 0; i < fonts_.size(); ++i) {
        appendNumber(out, "{\\f", i);
        out.append(fonts_[i] == symbolFontName ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ");
        appendEscaped(out, fonts_[i], Escaping::FontName);
        out.append(";}");
    }
    out.append("}\r\n{\\colortbl ;");
    for (const QColor& color : colors_) {
        appendNumber(out, "\\red", color.red());
        appendNumber(out, "\\green", color.green());
        appendNumber(out, "\\blue", color.blue());
        out.append(';');
    }
    out.append("}\r\n");
    writeListTable(out);
}

// One simple list for each run of items, each with its own override: list N is `\lsN`.
void Writer::writeListTable(QByteArray& out) const {
    const QList<ListRuns::Run>& lists = lists_.runs();
    if (lists.isEmpty())
        return;
    out.append("{\\*\\listtable");
    for (int i = 1; i <= lists.size(); ++i) {
        const ListRuns::Run& list = lists[i - 1];
        appendNumber(out, "{\\list\\listtemplateid", i);
        out.append("\\listsimple1{\\listlevel");
        if (list.numbering == Numbering::Bullet) {
            appendNumber(out, "\\levelnfc23\\levelstartat1\\f", fonts_.indexOf(symbolFontName));
            out.append("{\\leveltext\\'01\\'b7;}{\\levelnumbers;}");
        } else {
            appendNumber(out, "\\levelnfc0\\levelstartat", list.start);
            out.append(list.style == NumberingStyle::Period        ? "{\\leveltext\\'02\\'00.;}"
                       : list.style == NumberingStyle::Parenthesis ? "{\\leveltext\\'02\\'00);}"
                                                                   : "{\\leveltext\\'01\\'00;}");
            out.append("{\\levelnumbers\\'01;}");
        }
        appendNumber(out, "}\\listid", i);
        out.append('}');
    }
    out.append("}\r\n{\\*\\listoverridetable");
    for (int i = 1; i <= lists.size(); ++i) {
        appendNumber(out, "{\\listoverride\\listid", i);
        appendNumber(out, "\\listoverridecount0\\ls", i);
        out.append('}');
    }
    out.append("}\r\n");
}

void Writer::writeParagraph(QByteArray& out, const QTextBlock& block) {
    const ParagraphAttributes paragraph = paragraphAttributes(block);
    out.append("\\pard");
    switch (paragraph.alignment) {
    case Alignment::Right:
        out.append("\\qr");
        break;
    case Alignment::Center:
        out.append("\\qc");
        break;
    case Alignment::Justify:
        out.append("\\qj");
        break;
    case Alignment::Left:
        break;
    }
    if (paragraph.leftIndent)
        appendNumber(out, "\\li", paragraph.leftIndent * 20LL);
    if (paragraph.numbering != Numbering::None)
        writeListMarker(out, block, paragraph);

    const int blockEnd = block.position() + block.length() - 1;
    const int start = std::max(from_, block.position());
    const int end = std::min(to_, blockEnd);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int fragmentStart = std::max(start, fragment.position());
        const int fragmentEnd = std::min(end, fragment.position() + fragment.length());
        if (fragmentStart >= fragmentEnd)
            continue;
        const QString text = fragment.text();
        writeRun(out, fragment,
                 QStringView(text).sliced(fragmentStart - fragment.position(),
                                          fragmentEnd - fragmentStart));
    }
}

// The marker hangs in the indent (first-line indent -indent) and takes the font and size of
// the item's text, as word processors draw it; a bullet is the Symbol font's.
void Writer::writeListMarker(QByteArray& out, const QTextBlock& block,
                             const ParagraphAttributes& paragraph) {
    const QTextCharFormat itemFormat =
        block.begin().atEnd() ? QTextCharFormat() : block.begin().fragment().charFormat();
    const CharAttributes item = charAttributes(itemFormat, document_);
    if (paragraph.leftIndent)
        appendNumber(out, "\\fi-", paragraph.leftIndent * 20LL);
    appendNumber(out, "\\ls", listOfBlock_.value(block.blockNumber()));

    const bool bullet = paragraph.numbering == Numbering::Bullet;
    QByteArray marker = "\\'b7"; // the Symbol font's bullet
    if (!bullet) {
        const char* suffix = paragraph.numberingStyle == NumberingStyle::Period        ? "."
                             : paragraph.numberingStyle == NumberingStyle::Parenthesis ? ")"
                                                                                       : "";
        marker = QByteArray::number(listItemNumber(block)) + suffix;
    }
    appendNumber(out, "{\\listtext\\f", fontIndex(bullet ? QString(symbolFontName) : item.name));
    appendNumber(out, "\\fs", std::lround(item.size * 2));
    out.append(' ');
    out.append(marker);
    out.append("\\tab}");
}

// Resolving a format against the document's font takes a font each time.
const CharAttributes& Writer::attributesOf(const QTextFragment& fragment) {
    auto found = attributes_.find(fragment.charFormatIndex());
    if (found == attributes_.end())
        found = attributes_.insert(fragment.charFormatIndex(),
                                   charAttributes(fragment.charFormat(), document_));
    return *found;
}

// The same for every run of a format, and a long document has a few formats in thousands of
// runs: made once per format.
const Writer::RunFormat& Writer::runFormatOf(const QTextFragment& fragment) {
    auto found = runFormats_.constFind(fragment.charFormatIndex());
    if (found != runFormats_.constEnd())
        return *found;
    const CharAttributes& attributes = attributesOf(fragment);
    QByteArray opening;
    appendNumber(opening, "{\\f", fontIndex(attributes.name));
    appendNumber(opening, "\\fs", std::lround(attributes.size * 2));
    if (const int color = colorIndex(attributes.color))
        appendNumber(opening, "\\cf", color);
    if (const int background = colorIndex(attributes.backColor))
        appendNumber(opening, "\\highlight", background);
    if (attributes.style & FontStyle::Bold)
        opening.append("\\b");
    if (attributes.style & FontStyle::Italic)
        opening.append("\\i");
    if (attributes.style & FontStyle::Underline)
        opening.append("\\ul");
    if (attributes.style & FontStyle::StrikeOut)
        opening.append("\\strike");
    opening.append(' ');
    const Escaping escaping =
        attributes.name == symbolFontName ? Escaping::UnicodeOnly : Escaping::CodePage;
    return *runFormats_.insert(fragment.charFormatIndex(), {opening, escaping});
}

void Writer::writeRun(QByteArray& out, const QTextFragment& fragment, QStringView text) {
    const RunFormat& format = runFormatOf(fragment);
    out.append(format.opening);
    appendEscaped(out, text, format.escaping);
    out.append('}');
}

} // namespace

QByteArray write(const QTextDocument& document, int from, int to) {
    const int end = document.characterCount() - 1;
    if (to < 0 || to > end)
        to = end;
    from = std::clamp(from, 0, to);
    return Writer(document, from, to).run();
}

} // namespace tavelorn::rtf
