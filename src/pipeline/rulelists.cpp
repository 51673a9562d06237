/*
 * Splits pair-list lines at their first "=" into key and value rows, and joins them back, so a
 * list read from lines and written again gives the same lines. A line with no "=" keeps its text
 * in unsplitLine_, and line() returns that text until a setter changes the row. From then on the
 * row writes as key=value, which for an untouched empty key is just "=".
 */
#include "rulelists.h"

namespace tavelorn {

PairRow::PairRow(QString key, QString value)
    : key_(std::move(key))
    , value_(std::move(value)) {}

PairRow PairRow::fromLine(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        PairRow row({}, {});
        row.unsplitLine_ = line;
        return row;
    }
    // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c", and line() joins them back
    // to "a=b=c".
    return PairRow(line.first(equals), line.sliced(equals + 1));
}

void PairRow::setKey(const QString& key) {
    key_ = key;
    unsplitLine_.reset();
}

void PairRow::setValue(const QString& value) {
    value_ = value;
    unsplitLine_.reset();
}

QString PairRow::line() const {
    return unsplitLine_ ? *unsplitLine_ : key_ + u'=' + value_;
}

PairList PairList::fromLines(const QStringList& lines, TextEncoding encoding) {
    PairList list;
    list.encoding = encoding;
    list.rows.reserve(lines.size());
    for (const QString& line : lines)
        list.rows.push_back(PairRow::fromLine(line));
    return list;
}

QStringList PairList::lines() const {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(rows.size()));
    for (const PairRow& row : rows)
        lines << row.line();
    return lines;
}

QString PairList::value(const QString& key) const {
    for (const PairRow& row : rows) {
        if (row.key().compare(key, Qt::CaseInsensitive) == 0)
            return row.value();
    }
    return {};
}

} // namespace tavelorn
