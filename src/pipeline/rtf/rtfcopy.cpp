#include "rtfcopy.h"

#include "../documentbuilder.h"
#include "../textutils.h"
#include "codepages.h"
#include "listruns.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace tavelorn::rtf {

namespace {

// Bounds of what the reader takes: sizes in half points, indents in points.
constexpr long smallestHalfPoints = 2;
constexpr long largestHalfPoints = 3276;
constexpr int largestIndent = 1584;

QColor opaque(const QColor& color) {
    return color.isValid() ? QColor(color.red(), color.green(), color.blue()) : QColor();
}

CharAttributes carried(const QTextCharFormat& format, const QTextDocument& document) {
    CharAttributes attributes = charAttributes(format, document);
    attributes.size = static_cast<double>(std::clamp(std::lround(attributes.size * 2),
                                                     smallestHalfPoints, largestHalfPoints)) /
                      2;
    attributes.color = opaque(attributes.color);
    attributes.backColor = opaque(attributes.backColor);
    return attributes;
}

// Control characters do not come back; the Symbol font's private characters come back as
// the Unicode characters they draw.
QString carriedText(const QString& text, const CharAttributes& attributes) {
    QString result = WithoutControlCharacters(text);
    if (attributes.name == symbolFontName) {
        for (QChar& c : result) {
            if (c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF)
                c = QChar(symbolToUnicode(c.unicode()));
        }
    }
    return result;
}

// A numbered line starts at the number of the first line of its list as written.
ParagraphAttributes carried(const QTextBlock& block, ListRuns& lists) {
    const ParagraphAttributes written = paragraphAttributes(block);
    ParagraphAttributes attributes;
    attributes.alignment = written.alignment;
    attributes.leftIndent = std::clamp(written.leftIndent, 0, largestIndent);
    attributes.numbering = written.numbering;
    if (written.numbering == Numbering::None)
        return attributes;
    const int list = lists.add(block, written);
    if (written.numbering == Numbering::Arabic) {
        attributes.numberingStyle = written.numberingStyle;
        attributes.numberingStart = lists.runs().at(list - 1).start;
    }
    return attributes;
}

} // namespace

void copyAsRtfCarries(const QTextDocument& source, DocumentBuilder& builder, bool breakAfterLast) {
    ListRuns lists;
    QHash<int, CharAttributes> attributesOfFormat; // resolving a format takes a font each time
    const QTextBlock last = source.lastBlock();
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        bool hasText = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            auto attributes = attributesOfFormat.find(it.fragment().charFormatIndex());
            if (attributes == attributesOfFormat.end())
                attributes = attributesOfFormat.insert(it.fragment().charFormatIndex(),
                                                       carried(it.fragment().charFormat(), source));
            const QString text = carriedText(it.fragment().text(), *attributes);
            hasText = hasText || !text.isEmpty();
            builder.insertText(text, *attributes);
        }
        ParagraphAttributes attributes = carried(block, lists);
        // An empty line after the last paragraph mark is no paragraph of the RTF.
        if (block == last && !hasText && block.blockNumber() > 0)
            attributes = {};
        if (block == last && !breakAfterLast)
            builder.endLastParagraph(attributes);
        else
            builder.endParagraph(attributes);
    }
}

} // namespace tavelorn::rtf
