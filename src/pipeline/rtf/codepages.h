#pragma once

#include <QLatin1StringView>
#include <QStringDecoder>

namespace tavelorn::rtf {

/// The code page that a font's `\fcharset` names, or 0 when it names none of its own
/// (the default character set, symbol fonts), so that the document's code page applies.
int codePageOfCharset(int charset);

/// A stateless decoder for a Windows code page (`\ansicpgN`, `\cpgN`). A code page that Qt's
/// converters do not know, or that does not keep ASCII as it is, decodes as Windows-1252.
QStringDecoder decoderFor(int codePage);

/// The Unicode equivalent of a character of the Symbol font (byte 0x20 to 0xFF, or the
/// same in the private-use range U+F020 to U+F0FF where word processors put them).
char16_t symbolToUnicode(char16_t symbolCharacter);

/// The `\fcharset` value that marks a symbol font.
inline constexpr int symbolCharset = 2;

/// The one symbol font whose characters have Unicode equivalents.
inline constexpr QLatin1StringView symbolFontName("Symbol");

} // namespace tavelorn::rtf
