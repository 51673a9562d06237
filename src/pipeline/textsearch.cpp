#include "textsearch.h"

#include "richdocument.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <vector>

namespace tavelorn {

namespace {

constexpr quint64 base = 1'000'003;
constexpr int slotBits = 16;

quint64 hashOf(QStringView text) {
    quint64 hash = 0;
    for (const QChar c : text)
        hash = hash * base + c.unicode();
    return hash;
}

// The texts of one length: a rolling hash of the window of that length at each position, and
// a bit per slot of hash values, small enough to stay in the cache, that turns away most
// positions before the table is consulted.
struct LengthGroup {
    qsizetype length = 0;
    quint64 power = 1; ///< base^(length - 1), to take the leaving character out
    quint64 hash = 0;  ///< of the window at the current position
    std::unique_ptr<std::bitset<std::size_t(1) << slotBits>> slots =
        std::make_unique<std::bitset<std::size_t(1) << slotBits>>();
    QHash<quint64, QList<qsizetype>> texts; ///< indexes of the texts, by hash

    static std::size_t slotOf(quint64 hash) {
        return static_cast<std::size_t>(hash >> (64 - slotBits)); // the best-mixed bits
    }
};

} // namespace

void findEach(QStringView document, const QStringList& texts,
              const std::function<bool(qsizetype position, qsizetype text)>& found) {
    std::vector<LengthGroup> groups;
    QHash<QString, qsizetype> firstIndex; // a text given twice is found once, as its first
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& text = texts[i];
        if (text.isEmpty() || text.size() > document.size() || firstIndex.contains(text))
            continue;
        firstIndex.insert(text, i);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const LengthGroup& g) { return g.length == text.size(); });
        if (group == groups.end()) {
            group = groups.insert(groups.end(), LengthGroup{});
            group->length = text.size();
            for (qsizetype k = 1; k < text.size(); ++k)
                group->power *= base;
        }
        const quint64 hash = hashOf(text);
        group->texts[hash] << i;
        group->slots->set(LengthGroup::slotOf(hash));
    }
    // The shortest first: at the end of the text, the windows that no longer fit are the last.
    std::sort(groups.begin(), groups.end(),
              [](const LengthGroup& a, const LengthGroup& b) { return a.length < b.length; });
    for (LengthGroup& group : groups)
        group.hash = hashOf(document.first(group.length));
    // One pass for every length at once: the hashes of the lengths do not wait on each other.
    const QChar* const characters = document.data();
    for (qsizetype position = 0; position < document.size(); ++position) {
        for (LengthGroup& group : groups) {
            const qsizetype end = position + group.length;
            if (end > document.size())
                break;
            if (position > 0)
                group.hash =
                    (group.hash - characters[position - 1].unicode() * group.power) * base +
                    characters[end - 1].unicode();
            if (!group.slots->test(LengthGroup::slotOf(group.hash)))
                continue;
            const auto candidates = group.texts.constFind(group.hash);
            if (candidates == group.texts.constEnd())
                continue;
            const QStringView window = document.sliced(position, group.length);
            for (const qsizetype text : *candidates) {
                if (window == texts[text] && !found(position, text))
                    return;
            }
        }
    }
}

QString searchKey(const QString& text) {
    return RichDocument::foldedForSearch(
        QString(text).replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator)));
}

QHash<QString, qsizetype> firstOccurrences(const QString& document, const QStringList& texts) {
    QStringList keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys << searchKey(text);
    keys.removeDuplicates();
    QHash<QString, qsizetype> first;
    const qsizetype wanted = keys.size() - (keys.contains(QString()) ? 1 : 0);
    findEach(document, keys, [&](qsizetype position, qsizetype key) {
        if (!first.contains(keys[key])) // positions come in their order
            first.insert(keys[key], position);
        return first.size() < wanted;
    });
    return first;
}

} // namespace tavelorn
