#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavelorn {

class RichDocument;
struct PairList;

/// The title that the rules find for a body, or nothing when no rule matches. Expression
/// rows (EXPRESSION=TITLE, first match wins) are tried first; then every title line that
/// stands, trimmed, as a whole line of the body, the last one matching winning.
std::optional<QString> titleByRules(RichDocument& body, const PairList& expressionRules,
                                    const QStringList& lineRules);

/// Adds a title to a list unless it is already there (compared with a to z upper-cased);
/// an empty title is never added. Returns whether it was added.
bool addTitle(QStringList& titles, const QString& title);

} // namespace tavelorn
