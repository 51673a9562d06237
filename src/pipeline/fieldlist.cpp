/*
 * Splits the command line's argument into NAME=VALUE entries, and reads or rewrites the stored
 * entries by index or by name. Each entry is split at its first equals sign.
 */
#include "fieldlist.h"

namespace tavelorn {

QStringList FieldList::splitArgument(const QString& argument) {
    QStringList entries;
    qsizetype i = 0;
    const qsizetype size = argument.size();
    while (i < size) {
        QString entry;
        if (argument[i] == u'"') {
            for (++i; i < size; ++i) {
                if (argument[i] != u'"') {
                    entry += argument[i];
                } else if (i + 1 < size && argument[i + 1] == u'"') {
                    entry += u'"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            const qsizetype end = argument.indexOf(u';', i);
            const qsizetype stop = end < 0 ? size : end;
            entry = argument.sliced(i, stop - i);
            i = stop;
        }
        entries << entry;
        // Text between a closing quote and the next ";" is read as an entry of its own.
        if (i < size && argument[i] == u';') {
            ++i;
            // A trailing separator adds an empty last entry, so a;b; gives a, b and an empty
            // entry, while an empty argument gives no entries at all.
            if (i == size)
                entries << QString();
        }
    }
    return entries;
}

QString FieldList::name(int index) const {
    const QString& entry = entries_.at(index);
    const qsizetype equals = entry.indexOf(u'=');
    return equals < 0 ? QString() : entry.first(equals);
}

QString FieldList::value(int index) const {
    const QString& entry = entries_.at(index);
    const qsizetype equals = entry.indexOf(u'=');
    return equals < 0 ? QString() : entry.sliced(equals + 1);
}

void FieldList::setValue(int index, const QString& value) {
    // An entry without an equals sign has an empty name, so it becomes =value.
    entries_[index] = name(index) + u'=' + value;
}

QString FieldList::value(const QString& name) const {
    for (int i = 0; i < count(); ++i) {
        // A repeated name yields its first entry's value.
        if (this->name(i).compare(name, Qt::CaseInsensitive) == 0)
            return value(i);
    }
    return {};
}

} // namespace tavelorn
