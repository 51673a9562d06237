/*
 * Parses a SYMBOL field instruction into a character code, an optional font name and an optional
 * size in points. The instruction is first split into blank-separated words, where double quotes
 * join blanks into one word. The second word must be a decimal code, or a hexadecimal one after
 * "0x". Of the words after it, each `\f` or `\s` takes the word that follows it as its value.
 */
#include "symbolfield.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace tavelorn::rtf {

namespace {

// The largest size a word processor offers, in points.
constexpr double maxPoints = 1638;

// The instruction's words; a word in double quotes keeps its blanks.
QStringList instructionWords(const QString& instruction) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (const QChar c : instruction) {
        // A quote only switches quoting and is dropped, but it still starts a word, so `""` alone
        // yields an empty word.
        if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words.append(std::exchange(word, {}));
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// A decimal code, or a hexadecimal one after "0x".
std::optional<char32_t> characterCode(const QString& word) {
    bool ok = false;
    const uint code = word.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                          ? word.mid(2).toUInt(&ok, 16)
                          : word.toUInt(&ok, 10);
    // Zero, a value past the last code point and a surrogate half are all refused, so the code is
    // one whole character; "0x" with nothing after it fails to convert.
    if (!ok || code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return std::nullopt;
    return char32_t(code);
}

} // namespace

std::optional<SymbolField> parseSymbolField(const QString& instruction) {
    const QStringList words = instructionWords(instruction);
    if (words.size() < 2 || words[0].compare(QLatin1String("SYMBOL"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const std::optional<char32_t> code = characterCode(words[1]);
    if (!code)
        return std::nullopt;
    SymbolField field{*code, {}, 0};
    // Stopping at i + 1 leaves a last switch with no word after it unread. A later `\f` or `\s`
    // overrides an earlier one. A size that fails to convert reads as 0, the surrounding size, and
    // 2000 is clamped to 1638.
    for (qsizetype i = 2; i + 1 < words.size(); ++i) {
        if (words[i] == QLatin1String("\\f"))
            field.font = words[++i];
        else if (words[i] == QLatin1String("\\s"))
            field.points = std::clamp(words[++i].toDouble(), 0.0, maxPoints);
    }
    return field;
}

} // namespace tavelorn::rtf
