#pragma once

#include "catalogue.h"

#include <QString>
#include <optional>
#include <variant>

namespace tavelorn {

struct BodyChange;
class Workspace;

/// A rule that is a row of a line list or a pair list, as stored there.
struct RuleRow {
    std::variant<LineListId, PairListId> list;
    QString row;

    bool operator==(const RuleRow&) const = default;
};

/// The list row behind the rule of `change`; nothing for a pattern rule or for the final
/// step's tidying, which are switches and patterns rather than rows.
std::optional<RuleRow> ruleRowOf(const BodyChange& change);

/// Takes the rule out of its list in `workspace`: every row equal to it, since a copy left
/// behind would go on acting. Returns how many rows went.
int removeRuleRow(Workspace& workspace, const RuleRow& rule);

/// Takes out the last row equal to the rule, if any: the one added at the end of its list,
/// though the list may have been sorted since.
void removeLastRuleRow(Workspace& workspace, const RuleRow& rule);

/// The rule as the user knows it: `MEMO_LIGNE_SUPPR_CONTIENT « normal »`.
QString captionOf(const RuleRow& rule);

} // namespace tavelorn
