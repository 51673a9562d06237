#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tavelorn {

/// A text as searches without case compare it: each CR LF as the document's line separator,
/// every character case-folded.
QString searchKey(const QString& text);

/// The first position of each of `texts`, by its search key, in a document's folded text
/// (`RichDocument::FoldedText`); a text that does not occur has no entry.
QHash<QString, qsizetype> firstOccurrences(const QString& foldedText, const QStringList& texts);

} // namespace tavelorn
