#pragma once

#include <QString>
#include <QStringList>

namespace tavelorn {

class RichDocument;
struct LineDeletionRules;

/// The lines of `body` that `rules` would delete, as the composition deletes them, except one
/// that reads `selectedLine`: what a new deletion rule would take besides the line it was
/// captured from. The body is left as it is.
QStringList otherLinesDeleted(const RichDocument& body, const LineDeletionRules& rules,
                              const QString& selectedLine);

/// A question listing those lines, ten at most ("… et N autres" for the rest).
QString otherLinesQuestion(const QStringList& lines);

} // namespace tavelorn
