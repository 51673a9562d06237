#pragma once

#include "colorvalue.h"

#include <QString>

namespace tavelorn {

class RichDocument;

/// The font part of a style.
struct StyleFont {
    QString name = QStringLiteral("Tahoma");
    int size = 10;
    ColorValue color = 0;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const StyleFont&) const = default;
};

/// A named look for titles, highlighted lines and what the pattern rules find, shown to the
/// user as a caption bar in the look itself.
struct StyleRecord {
    QString caption;
    StyleFont font;
    ColorValue background = colors::defaultColor;
    bool editableByClick = true;
    QString hint;

    bool operator==(const StyleRecord&) const = default;
};

/// Puts the look on the document's selection: the four flags, the text colour (window text
/// and the default colour mean automatic), the size and the background (window and the
/// default colour mean none). The font name is left alone.
void Appliquer_Style(RichDocument& document, const StyleRecord& style);

} // namespace tavelorn
