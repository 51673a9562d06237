/*
 * Turns a style's four font flags, text colour, size and background into character attributes and
 * puts them on the document's selection through SetAllButName.
 */
#include "stylerecord.h"

#include "richdocument.h"

namespace tavelorn {

void Appliquer_Style(RichDocument& document, const StyleRecord& style) {
    CharAttributes look;
    look.style.setFlag(FontStyle::Bold, style.font.bold);
    look.style.setFlag(FontStyle::Italic, style.font.italic);
    look.style.setFlag(FontStyle::Underline, style.font.underline);
    look.style.setFlag(FontStyle::StrikeOut, style.font.strikeOut);
    // An invalid QColor is how CharAttributes marks automatic text and no highlight, so these
    // colour values are not resolved.
    const bool automaticText =
        style.font.color == colors::windowText || style.font.color == colors::defaultColor;
    look.color = automaticText ? QColor() : resolveColor(style.font.color);
    look.size = style.font.size;
    const bool noBackground =
        style.background == colors::window || style.background == colors::defaultColor;
    look.backColor = noBackground ? QColor() : resolveColor(style.background);
    document.SelAttributes().SetAllButName(look);
}

} // namespace tavelorn
