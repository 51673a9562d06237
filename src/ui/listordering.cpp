/*
 * Sorts the list that the focus is in. It walks from the focused widget up through its parents,
 * and the first LineListEditor, PairListEditor or widget named ValueListEditor1 decides. Rule
 * lists are sorted through the app's list-sorting functions and shown again; the field list is
 * sorted by its entries with the clock's comparison.
 */
#include "listordering.h"

#include "app/listsorting.h"
#include "app/workspace.h"
#include "linelisteditor.h"
#include "pairlisteditor.h"
#include "platform/clock.h"

#include <algorithm>

namespace tavelorn {

namespace {

const char* const fieldListName = "ValueListEditor1";

// stable_sort keeps entries that compare equal in their present order.
void sortFields(FieldList& fields, const Clock& clock) {
    QStringList entries = fields.entries();
    std::stable_sort(entries.begin(), entries.end(), [&clock](const QString& a, const QString& b) {
        return clock.compare(a, b) < 0;
    });
    fields.assign(entries);
}

} // namespace

bool sortFocusedList(QWidget* focus, Workspace& workspace, const Clock& clock) {
    // The focus may be in a cell being edited, inside the list.
    for (QWidget* widget = focus; widget; widget = widget->parentWidget()) {
        if (auto* lines = qobject_cast<LineListEditor*>(widget)) {
            // Even with a null list the editor is shown again and the call reports true.
            if (LineList* list = lines->list())
                list->lines = sortedLineEntries(list->lines, clock);
            lines->showList();
            return true;
        }
        if (auto* pairs = qobject_cast<PairListEditor*>(widget)) {
            if (PairList* list = pairs->list())
                sortPairRows(list->rows, clock);
            pairs->showList();
            return true;
        }
        // The field list is recognised by its object name alone.
        if (widget->objectName() == QLatin1String(fieldListName)) {
            sortFields(workspace.fields, clock);
            return true;
        }
    }
    return false;
}

} // namespace tavelorn
