/*
 * Implements the two "Ordonner" commands. Line-list entries are trimmed, sorted with case and made
 * unique, while pair rows are sorted stably with case ignored.
 */
#include "listsorting.h"

#include "pipeline/rulelists.h"
#include "pipeline/textutils.h"
#include "platform/clock.h"

#include <algorithm>

namespace tavelorn {

QStringList sortedLineEntries(const QStringList& entries, const Clock& clock) {
    QStringList sorted;
    sorted.reserve(entries.size());
    for (const QString& entry : entries) {
        // Emptiness is tested before trimming, so "   " passes, becomes "" and sorts first.
        if (!entry.isEmpty())
            sorted.append(TrimSpaces(entry));
    }
    const auto before = [&clock](const QString& a, const QString& b) {
        return clock.compareWithCase(a, b) < 0;
    };
    std::sort(sorted.begin(), sorted.end(), before);
    // Entries the collation holds equal but that differ are kept, as a set of texts would.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

void sortPairRows(std::vector<PairRow>& rows, const Clock& clock) {
    // A stable sort, so rows the collation holds equal, such as "Abc" and "abc", keep the order
    // they had.
    std::stable_sort(rows.begin(), rows.end(), [&clock](const PairRow& a, const PairRow& b) {
        return clock.compare(a.line(), b.line()) < 0;
    });
}

} // namespace tavelorn
