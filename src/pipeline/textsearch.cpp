#include "textsearch.h"

#include "richdocument.h"

#include <QSet>
#include <bitset>

namespace tavelorn {

QString searchKey(const QString& text) {
    return RichDocument::foldedForSearch(
        QString(text).replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator)));
}

// One rolling-hash pass over the text per length of the texts looked for, where looking for
// each from the start would take time with their number times the text's length. Most
// positions start none of them: a bit per slot of hash values, small enough to stay in the
// cache, turns them away before the table is consulted.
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
    constexpr int slotBits = 16;
    const auto slotOf = [](quint64 hash) {
        return static_cast<std::size_t>((hash * 0x9E37'79B9'7F4A'7C15ULL) >> (64 - slotBits));
    };
    std::bitset<std::size_t(1) << slotBits> slots;
    const QChar* const characters = document.constData();
    for (auto it = byLength.cbegin(); it != byLength.cend(); ++it) {
        const qsizetype length = it.key();
        if (length > document.size())
            continue;
        QHash<quint64, QList<QString>> wanted;
        slots.reset();
        for (const QString& text : it.value()) {
            const quint64 hash = hashOf(text);
            wanted[hash] << text;
            slots.set(slotOf(hash));
        }
        quint64 power = 1; // base^(length - 1), to take the leaving character out
        for (qsizetype i = 1; i < length; ++i)
            power *= base;
        quint64 hash = hashOf(QStringView(document).first(length));
        qsizetype remaining = it.value().size();
        const qsizetype lastStart = document.size() - length;
        for (qsizetype start = 0;; ++start) {
            if (slots.test(slotOf(hash))) {
                if (const auto candidates = wanted.constFind(hash);
                    candidates != wanted.constEnd()) {
                    const QStringView window = QStringView(document).sliced(start, length);
                    for (const QString& text : *candidates) {
                        if (window == text && !first.contains(text)) {
                            first.insert(text, start);
                            --remaining;
                        }
                    }
                }
            }
            if (remaining == 0 || start >= lastStart)
                break;
            hash = (hash - characters[start].unicode() * power) * base +
                   characters[start + length].unicode();
        }
    }
    return first;
}

} // namespace tavelorn
