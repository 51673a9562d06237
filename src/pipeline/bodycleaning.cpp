#include "bodycleaning.h"

#include "documentutils.h"
#include "richdocument.h"
#include "rulelists.h"
#include "textutils.h"

#include <functional>

namespace tavelorn {

namespace {

enum class Kept { Trimmed, AsItWas };

// Keeps the lines that no entry matches. `matches` gets the line as compared and an entry
// as compared (both trimmed, or both as they are).
void deleteLines(RichDocument& body, const QStringList& entries, Kept kept,
                 const std::function<bool(const QString&, const QString&)>& matches) {
    QStringList comparedEntries;
    for (const QString& entry : entries)
        comparedEntries << (kept == Kept::Trimmed ? TrimSpaces(entry) : entry);
    QStringList keptLines;
    auto lines = body.Lines();
    const int count = lines.Count();
    for (int i = 0; i < count; ++i) {
        const QString line = kept == Kept::Trimmed ? TrimSpaces(lines[i]) : lines[i];
        const bool deleted =
            std::any_of(comparedEntries.cbegin(), comparedEntries.cend(),
                        [&](const QString& entry) { return matches(line, entry); });
        if (!deleted)
            keptLines << line;
    }
    lines.Assign(keptLines);
}

} // namespace

void Supprimer_Texte_Balise_AVEC(RichDocument& body, const PairList& tags) {
    for (const PairRow& row : tags.rows) {
        QString text = body.Text();
        const QString passage = TextBetween(text, row.key(), tags.value(row.key()), true);
        if (!passage.isEmpty())
            text.remove(passage, Qt::CaseSensitive);
        body.SetText(text);
    }
}

void Supprimer_Lignes_EXACTES(RichDocument& body, const QStringList& entries) {
    deleteLines(body, entries, Kept::Trimmed,
                [](const QString& line, const QString& entry) { return line == entry; });
}

void Supprimer_Lignes_DEBUT(RichDocument& body, const QStringList& entries) {
    deleteLines(body, entries, Kept::Trimmed, [](const QString& line, const QString& entry) {
        return !entry.isEmpty() && line.startsWith(entry, Qt::CaseSensitive);
    });
}

void Supprimer_Lignes_FIN(RichDocument& body, const QStringList& entries) {
    deleteLines(body, entries, Kept::Trimmed, [](const QString& line, const QString& entry) {
        return !entry.isEmpty() && line.endsWith(entry, Qt::CaseInsensitive);
    });
}

void Supprimer_Lignes_CONTIENT(RichDocument& body, const QStringList& entries) {
    deleteLines(body, entries, Kept::AsItWas, [](const QString& line, const QString& entry) {
        return !entry.isEmpty() && line.contains(entry, Qt::CaseSensitive);
    });
}

void Remplacer_Texte_LISTE(RichDocument& body, const PairList& replacements) {
    for (const PairRow& row : replacements.rows) {
        if (!row.key().isEmpty())
            ReplaceAll(body, row.key(), replacements.value(row.key()));
    }
}

} // namespace tavelorn
