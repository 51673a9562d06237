#pragma once

#include "textcodec.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace tavelorn {

/// A line list (a memo): one entry per line, and the encoding its file was read in.
struct LineList {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Windows1252;

    bool operator==(const LineList&) const = default;
};

/// One row of a pair list: key=value, split at the first "=".
class PairRow {
public:
    PairRow(QString key, QString value);
    /// A line without "=" is a row with an empty key and value; its text is kept, so that
    /// writing the list back loses nothing of a hand-edited file.
    static PairRow fromLine(const QString& line);

    const QString& key() const { return key_; }
    const QString& value() const { return value_; }
    void setKey(const QString& key);
    void setValue(const QString& value);
    QString line() const;

    bool operator==(const PairRow&) const = default;

private:
    QString key_;
    QString value_;
    std::optional<QString> unsplitLine_;
};

/// A pair list: rows in order, keys may repeat.
struct PairList {
    std::vector<PairRow> rows;
    TextEncoding encoding = TextEncoding::Windows1252;

    static PairList fromLines(const QStringList& lines, TextEncoding encoding = {});
    QStringList lines() const;
    /// The value of the first row whose key equals `key` ignoring case, or empty.
    QString value(const QString& key) const;

    bool operator==(const PairList&) const = default;
};

} // namespace tavelorn
