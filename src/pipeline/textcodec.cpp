#include "textcodec.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tavelorn {

namespace {

// Unicode → Windows-1252 byte for the characters above ASCII; built from the decoder so the
// two directions agree, the five undefined bytes (read as U+0081…) included.
const QHash<char16_t, char>& windows1252Table() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char c = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&c, 1));
            if (decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter)
                t.insert(decoded[0].unicode(), c);
        }
        return t;
    }();
    return table;
}

std::optional<QByteArray> encodeWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const std::optional<char> byte = windows1252Byte(c);
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

// A UTF-8 text in which a program writing Windows-1252 left a few bytes (a line added by
// another editor): read as Windows-1252, every character of it would turn into two or three.
// Its valid multi-byte sequences outnumber the stray bytes many times over, which a
// Windows-1252 text never does by chance: there an accented letter is rarely followed by the
// symbols that would make it a UTF-8 sequence. Reading is then lossy only for the stray bytes,
// each of which becomes U+FFFD, as text editors show them.
bool isUtf8WithStrayBytes(QStringView decoded, QByteArrayView bytes) {
    constexpr qsizetype sequencesPerStrayByte = 8;
    const qsizetype replacementsInFile = bytes.count("\xEF\xBF\xBD");
    qsizetype replacements = 0;
    qsizetype nonAscii = 0;
    for (const QChar c : decoded) {
        // A character beyond the first plane counts once, by its first half.
        if (c.unicode() >= 0x80 && !c.isLowSurrogate())
            ++nonAscii;
        if (c == QChar::ReplacementCharacter)
            ++replacements;
    }
    const qsizetype strayBytes = replacements - replacementsInFile;
    const qsizetype sequences = nonAscii - strayBytes;
    return strayBytes * sequencesPerStrayByte <= sequences;
}

} // namespace

std::optional<char> windows1252Byte(QChar character) {
    if (character.unicode() < 0x80)
        return static_cast<char>(character.unicode());
    const auto& table = windows1252Table();
    const auto it = table.constFind(character.unicode());
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

DecodedText decodeText(QByteArrayView bytes) {
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        // Drops the mark; stateless, so that a sequence cut at the end reads as U+FFFD
        // instead of vanishing.
        QStringDecoder decoder(*bom, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        switch (*bom) {
        case QStringConverter::Utf16LE:
            return {text, TextEncoding::Utf16LE};
        case QStringConverter::Utf16BE:
            return {text, TextEncoding::Utf16BE};
        default:
            return {text, TextEncoding::Utf8WithBom};
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        return {text, ascii ? TextEncoding::Windows1252 : TextEncoding::Utf8};
    }
    if (isUtf8WithStrayBytes(text, bytes))
        return {text, TextEncoding::Utf8};
    QStringDecoder windows1252("windows-1252", QStringConverter::Flag::Stateless);
    return {windows1252.decode(bytes), TextEncoding::Windows1252};
}

std::optional<QByteArray> encodeText(QStringView text, TextEncoding encoding) {
    const auto withMark = [text](QStringConverter::Encoding unicode) {
        QStringEncoder encoder(unicode, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    switch (encoding) {
    case TextEncoding::Windows1252:
        return encodeWindows1252(text);
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8WithBom:
        return withMark(QStringConverter::Utf8);
    case TextEncoding::Utf16LE:
        return withMark(QStringConverter::Utf16LE);
    case TextEncoding::Utf16BE:
        return withMark(QStringConverter::Utf16BE);
    }
    return std::nullopt;
}

QByteArray encodeTextLosslessly(QStringView text, TextEncoding preferred) {
    if (std::optional<QByteArray> bytes = encodeText(text, preferred))
        return *bytes;
    return *encodeText(text, TextEncoding::Utf8WithBom);
}

} // namespace tavelorn
