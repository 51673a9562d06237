#include "stylerecord.h"

#include "richdocument.h"

namespace tavelorn {

void Appliquer_Style(RichDocument& document, const StyleRecord& style) {
    auto selection = document.SelAttributes();
    selection.SetStyle(FontStyle::Bold, style.font.bold);
    selection.SetStyle(FontStyle::Italic, style.font.italic);
    selection.SetStyle(FontStyle::Underline, style.font.underline);
    selection.SetStyle(FontStyle::StrikeOut, style.font.strikeOut);
    const bool automaticText =
        style.font.color == colors::windowText || style.font.color == colors::defaultColor;
    selection.SetColor(automaticText ? QColor() : resolveColor(style.font.color));
    selection.SetSize(style.font.size);
    const bool noBackground =
        style.background == colors::window || style.background == colors::defaultColor;
    selection.SetBackColor(noBackground ? QColor() : resolveColor(style.background));
}

} // namespace tavelorn
