/*
 * Reads and writes list files as one entry per line, keeping the encoding found on reading so that
 * a later write can use it again.
 */
#include "lists.h"

#include "pipeline/filewriting.h"
#include "pipeline/textutils.h"

#include <QFile>

namespace tavelorn {

std::optional<LineList> readListFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const DecodedText decoded = decodeText(file.readAll());
    LineList list{{}, decoded.encoding};
    for (const TextLine& line : SplitLines(decoded.text))
        list.lines << line.text.toString();
    return list;
}

void writeListFile(const QString& path, const LineList& list) {
    QString text;
    for (const QString& line : list.lines)
        text += line + QStringLiteral("\r\n");
    writeFileOrThrow(path, encodeTextLosslessly(text, list.encoding), NewFileAccess::Everyone,
                     fileCreationError);
}

} // namespace tavelorn
