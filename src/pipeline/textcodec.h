#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavelorn {

/// How a text file is stored.
enum class TextEncoding { Windows1252, Utf8, Utf8WithBom, Utf16LE, Utf16BE };

struct DecodedText {
    QString text;
    TextEncoding encoding;
};

/// Decodes a text file as the practice's programs leave them: by its byte-order mark when it
/// has one, else as UTF-8 when the bytes are valid UTF-8 or nearly so (a few stray bytes, each
/// read as U+FFFD, among many valid sequences), else as Windows-1252.
DecodedText decodeText(QByteArrayView bytes);

/// Encodes text in `encoding`, with its byte-order mark; nothing when the encoding cannot
/// hold every character.
std::optional<QByteArray> encodeText(QStringView text, TextEncoding encoding);

/// Encodes text in `preferred` when that holds every character, else in UTF-8 with a
/// byte-order mark, so that no character is ever lost.
QByteArray encodeTextLosslessly(QStringView text, TextEncoding preferred);

/// The Windows-1252 byte of a character, or nothing when the code page lacks it.
std::optional<char> windows1252Byte(QChar character);

} // namespace tavelorn
