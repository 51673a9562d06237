#pragma once

#include "pipeline/changerecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace tavelorn {

/// Where the rule of a change is stored: its list ("MEMO_LIGNE_SUPPR_CONTIENT"), its pattern
/// ("Edit_REGEX_TITRE") or, for the final step, its switch ("chk_…").
QString ruleSource(const BodyChange& change);

/// The text on one line, its line breaks shown as "⏎".
QString onOneLine(QString text);

/// The kind of a change in words: "ligne supprimée (contient)", "remplacement", …
QString kindCaption(ChangeKind kind);

/// The rule as the user knows it: `MEMO_LIGNE_SUPPR_CONTIENT « normal »`.
QString ruleCaption(const BodyChange& change);

/// One change on one line: where it stands in the result received, its kind, its rule and
/// its text ("ligne 12 : ligne supprimée (contient) : MEMO_LIGNE_SUPPR_CONTIENT « normal » :
/// Frottis anormal").
QString explanationOf(const BodyChange& change);

/// The same as one JSON object on one line, for programs.
QByteArray jsonOf(const BodyChange& change);

/// A rule that acted, with its changes (indexes in the record), in the order it first acted.
struct RuleActivity {
    std::vector<std::size_t> changes;
};

/// The rules that acted, each once, in the order they first acted.
std::vector<RuleActivity> activityByRule(const std::vector<BodyChange>& changes);

/// A rule and what it did: "MEMO_LIGNE_SUPPR_CONTIENT « normal » : 2 lignes".
QString activitySummary(const std::vector<BodyChange>& changes, const RuleActivity& activity);

/// What the rules took out or replaced, counted for the status bar: "3 lignes supprimées,
/// 2 remplacements, 1 passage coupé", or "Aucune suppression ni remplacement".
QString changeCounts(const std::vector<BodyChange>& changes);

enum class ExplanationFormat { Text, JsonLines };

/// The whole record in UTF-8: one change a line (then, as text, what each rule did), or one
/// JSON object a line.
QByteArray explanationOf(const std::vector<BodyChange>& changes, ExplanationFormat format);

} // namespace tavelorn
