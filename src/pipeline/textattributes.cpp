/*
 * Converts between the model's character and paragraph attributes and Qt's text formats. Character
 * attributes become a QFont or a QTextCharFormat, and a format is read back by resolving it
 * against the document's default font. Paragraph attributes are read from a block's format and its
 * list. They are applied in two steps: setListMembership first moves the block into, out of or
 * between lists, and then the alignment and left margin are written only where they differ. The
 * list start and the count of earlier parts live in user properties of the list format, and
 * listItemNumber adds both to the item's place in its list.
 */
#include "textattributes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <cmath>
#include <limits>

namespace tavelorn {

namespace {

// Indents are points in the model and pixels at 96 dpi in the layout.
constexpr double pixelsPerPoint = 96.0 / 72.0;

// Qt 6.4 has no list start of its own.
constexpr int listStartProperty = QTextFormat::UserProperty + 1;

// Qt marks every item of a list for layout again whenever one joins or leaves it, so building
// a list takes time with the square of its length. Long lists are therefore kept in parts of
// at most this many items, each part counting on from the items of the parts before it.
constexpr int maxListPart = 500;
// Set on a list part to the number of items in the parts before it; listItemNumber adds it to the
// start.
constexpr int itemsBeforeProperty = QTextFormat::UserProperty + 2;

// sameList compares the style, the suffix and the start set here, so these decide when a block
// joins a neighbouring list. A bullet list gets no start property, so its start reads as 0 on both
// sides.
QTextListFormat listFormat(const ParagraphAttributes& attributes) {
    QTextListFormat format;
    format.setIndent(0); // the block's own left margin carries the indent
    if (attributes.numbering == Numbering::Bullet) {
        format.setStyle(QTextListFormat::ListDisc);
        return format;
    }
    format.setStyle(QTextListFormat::ListDecimal);
    format.setProperty(listStartProperty, attributes.numberingStart);
    switch (attributes.numberingStyle) {
    case NumberingStyle::Plain:
        format.setNumberSuffix(QString());
        break;
    case NumberingStyle::Period:
        format.setNumberSuffix(QStringLiteral("."));
        break;
    case NumberingStyle::Parenthesis:
        format.setNumberSuffix(QStringLiteral(")"));
        break;
    }
    return format;
}

bool sameList(const QTextListFormat& a, const QTextListFormat& b) {
    // itemsBeforeProperty is not compared, so a block after a full part still matches that part's
    // format and goes on counting.
    return a.style() == b.style() && a.numberSuffix() == b.numberSuffix() &&
           a.intProperty(listStartProperty) == b.intProperty(listStartProperty);
}

Qt::Alignment toQt(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        // AlignAbsolute keeps the side fixed whatever the text direction, and fromQt still reads
        // the value as Right through its AlignRight bit.
        return Qt::AlignRight | Qt::AlignAbsolute;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Justify:
        return Qt::AlignJustify;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

Alignment fromQt(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return Alignment::Center;
    if (alignment & Qt::AlignJustify)
        return Alignment::Justify;
    if (alignment & Qt::AlignRight)
        return Alignment::Right;
    // Every other value, a leading alignment among them, reads as Left.
    return Alignment::Left;
}

void setListMembership(QTextDocument& document, const QTextBlock& block,
                       const ParagraphAttributes& attributes) {
    QTextList* current = block.textList();
    // A line that drops its numbering leaves its list; no new list is made for it.
    if (attributes.numbering == Numbering::None) {
        if (current)
            current->remove(block);
        return;
    }
    const QTextListFormat wanted = listFormat(attributes);
    // Already in a list of the same look: the block keeps its place and its number.
    if (current && sameList(current->format(), wanted))
        return;
    if (current)
        current->remove(block);
    QTextListFormat format = wanted;
    // Only the block just before is checked, so a plain line between two numbered ones makes the
    // second one start a new list that counts from its own start.
    QTextList* previous = block.previous().textList();
    if (previous && sameList(previous->format(), wanted)) {
        // A full part is not extended. After parts of 500 and 500 items, the third part gets
        // itemsBefore 500 + 500 = 1000, so its first item shows start + 1000.
        if (previous->count() < maxListPart) {
            previous->add(block);
            return;
        }
        format.setProperty(itemsBeforeProperty,
                           previous->format().intProperty(itemsBeforeProperty) + previous->count());
    }
    // createList makes a new list with this block as its first item.
    QTextCursor cursor(&document);
    cursor.setPosition(block.position());
    cursor.createList(format);
}

} // namespace

QFont toFont(const CharAttributes& attributes) {
    QFont font(attributes.name);
    font.setPointSizeF(attributes.size);
    font.setBold(attributes.style.testFlag(FontStyle::Bold));
    font.setItalic(attributes.style.testFlag(FontStyle::Italic));
    font.setUnderline(attributes.style.testFlag(FontStyle::Underline));
    font.setStrikeOut(attributes.style.testFlag(FontStyle::StrikeOut));
    return font;
}

QTextCharFormat toCharFormat(const CharAttributes& attributes) {
    QTextCharFormat format;
    // An empty name sets no family, so the document's font shows through.
    if (!attributes.name.isEmpty())
        format.setFontFamilies({attributes.name});
    format.setFontPointSize(attributes.size);
    // An invalid colour sets no brush; charAttributes then finds no brush and reads the colour
    // back as invalid.
    if (attributes.color.isValid())
        format.setForeground(attributes.color);
    if (attributes.backColor.isValid())
        format.setBackground(attributes.backColor);
    format.setFontWeight(attributes.style & FontStyle::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(attributes.style.testFlag(FontStyle::Italic));
    format.setFontUnderline(attributes.style.testFlag(FontStyle::Underline));
    format.setFontStrikeOut(attributes.style.testFlag(FontStyle::StrikeOut));
    return format;
}

CharAttributes charAttributes(const QTextCharFormat& format, const QTextDocument& document) {
    // resolve fills whatever the format leaves unset from the document's font, so the name and
    // size come from that font where the format has none.
    const QFont font = format.font().resolve(document.defaultFont());
    CharAttributes attributes;
    attributes.name = font.family();
    attributes.size = font.pointSizeF();
    // A colour is read only when the format sets a brush, so an unset colour stays invalid.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        attributes.color = format.foreground().color();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        attributes.backColor = format.background().color();
    // Any weight from DemiBold up counts as bold, while toCharFormat writes only Bold or Normal.
    attributes.style.setFlag(FontStyle::Bold, font.weight() >= QFont::DemiBold);
    attributes.style.setFlag(FontStyle::Italic, font.italic());
    attributes.style.setFlag(FontStyle::Underline, font.underline());
    attributes.style.setFlag(FontStyle::StrikeOut, font.strikeOut());
    return attributes;
}

int listItemNumber(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list)
        return 0;
    const QTextListFormat format = list->format();
    // A list with no start property counts from 1. The count of earlier parts reads as 0 when it
    // is unset, and itemNumber counts from 0. With start 3, itemsBefore 500 and itemNumber 2, the
    // line shows 505.
    const int start =
        format.hasProperty(listStartProperty) ? format.intProperty(listStartProperty) : 1;
    // A start set by hand may be as high as an int goes.
    const qint64 number =
        qint64(start) + format.intProperty(itemsBeforeProperty) + list->itemNumber(block);
    // The sum is taken in 64 bits and capped, so a start of INT_MAX with items before it shows
    // INT_MAX instead of wrapping around.
    return static_cast<int>(std::min<qint64>(number, std::numeric_limits<int>::max()));
}

ParagraphAttributes paragraphAttributes(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    ParagraphAttributes attributes;
    attributes.alignment = fromQt(format.alignment());
    // Pixels go back to points with rounding: a 30-pixel margin is 22.5 points and is stored as
    // 23.
    attributes.leftIndent = static_cast<int>(std::lround(format.leftMargin() / pixelsPerPoint));
    if (const QTextList* list = block.textList()) {
        const QTextListFormat listFormat = list->format();
        switch (listFormat.style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
            attributes.numbering = Numbering::Bullet;
            break;
        // Any other list style, such as letters or roman numerals, reads as Arabic numbering.
        default:
            attributes.numbering = Numbering::Arabic;
            attributes.numberingStart = listFormat.hasProperty(listStartProperty)
                                            ? listFormat.intProperty(listStartProperty)
                                            : 1;
            const QString suffix = listFormat.numberSuffix();
            attributes.numberingStyle = suffix == QLatin1String(".")   ? NumberingStyle::Period
                                        : suffix == QLatin1String(")") ? NumberingStyle::Parenthesis
                                                                       : NumberingStyle::Plain;
        }
    }
    return attributes;
}

QTextBlockFormat withParagraphAttributes(QTextBlockFormat format,
                                         const ParagraphAttributes& attributes) {
    format.setAlignment(toQt(attributes.alignment));
    format.setLeftMargin(attributes.leftIndent * pixelsPerPoint);
    // The indent is zeroed so that only the left margin moves the text, which matches the zero
    // indent of the list format.
    format.setIndent(0);
    return format;
}

void applyParagraphAttributes(QTextDocument& document, const QTextBlock& block,
                              const ParagraphAttributes& attributes) {
    setListMembership(document, block, attributes);
    // Read the format only now: the list change above rewrote it.
    const QTextBlockFormat current = block.blockFormat();
    const QTextBlockFormat wanted = withParagraphAttributes(current, attributes);
    if (wanted == current)
        return; // most lines of a copy: an edit of the document costs more than the comparison
    QTextCursor cursor(&document);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(wanted);
}

} // namespace tavelorn
