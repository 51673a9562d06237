#pragma once

#include <QStringList>

namespace tavelorn {

class ChangeRecord;
class RichDocument;
struct PairList;

/// Cuts out, for each row (opening tag = closing tag value), the first passage between the
/// tags, tags included, with every identical copy of it. The body becomes plain text; each
/// line keeps its paragraph's look. A row whose passage the body lacks changes nothing.
/// `record`, when given, notes every passage cut out.
void Supprimer_Texte_Balise_AVEC(RichDocument& body, const PairList& tags,
                                 ChangeRecord* record = nullptr);

/// The four line deletions. Each rebuilds the body as plain text from the lines it keeps:
/// trimmed for the first three, as they were for the last; each keeps its paragraph's look.
void Supprimer_Lignes_EXACTES(RichDocument& body, const QStringList& entries);
void Supprimer_Lignes_DEBUT(RichDocument& body, const QStringList& entries);
void Supprimer_Lignes_FIN(RichDocument& body, const QStringList& entries);
void Supprimer_Lignes_CONTIENT(RichDocument& body, const QStringList& entries);

/// The entries of the four line deletions.
struct LineDeletionRules {
    QStringList exact;
    QStringList starts;
    QStringList ends;
    QStringList contains;
};

/// The four line deletions one after the other, with the same result, rebuilding the body
/// once rather than once for each. `record`, when given, notes every line deleted.
void deleteRuleLines(RichDocument& body, const LineDeletionRules& rules,
                     ChangeRecord* record = nullptr);

/// Replaces, row after row, every occurrence of the row's key (any case) by the value of
/// the first row with that key. `record`, when given, notes every occurrence replaced.
void Remplacer_Texte_LISTE(RichDocument& body, const PairList& replacements,
                           ChangeRecord* record = nullptr);

} // namespace tavelorn
