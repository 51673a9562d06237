#include "listmerge.h"

#include <QHash>

namespace tavelorn {

LineList mergedList(const std::optional<LineList>& disk, const LineList& loaded,
                    const LineList& current) {
    if (!disk || disk->lines == loaded.lines)
        return current;
    // How many more times each entry was loaded than it is now: above zero it was removed,
    // below zero added.
    QHash<QString, qsizetype> surplus;
    for (const QString& entry : loaded.lines)
        ++surplus[entry];
    for (const QString& entry : current.lines)
        --surplus[entry];
    LineList merged{{}, disk->encoding};
    for (const QString& entry : disk->lines) {
        const auto removed = surplus.find(entry);
        if (removed != surplus.end() && *removed > 0)
            --*removed;
        else
            merged.lines << entry;
    }
    for (const QString& entry : current.lines) {
        const auto added = surplus.find(entry);
        if (*added < 0) {
            ++*added;
            merged.lines << entry;
        }
    }
    return merged;
}

} // namespace tavelorn
