#include "lists.h"

#include "filewriting.h"
#include "pipeline/usererror.h"

#include <QDir>
#include <QFile>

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

std::optional<LineList> readListFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const DecodedText decoded = decodeText(file.readAll());
    LineList list{{}, decoded.encoding};
    const QString& text = decoded.text;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        list.lines << text.sliced(start, end - start);
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return list;
}

void writeListFile(const QString& path, const LineList& list) {
    QString text;
    for (const QString& line : list.lines)
        text += line + QStringLiteral("\r\n");
    if (const std::optional<QString> reason =
            writeFileAtomically(path, encodeTextLosslessly(text, list.encoding)))
        throw UserError(QStringLiteral("Impossible de créer le fichier \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), *reason));
}

} // namespace tavelorn
