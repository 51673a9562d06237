#pragma once

#include <QStringList>
#include <vector>

namespace tavelorn {

class Clock;
class PairRow;

/// "Ordonner" of a line list: the entries trimmed and sorted by the user's collation with
/// case, each once; empty entries go, and an entry of spaces becomes one empty entry on top.
QStringList sortedLineEntries(const QStringList& entries, const Clock& clock);

/// "Ordonner" of a pair list: the rows, each as its whole text, sorted by the user's
/// collation ignoring case; repeated rows stay.
void sortPairRows(std::vector<PairRow>& rows, const Clock& clock);

} // namespace tavelorn
