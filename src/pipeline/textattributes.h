#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>
#include <QTextCharFormat>

class QTextBlock;
class QTextDocument;

namespace tavelorn {

enum class FontStyle : unsigned { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

/// The attributes a character carries. An invalid colour means the automatic text colour
/// (for `color`) or no highlight (for `backColor`); an empty name means the document's font.
struct CharAttributes {
    QString name;
    double size = 12; ///< points; half points survive a read and write of RTF
    QColor color;
    QColor backColor;
    FontStyles style;

    bool operator==(const CharAttributes&) const = default;
};

enum class Alignment { Left, Right, Center, Justify };
enum class Numbering { None, Bullet, Arabic };
/// What surrounds a paragraph number: "1", "1." or "1)".
enum class NumberingStyle { Plain, Period, Parenthesis };

/// The attributes a line (paragraph) carries.
struct ParagraphAttributes {
    Alignment alignment = Alignment::Left;
    Numbering numbering = Numbering::None;
    NumberingStyle numberingStyle = NumberingStyle::Plain;
    int numberingStart = 1;
    int leftIndent = 0; ///< points

    bool operator==(const ParagraphAttributes&) const = default;
};

/// The Qt character format that carries `attributes`.
QTextCharFormat toCharFormat(const CharAttributes& attributes);

/// The font of `attributes`: name, size and styles.
QFont toFont(const CharAttributes& attributes);

/// The attributes of `format`; what the format leaves unset comes from `document`'s font.
CharAttributes charAttributes(const QTextCharFormat& format, const QTextDocument& document);

/// The attributes of `block`, read from its block format and its list.
ParagraphAttributes paragraphAttributes(const QTextBlock& block);

/// The number a numbered line shows: its list's start plus the items before it.
int listItemNumber(const QTextBlock& block);

/// `format` with the alignment and indent of `attributes`, as `applyParagraphAttributes` sets
/// them (the list aside).
QTextBlockFormat withParagraphAttributes(QTextBlockFormat format,
                                         const ParagraphAttributes& attributes);

/// Gives `block` the attributes. A numbered block joins the list of the block before it when
/// that list looks the same, so consecutive items count on.
void applyParagraphAttributes(QTextDocument& document, const QTextBlock& block,
                              const ParagraphAttributes& attributes);

} // namespace tavelorn
