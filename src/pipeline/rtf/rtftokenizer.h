#pragma once

#include <QByteArrayView>

namespace tavelorn::rtf {

/// One lexical unit of RTF.
struct Token {
    enum class Kind { GroupOpen, GroupClose, ControlWord, ControlSymbol, Text, HexByte, End };

    explicit Token(Kind tokenKind = Kind::End)
        : kind(tokenKind) {}

    Kind kind;
    QByteArrayView word; ///< control word without backslash, or the control symbol's character
    bool hasParameter = false;
    int parameter = 0;   ///< saturated to the int range
    QByteArrayView text; ///< plain text bytes, line ends removed
    unsigned char byte = 0;
};

/// Splits RTF into tokens. Never reads past the end, and every token consumes input, so that
/// any byte sequence ends in a bounded number of steps.
class Tokenizer {
public:
    explicit Tokenizer(QByteArrayView data);

    Token next();
    /// Skips raw bytes (the data of `\binN`), at most to the end.
    void skipBytes(qint64 count);
    bool atEnd() const { return position_ >= data_.size(); }

private:
    Token controlWord();
    Token controlSymbol();
    Token text();

    QByteArrayView data_;
    qsizetype position_ = 0;
};

} // namespace tavelorn::rtf
