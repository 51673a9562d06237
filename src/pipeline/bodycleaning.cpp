#include "bodycleaning.h"

#include "documentutils.h"
#include "richdocument.h"
#include "rulelists.h"
#include "textattributes.h"
#include "textutils.h"

#include <QHash>
#include <QTextBlock>
#include <algorithm>
#include <functional>
#include <vector>

namespace tavelorn {

namespace {

enum class Kept { Trimmed, AsItWas };

const QString lineBreak = QStringLiteral("\r\n");

// The look of each line (alignment, numbering, indent), which the user may have given it by
// hand: rebuilding the text as plain text keeps it.
std::vector<ParagraphAttributes> paragraphsOf(const RichDocument& body) {
    std::vector<ParagraphAttributes> paragraphs;
    paragraphs.reserve(static_cast<std::size_t>(body.document().blockCount()));
    for (QTextBlock block = body.document().begin(); block.isValid(); block = block.next())
        paragraphs.push_back(paragraphAttributes(block));
    return paragraphs;
}

void giveParagraphs(RichDocument& body, const std::vector<ParagraphAttributes>& paragraphs) {
    const RichDocument::UpdateGroup changes(body);
    QTextDocument& document = body.document();
    std::size_t line = 0;
    for (QTextBlock block = document.begin(); block.isValid() && line < paragraphs.size();
         block = block.next(), ++line) {
        if (!(paragraphs[line] == ParagraphAttributes()))
            applyParagraphAttributes(document, block, paragraphs[line]);
    }
}

// The lines left when every `passage` is cut out of `text`, each with the look of the line it
// begins in: a line joined to the one before by a cut-out line break is part of that one.
std::vector<ParagraphAttributes>
paragraphsAfterCut(const QString& text, const QString& passage,
                   const std::vector<ParagraphAttributes>& before) {
    std::vector<ParagraphAttributes> after{before.front()};
    std::size_t line = 0;
    const auto countBreaks = [&text](qsizetype from, qsizetype to) {
        std::size_t breaks = 0;
        for (qsizetype at = text.indexOf(lineBreak, from); at >= 0 && at + lineBreak.size() <= to;
             at = text.indexOf(lineBreak, at + lineBreak.size()))
            ++breaks;
        return breaks;
    };
    const auto keepBreaks = [&](qsizetype from, qsizetype to) {
        for (std::size_t kept = countBreaks(from, to); kept > 0; --kept)
            after.push_back(before.at(++line));
    };
    qsizetype position = 0;
    for (qsizetype found = text.indexOf(passage); !passage.isEmpty() && found >= 0;
         found = text.indexOf(passage, position)) {
        keepBreaks(position, found);
        position = found + passage.size();
        line += countBreaks(found, position);
    }
    keepBreaks(position, text.size());
    return after;
}

// Keeps the lines that no entry matches. `matches` gets the line as compared and an entry
// as compared (both trimmed, or both as they are).
void deleteLines(RichDocument& body, const QStringList& entries, Kept kept,
                 const std::function<bool(const QString&, const QString&)>& matches) {
    QStringList comparedEntries;
    for (const QString& entry : entries)
        comparedEntries << (kept == Kept::Trimmed ? TrimSpaces(entry) : entry);
    QStringList keptLines;
    std::vector<ParagraphAttributes> keptParagraphs;
    const std::vector<ParagraphAttributes> paragraphs = paragraphsOf(body);
    auto lines = body.Lines();
    const int count = lines.Count();
    for (int i = 0; i < count; ++i) {
        const QString line = kept == Kept::Trimmed ? TrimSpaces(lines[i]) : lines[i];
        const bool deleted =
            std::any_of(comparedEntries.cbegin(), comparedEntries.cend(),
                        [&](const QString& entry) { return matches(line, entry); });
        if (!deleted) {
            keptLines << line;
            keptParagraphs.push_back(paragraphs[static_cast<std::size_t>(i)]);
        }
    }
    lines.Assign(keptLines);
    giveParagraphs(body, keptParagraphs);
}

} // namespace

void Supprimer_Texte_Balise_AVEC(RichDocument& body, const PairList& tags) {
    for (const PairRow& row : tags.rows) {
        QString text = body.Text();
        const QString passage = TextBetween(text, row.key(), tags.value(row.key()), true);
        const std::vector<ParagraphAttributes> paragraphs =
            paragraphsAfterCut(text, passage, paragraphsOf(body));
        if (!passage.isEmpty())
            text.remove(passage, Qt::CaseSensitive);
        body.SetText(text);
        giveParagraphs(body, paragraphs);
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
    std::vector<ParagraphAttributes> keptParagraphs;
    const std::vector<ParagraphAttributes> paragraphs = paragraphsOf(body);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto line = static_cast<std::size_t>(i);
        if (!deleted[line]) {
            kept << lines[i];
            keptParagraphs.push_back(paragraphs[line]);
        }
    }
    body.Lines().Assign(kept);
    giveParagraphs(body, keptParagraphs);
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
