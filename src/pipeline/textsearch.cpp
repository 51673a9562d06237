#include "textsearch.h"

#include "richdocument.h"

#include <QSet>

namespace tavelorn {

QString searchKey(const QString& text) {
    return RichDocument::foldedForSearch(
        QString(text).replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator)));
}

// One rolling-hash pass over the text per length of the texts looked for, where looking for
// each from the start would take time with their number times the text's length.
QHash<QString, qsizetype> firstOccurrences(const QString& document, const QStringList& texts) {
    QHash<qsizetype, QSet<QString>> byLength;
    for (const QString& text : texts) {
        const QString folded = searchKey(text);
        if (!folded.isEmpty())
            byLength[folded.size()].insert(folded);
    }
    QHash<QString, qsizetype> first;
    constexpr quint64 base = 1'000'003;
    const auto hashOf = [](QStringView text) {
        quint64 hash = 0;
        for (const QChar c : text)
            hash = hash * base + c.unicode();
        return hash;
    };
    for (auto it = byLength.cbegin(); it != byLength.cend(); ++it) {
        const qsizetype length = it.key();
        if (length > document.size())
            continue;
        QHash<quint64, QList<QString>> wanted;
        for (const QString& text : it.value())
            wanted[hashOf(text)] << text;
        quint64 power = 1; // base^(length - 1), to take the leaving character out
        for (qsizetype i = 1; i < length; ++i)
            power *= base;
        quint64 hash = hashOf(QStringView(document).first(length));
        qsizetype remaining = it.value().size();
        for (qsizetype start = 0;; ++start) {
            if (const auto candidates = wanted.constFind(hash); candidates != wanted.constEnd()) {
                const QStringView window = QStringView(document).sliced(start, length);
                for (const QString& text : *candidates) {
                    if (window == text && !first.contains(text)) {
                        first.insert(text, start);
                        --remaining;
                    }
                }
            }
            if (remaining == 0 || start + length >= document.size())
                break;
            hash = (hash - document[start].unicode() * power) * base +
                   document[start + length].unicode();
        }
    }
    return first;
}

} // namespace tavelorn
