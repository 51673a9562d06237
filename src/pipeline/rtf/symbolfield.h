#pragma once

#include <QString>
#include <optional>

namespace tavelorn::rtf {

/// What a SYMBOL field's instruction asks for: `SYMBOL 74 \f "Wingdings" \s 12`.
struct SymbolField {
    char32_t code = 0;
    QString font;      ///< empty: the font of the text around the field
    double points = 0; ///< 0: the size of the text around the field
};

/// The SYMBOL field that a field instruction describes; nothing for another kind of field or
/// a code that is no character.
std::optional<SymbolField> parseSymbolField(const QString& instruction);

} // namespace tavelorn::rtf
