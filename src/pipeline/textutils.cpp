/*
 * Small stateless text helpers for the pipeline: cutting out a tagged passage, splitting lines and
 * pieces, trimming, dropping control characters, upper-casing ASCII and counting document
 * positions.
 */
#include "textutils.h"

namespace tavelorn {

QString TextBetween(const QString& text, const QString& openingTag, const QString& closingTag,
                    bool withTags) {
    const qsizetype opening = text.indexOf(openingTag);
    if (opening < 0)
        return {};
    const qsizetype innerStart = opening + openingTag.size();
    const qsizetype closing = text.indexOf(closingTag, innerStart);
    if (closing < 0)
        return {};
    QString inner = text.mid(innerStart, closing - innerStart);
    // With CR LF line ends an empty line leaves "\r\n\r\n", whose middle is the LF CR looked for;
    // files with LF-only or CR-only line ends never hold that pair.
    if (inner.contains(QLatin1String("\n\r")))
        inner.clear(); // the passage spans an empty line
    if (withTags && !inner.isEmpty())
        return openingTag + inner + closingTag;
    return inner;
}

std::vector<TextLine> SplitLines(QStringView text) {
    std::vector<TextLine> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next +=
                text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n' ? 2 : 1;
        lines.push_back({text.sliced(start, end - start), text.sliced(end, next - end)});
        start = next;
    }
    return lines;
}

QStringList SplitString(const QString& text, const QString& separator) {
    QStringList pieces = text.split(separator);
    // split always returns at least one piece, and only the last empty one is dropped: "a;;" gives
    // "a" and "".
    if (pieces.last().isEmpty())
        pieces.removeLast(); // also makes an empty text no piece at all
    return pieces;
}

QString TrimSpaces(QStringView text) {
    return TrimmedSpaces(text).toString();
}

QStringView TrimmedSpaces(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    // The test <= space covers space and every control character below it; U+00A0 lies above.
    while (start < end && text[start].unicode() <= u' ')
        ++start;
    while (end > start && text[end - 1].unicode() <= u' ')
        --end;
    return text.sliced(start, end - start);
}

QString WithoutControlCharacters(QString text) {
    text.removeIf(
        [](QChar c) { return c.unicode() < u' ' && c != u'\t' && c != u'\r' && c != u'\n'; });
    return text;
}

QString UpperAsciiLetters(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return text;
}

int LengthInDocument(QStringView text) {
    // Each CR LF pair counts once: "a\r\nb" has 4 characters but takes 3 positions.
    return static_cast<int>(text.size() - text.count(u"\r\n"));
}

QString RepeatChar(int count, QChar character) {
    return count > 0 ? QString(count, character) : QString();
}

} // namespace tavelorn
