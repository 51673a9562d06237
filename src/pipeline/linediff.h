#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tavelorn {

/// One step of an edit script: a line both texts keep, a line of the old text removed, a line
/// of the new text added.
enum class LineEdit { Keep, Remove, Add };

/// A shortest edit script turning `oldLines` into `newLines`, by Myers' O(ND) algorithm in
/// linear space: time grows with the lines times the differences, memory with the lines. In
/// each change the removals come before the additions, as `diff` prints them.
std::vector<LineEdit> shortestEdit(const QStringList& oldLines, const QStringList& newLines);

/// The differences as `diff -u` prints them: the `---`/`+++` headers with the two labels, then
/// one `@@` hunk per group of changes with `context` unchanged lines around it; empty when the
/// lines are equal. Every line of the result ends with a line feed.
QString unifiedDiff(const QStringList& oldLines, const QStringList& newLines,
                    const QString& oldLabel, const QString& newLabel, int context = 3);

} // namespace tavelorn
