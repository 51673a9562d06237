#include "rtfcopy.h"

#include "../documentbuilder.h"
#include "../textutils.h"
#include "codepages.h"
#include "listruns.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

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

struct Run {
    QString text;
    const CharAttributes* attributes; ///< resolved once per format of the source
};

enum class LineEnd { Break, None };

// Lines with no attributes of their own and one look for all their text are written as one
// text in which Qt starts a line at each '\n': line by line, the builder would give each its
// attributes and start the next, which takes most of a copy's time. The lines' attributes are
// given first, to the line the text goes into, and the lines made from it inherit them. An empty
// line takes the look of the text before it, as a line started after that text would.
class PlainLines {
public:
    explicit PlainLines(DocumentBuilder& builder)
        : builder_(builder) {}

    /// Keeps a line of at most one run; false when it cannot join the lines kept (another
    /// look, or an empty line with no text before it).
    bool take(const std::vector<Run>& runs) {
        if (runs.empty()) {
            if (!look_)
                return false;
            text_ += u'\n';
            return true;
        }
        const Run& run = runs.front();
        if (look_ && !(*run.attributes == *look_))
            return false;
        if (look_)
            text_ += u'\n';
        else
            builder_.endLastParagraph({});
        text_ += run.text;
        look_ = run.attributes;
        return true;
    }

    /// Writes the lines kept, the last one ending as `end` says.
    void write(LineEnd end) {
        if (!look_)
            return;
        builder_.insertText(text_, *look_);
        if (end == LineEnd::Break)
            builder_.endParagraph({});
        else
            builder_.endLastParagraph({});
        text_.clear();
        look_ = nullptr;
    }

private:
    DocumentBuilder& builder_;
    QString text_;
    const CharAttributes* look_ = nullptr; ///< of the lines kept; none kept without it
};

} // namespace

void copyAsRtfCarries(const QTextDocument& source, DocumentBuilder& builder, bool breakAfterLast) {
    ListRuns lists;
    std::unordered_map<int, CharAttributes> attributesOfFormat; // resolving one takes a font
    PlainLines plainLines(builder);
    const QTextBlock last = source.lastBlock();
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        std::vector<Run> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const int format = it.fragment().charFormatIndex();
            auto found = attributesOfFormat.find(format);
            if (found == attributesOfFormat.end())
                found =
                    attributesOfFormat.emplace(format, carried(it.fragment().charFormat(), source))
                        .first;
            QString text = carriedText(it.fragment().text(), found->second);
            if (!text.isEmpty())
                runs.push_back({std::move(text), &found->second});
        }
        ParagraphAttributes attributes = carried(block, lists);
        // An empty line after the last paragraph mark is no paragraph of the RTF.
        if (block == last && runs.empty() && block.blockNumber() > 0)
            attributes = {};
        const LineEnd end = block == last && !breakAfterLast ? LineEnd::None : LineEnd::Break;
        bool plain = attributes == ParagraphAttributes{} && runs.size() <= 1;
        if (plain && !plainLines.take(runs)) {
            plainLines.write(LineEnd::Break);
            plain = plainLines.take(runs);
        }
        if (plain) {
            if (block == last)
                plainLines.write(end);
            continue;
        }
        plainLines.write(LineEnd::Break);
        for (const Run& run : runs)
            builder.insertText(run.text, *run.attributes);
        if (end == LineEnd::Break)
            builder.endParagraph(attributes);
        else
            builder.endLastParagraph(attributes);
    }
}

} // namespace tavelorn::rtf
