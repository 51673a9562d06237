/*
 * Connects a body change to the list row that produced it. The list is found by matching the
 * change's source name against the names of the line lists and the pair lists. Rows equal to the
 * rule can then be removed from the workspace, either every copy or only the last one. A caption
 * names the rule by its list's stored name and its row.
 */
#include "rulerows.h"

#include "changereport.h"
#include "workspace.h"

#include <algorithm>

namespace tavelorn {

std::optional<RuleRow> ruleRowOf(const BodyChange& change) {
    // A change that has no rule text has no row behind it.
    if (change.rule.isEmpty())
        return std::nullopt;
    // The list is the one the record names as the rule's source.
    const QString source = ruleSource(change);
    for (const LineListEntry& list : lineLists()) {
        if (source == QLatin1String(list.name))
            return RuleRow{list.id, change.rule};
    }
    for (const PairListEntry& list : pairLists()) {
        if (source == QLatin1String(list.name))
            return RuleRow{list.id, change.rule};
    }
    return std::nullopt;
}

namespace {

QString listName(const RuleRow& rule) {
    return std::visit([](auto id) { return storedName(id); }, rule.list);
}

} // namespace

int removeRuleRow(Workspace& workspace, const RuleRow& rule) {
    // Line lists hold rows as plain strings; pair rows are matched by their whole line text.
    if (const auto* id = std::get_if<LineListId>(&rule.list))
        return static_cast<int>(workspace.list(*id).lines.removeAll(rule.row));
    std::vector<PairRow>& rows = workspace.list(std::get<PairListId>(rule.list)).rows;
    return static_cast<int>(
        std::erase_if(rows, [&rule](const PairRow& row) { return row.line() == rule.row; }));
}

void removeLastRuleRow(Workspace& workspace, const RuleRow& rule) {
    if (const auto* id = std::get_if<LineListId>(&rule.list)) {
        QStringList& lines = workspace.list(*id).lines;
        // lastIndexOf finds the copy nearest the end, the one most likely appended last.
        if (const qsizetype found = lines.lastIndexOf(rule.row); found >= 0)
            lines.removeAt(found);
        return;
    }
    std::vector<PairRow>& rows = workspace.list(std::get<PairListId>(rule.list)).rows;
    const auto found = std::find_if(rows.rbegin(), rows.rend(),
                                    [&rule](const PairRow& row) { return row.line() == rule.row; });
    if (found != rows.rend())
        rows.erase(std::next(found).base());
}

QString captionOf(const RuleRow& rule) {
    // For example: the list's stored name, a space, then the row in French quotes.
    return QStringLiteral("%1 « %2 »").arg(listName(rule), rule.row);
}

} // namespace tavelorn
