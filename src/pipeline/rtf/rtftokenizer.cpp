/*
 * Splits RTF bytes into tokens on demand. Each call to next reads from one shared position and
 * returns a group brace, control word, control symbol, hex-escaped byte, run of plain text, or End
 * once the data is used up. Line breaks and NUL bytes between tokens are skipped. skipBytes lets
 * the caller move past raw data, never beyond the end.
 */
#include "rtftokenizer.h"

#include <algorithm>
#include <limits>

namespace tavelorn::rtf {

namespace {

constexpr qsizetype maxWordLength = 32;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a byte that is not a hex digit, so the caller can reject the escape.
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Tokenizer::Tokenizer(QByteArrayView data)
    : data_(data) {}

Token Tokenizer::next() {
    while (position_ < data_.size()) {
        const char c = data_[position_];
        if (c == '{') {
            ++position_;
            return Token(Token::Kind::GroupOpen);
        }
        if (c == '}') {
            ++position_;
            return Token(Token::Kind::GroupClose);
        }
        if (c == '\\') {
            ++position_;
            // A backslash as the very last byte ends the stream with End rather than yielding a
            // token.
            if (position_ >= data_.size())
                break;
            return isLetter(data_[position_]) ? controlWord() : controlSymbol();
        }
        if (c == '\r' || c == '\n' || c == '\0') {
            ++position_;
            continue;
        }
        return text();
    }
    return Token(Token::Kind::End);
}

// Counts of zero or less are ignored, and the move is clamped to what is left: 10 with 4 bytes
// remaining moves by 4.
void Tokenizer::skipBytes(qint64 count) {
    if (count > 0)
        position_ += std::min<qint64>(count, data_.size() - position_);
}

Token Tokenizer::controlWord() {
    Token token(Token::Kind::ControlWord);
    const qsizetype start = position_;
    while (position_ < data_.size() && isLetter(data_[position_]))
        ++position_;
    // An overlong word is kept cut: no keyword is that long, so it is simply unknown.
    token.word = data_.sliced(start, std::min(position_ - start, maxWordLength));

    bool negative = false;
    // A minus counts only when a digit follows it; otherwise the '-' stays in the input for the
    // next token.
    if (position_ + 1 < data_.size() && data_[position_] == '-' && isDigit(data_[position_ + 1])) {
        negative = true;
        ++position_;
    }
    qint64 value = 0;
    while (position_ < data_.size() && isDigit(data_[position_])) {
        token.hasParameter = true;
        // Capping at INT_MAX + 1 stops overflow on long digit runs while letting "-2147483648"
        // negate to exactly INT_MIN; a positive capped value is then clamped to INT_MAX.
        value = std::min<qint64>(value * 10 + (data_[position_] - '0'),
                                 qint64(std::numeric_limits<int>::max()) + 1);
        ++position_;
    }
    if (negative)
        value = -value;
    token.parameter = static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    if (position_ < data_.size() && data_[position_] == ' ')
        ++position_; // the delimiting space belongs to the control word
    return token;
}

Token Tokenizer::controlSymbol() {
    const char symbol = data_[position_++];
    if (symbol == '\'') {
        // Two bytes must follow the quote, so "\'e9" gives byte 233. On failure only the quote is
        // consumed, and the following bytes are read again as ordinary input.
        if (position_ + 2 <= data_.size()) {
            const int high = hexValue(data_[position_]);
            const int low = hexValue(data_[position_ + 1]);
            if (high >= 0 && low >= 0) {
                position_ += 2;
                Token token(Token::Kind::HexByte);
                token.byte = static_cast<unsigned char>(high * 16 + low);
                return token;
            }
        }
        return Token(Token::Kind::Text); // a broken escape is dropped
    }
    Token token(Token::Kind::ControlSymbol);
    // The symbol is the byte just consumed, so "\~" gives "~".
    token.word = data_.sliced(position_ - 1, 1);
    return token;
}

Token Tokenizer::text() {
    const qsizetype start = position_;
    while (position_ < data_.size()) {
        const char c = data_[position_];
        // Stops on every byte that next handles itself, so a text run never holds braces,
        // backslashes, line breaks or NULs.
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0')
            break;
        ++position_;
    }
    Token token(Token::Kind::Text);
    token.text = data_.sliced(start, position_ - start);
    return token;
}

} // namespace tavelorn::rtf
