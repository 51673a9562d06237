#pragma once

class QWidget;

namespace tavelorn {

class Clock;
class Workspace;

/// "Ordonner": sorts the rule list or the field list that `focus` edits (or lies in) as the
/// user's language sorts; false when the focus is in no list.
bool sortFocusedList(QWidget* focus, Workspace& workspace, const Clock& clock);

} // namespace tavelorn
