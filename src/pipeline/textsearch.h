#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace tavelorn {

/// Each position where one of `texts` begins in `document`, with the index of the text (the
/// first of equal texts), to `found`, which returns false to stop: in the order of the ends of
/// what is found, the longer first where they end together. Empty texts are never found. One
/// pass over the document, however many the texts.
void findEach(QStringView document, const QStringList& texts,
              const std::function<bool(qsizetype position, qsizetype text)>& found);

/// A text as searches without case compare it: each CR LF as the document's line separator,
/// every character case-folded.
QString searchKey(const QString& text);

/// The first position of each of `texts`, by its search key, in a document's folded text
/// (`RichDocument::FoldedText`); a text that does not occur has no entry.
QHash<QString, qsizetype> firstOccurrences(const QString& foldedText, const QStringList& texts);

} // namespace tavelorn
