#include "bodycleaning.h"

#include "documentutils.h"
#include "richdocument.h"
#include "rulelists.h"
#include "textutils.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <vector>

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
    // Each entry is looked for once in the whole text rather than once in every line.
    const QString& text = body.RawText();
    const QStringList lines = body.Lines().All();
    std::vector<qsizetype> lineStarts;
    lineStarts.reserve(lines.size());
    qsizetype start = 0;
    for (const QString& line : lines) {
        lineStarts.push_back(start);
        start += line.size() + 1;
    }
    std::vector<bool> deleted(lines.size(), false);
    for (const QString& entry : entries) {
        if (entry.isEmpty())
            continue;
        for (qsizetype found = text.indexOf(entry); found >= 0;) {
            const auto line = static_cast<std::size_t>(
                std::upper_bound(lineStarts.cbegin(), lineStarts.cend(), found) -
                lineStarts.cbegin() - 1);
            deleted[line] = true;
            found = line + 1 < lineStarts.size() ? text.indexOf(entry, lineStarts[line + 1]) : -1;
        }
    }
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!deleted[static_cast<std::size_t>(i)])
            kept << lines[i];
    }
    body.Lines().Assign(kept);
}

void Remplacer_Texte_LISTE(RichDocument& body, const PairList& replacements) {
    // The value of a key is the first row's with that key in any case.
    QHash<QString, QString> firstValues;
    for (const PairRow& row : replacements.rows) {
        const QString key = row.key().toCaseFolded();
        if (!firstValues.contains(key))
            firstValues.insert(key, row.value());
    }
    for (const PairRow& row : replacements.rows) {
        if (!row.key().isEmpty())
            ReplaceAll(body, row.key(), firstValues.value(row.key().toCaseFolded()));
    }
}

} // namespace tavelorn
