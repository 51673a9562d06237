#include "bodycleaning.h"

#include "changerecord.h"
#include "documentutils.h"
#include "richdocument.h"
#include "rulelists.h"
#include "textattributes.h"
#include "textsearch.h"
#include "textutils.h"

#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavelorn {

namespace {

std::u16string_view unitsOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

const QString lineBreak = QStringLiteral("\r\n");

// Text as QString compares it in any case: each UTF-16 unit as the folded code point it
// stands for, a surrogate pair's at its second unit. Two texts are equal in any case when
// these are.
std::u32string foldedUnits(QStringView text) {
    std::u32string folded;
    folded.reserve(static_cast<std::size_t>(text.size()));
    char16_t before = 0;
    for (const QChar c : text) {
        char32_t point = c.unicode();
        if (c.isLowSurrogate() && QChar::isHighSurrogate(before))
            point = QChar::surrogateToUcs4(before, c.unicode());
        before = c.unicode();
        if (point < 0x80) // most of a result, folded without a look in Unicode's tables
            folded.push_back(point >= u'A' && point <= u'Z' ? point + (u'a' - u'A') : point);
        else
            folded.push_back(QChar::toCaseFolded(point));
    }
    return folded;
}

// Entries found by one hash look-up of a line's piece for each length they have, rather than a
// comparison with each entry.
template <typename Unit> class EntriesByLength {
public:
    /// `entry` is its place in the list; of equal entries, the first added stays.
    void add(std::basic_string_view<Unit> text, qsizetype entry) {
        byLength_[text.size()].try_emplace(text, entry);
    }

    /// The first entry in the list that equals the piece `pieceOf` gives for its length, of
    /// the lengths up to `available`; -1 when none does.
    template <typename PieceOf>
    qsizetype first(std::size_t available, const PieceOf& pieceOf) const {
        qsizetype first = -1;
        for (const auto& [length, entries] : byLength_) {
            if (length > available)
                break;
            const auto found = entries.find(pieceOf(length));
            if (found != entries.end() && (first == -1 || found->second < first))
                first = found->second;
        }
        return first;
    }

private:
    std::map<std::size_t, std::unordered_map<std::basic_string_view<Unit>, qsizetype>> byLength_;
};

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

// The lines left when every `passage` is cut out of `text`, each given as the line it begins
// in: a line joined to the one before by a cut-out line break is part of that one. `cut`
// hears of the line where each occurrence begins.
std::vector<int> linesAfterCut(const QString& text, const QString& passage,
                               const std::function<void(int line)>& cut) {
    std::vector<int> after{0};
    int line = 0;
    const auto countBreaks = [&text](qsizetype from, qsizetype to) {
        int breaks = 0;
        for (qsizetype at = text.indexOf(lineBreak, from); at >= 0 && at + lineBreak.size() <= to;
             at = text.indexOf(lineBreak, at + lineBreak.size()))
            ++breaks;
        return breaks;
    };
    const auto keepBreaks = [&](qsizetype from, qsizetype to) {
        for (int kept = countBreaks(from, to); kept > 0; --kept)
            after.push_back(++line);
    };
    qsizetype position = 0;
    for (qsizetype found = text.indexOf(passage); !passage.isEmpty() && found >= 0;
         found = text.indexOf(passage, position)) {
        keepBreaks(position, found);
        cut(line);
        position = found + passage.size();
        line += countBreaks(found, position);
    }
    keepBreaks(position, text.size());
    return after;
}

// The lines of the body with the look of each, as the deletions keep or drop them. The
// deletions work on this copy and give the body its text once at the end: rebuilding the
// document after each of them would cost a whole document each.
class BodyLines {
public:
    BodyLines(RichDocument& body, ChangeRecord* record)
        : texts_(body.Lines().All())
        , paragraphs_(paragraphsOf(body))
        , record_(record)
        , lines_(static_cast<std::size_t>(texts_.size())) {
        paragraphs_.resize(static_cast<std::size_t>(texts_.size()));
        std::iota(lines_.begin(), lines_.end(), 0);
    }

    void trim() {
        for (QString& text : texts_) {
            QString trimmed = TrimSpaces(text);
            if (trimmed.size() != text.size()) {
                text = std::move(trimmed);
                textsChanged_ = true;
            }
        }
    }

    // Drops the lines that end with an entry in any case, both trimmed: the line is folded
    // once, then looked up as for the beginnings.
    void deleteEnding(const QStringList& entries) {
        std::vector<std::u32string> folded;
        folded.reserve(static_cast<std::size_t>(entries.size())); // the look-ups point into it
        EntriesByLength<char32_t> ends;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            folded.push_back(foldedUnits(TrimSpaces(entries[i])));
            if (!folded.back().empty())
                ends.add(folded.back(), i);
        }
        std::u32string line;
        std::u32string split;
        keepUnless(entries, ChangeKind::EndingLineDeleted, [&](const QString& text) {
            line = foldedUnits(text);
            return ends.first(line.size(), [&](std::size_t length) {
                const std::size_t start = line.size() - length;
                if (start == 0 || !text[start].isLowSurrogate() ||
                    !text[start - 1].isHighSurrogate())
                    return std::u32string_view(line).substr(start);
                // An end that begins inside a surrogate pair is compared as a text of its own.
                split = foldedUnits(QStringView(text).sliced(start));
                return std::u32string_view(split);
            });
        });
    }

    // Drops the lines that begin with an entry, trimmed.
    void deleteStarting(const QStringList& entries) {
        QStringList trimmed;
        for (const QString& entry : entries)
            trimmed << TrimSpaces(entry);
        EntriesByLength<char16_t> starts;
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            if (!trimmed[i].isEmpty())
                starts.add(unitsOf(trimmed[i]), i);
        }
        keepUnless(entries, ChangeKind::StartingLineDeleted, [&](const QString& line) {
            return starts.first(static_cast<std::size_t>(line.size()), [&](std::size_t length) {
                return unitsOf(line).substr(0, length);
            });
        });
    }

    // Drops the lines equal to an entry, both trimmed: one look-up per line.
    void deleteEqual(const QStringList& entries) {
        QHash<QString, qsizetype> comparedEntries;
        for (qsizetype i = entries.size() - 1; i >= 0; --i)
            comparedEntries.insert(TrimSpaces(entries[i]), i); // the first entry stays
        keepUnless(entries, ChangeKind::EqualLineDeleted,
                   [&](const QString& line) { return comparedEntries.value(line, noEntry); });
    }

    // Drops the lines that contain an entry: the line where an occurrence begins. One pass over
    // the whole text finds every entry, rather than one search per entry or per line.
    void deleteContaining(const QStringList& entries, const QString& text) {
        std::vector<qsizetype> lineEnds; // where the next line starts
        lineEnds.reserve(static_cast<std::size_t>(texts_.size()));
        qsizetype end = 0;
        for (const QString& line : texts_)
            lineEnds.push_back(end += line.size() + 1);
        std::vector<qsizetype> deletedBy(lineEnds.size(), noEntry);
        findEach(text, entries, [&](qsizetype position, qsizetype entry) {
            const auto line = static_cast<std::size_t>(
                std::upper_bound(lineEnds.begin(), lineEnds.end(), position) - lineEnds.begin());
            if (deletedBy[line] == noEntry || entry < deletedBy[line])
                deletedBy[line] = entry; // the first entry that the line holds
            return true;
        });
        std::size_t line = 0;
        keepUnless(entries, ChangeKind::ContainingLineDeleted,
                   [&](const QString&) { return deletedBy[line++]; });
    }

    // The text the body has once given these lines, one separator per break.
    QString rawText() const {
        return texts_.isEmpty()
                   ? QString()
                   : texts_.join(QChar::ParagraphSeparator) + QChar::ParagraphSeparator;
    }

    // Rebuilds the body as plain text from the lines, each line with its look. A body that is
    // plain text already, its lines as they were, only loses the deleted ones: building it
    // again would cost as much as reading the result, for the few lines rules delete.
    void giveTo(RichDocument& body) const {
        if (!textsChanged_ && !texts_.isEmpty() && body.isPlainText()) {
            body.Lines().Keep(lines_);
        } else {
            body.Lines().Assign(texts_);
            giveParagraphs(body, paragraphs_);
        }
        if (record_) {
            record_->origins().keep(lines_);
            record_->origins().fit(body.document().blockCount());
        }
    }

private:
    static constexpr qsizetype noEntry = -1;

    // Drops the lines for which `deletedBy` gives the entry that matches, noting each.
    void keepUnless(const QStringList& entries, ChangeKind kind,
                    const std::function<qsizetype(const QString&)>& deletedBy) {
        qsizetype kept = 0;
        for (qsizetype i = 0; i < texts_.size(); ++i) {
            const auto line = static_cast<std::size_t>(i);
            if (const qsizetype entry = deletedBy(texts_[i]); entry != noEntry) {
                if (record_)
                    record_->add({kind, {}, entries[entry], texts_[i], {}, 0}, lines_[line]);
                continue;
            }
            const auto to = static_cast<std::size_t>(kept);
            texts_[kept] = std::move(texts_[i]);
            paragraphs_[to] = paragraphs_[line];
            lines_[to] = lines_[line];
            ++kept;
        }
        texts_.resize(kept);
        paragraphs_.resize(static_cast<std::size_t>(kept));
        lines_.resize(static_cast<std::size_t>(kept));
    }

    QStringList texts_;
    std::vector<ParagraphAttributes> paragraphs_;
    ChangeRecord* record_;
    std::vector<int> lines_; ///< the line of the body each line was
    bool textsChanged_ = false;
};

// The line breaks a text makes in the document: CR LF, a lone CR or LF.
int breakCount(const QString& text) {
    return static_cast<int>(text.count(u'\r') + text.count(u'\n') - text.count(u"\r\n"));
}

// Replaces as `ReplaceAll` does, noting each occurrence and following the line breaks that the
// row takes away or brings.
void replaceRecorded(RichDocument& body, const PairRow& row, const QString& value,
                     ChangeRecord& record) {
    std::vector<int> lines;
    ReplaceAll(body, row.key(), value, [&](int position, int length) {
        const int line = body.lineAt(position);
        lines.push_back(line);
        QString text = body.RawText().sliced(position, length);
        text.replace(QChar::ParagraphSeparator, u'\n');
        record.add({ChangeKind::TextReplaced, {}, row.line(), text, value, 0}, line);
    });
    record.origins().replaceBreaks(lines, breakCount(row.key()), breakCount(value));
    record.origins().fit(body.document().blockCount());
}

} // namespace

void Supprimer_Texte_Balise_AVEC(RichDocument& body, const PairList& tags, ChangeRecord* record) {
    for (const PairRow& row : tags.rows) {
        QString text = body.Text();
        const QString passage = TextBetween(text, row.key(), tags.value(row.key()), true);
        if (passage.isEmpty())
            continue; // rebuilding the whole body for nothing would cost as much as a cut
        const std::vector<int> lines = linesAfterCut(text, passage, [&](int line) {
            if (record)
                record->add({ChangeKind::TaggedTextCut, {}, row.line(), passage, {}, 0}, line);
        });
        const std::vector<ParagraphAttributes> before = paragraphsOf(body);
        std::vector<ParagraphAttributes> paragraphs;
        paragraphs.reserve(lines.size());
        for (const int line : lines)
            paragraphs.push_back(before.at(static_cast<std::size_t>(line)));
        text.remove(passage, Qt::CaseSensitive);
        body.SetText(text);
        giveParagraphs(body, paragraphs);
        if (record) {
            record->origins().keep(lines);
            record->origins().fit(body.document().blockCount());
        }
    }
}

void Supprimer_Lignes_EXACTES(RichDocument& body, const QStringList& entries) {
    BodyLines lines(body, nullptr);
    lines.trim();
    lines.deleteEqual(entries);
    lines.giveTo(body);
}

void Supprimer_Lignes_DEBUT(RichDocument& body, const QStringList& entries) {
    BodyLines lines(body, nullptr);
    lines.trim();
    lines.deleteStarting(entries);
    lines.giveTo(body);
}

void Supprimer_Lignes_FIN(RichDocument& body, const QStringList& entries) {
    BodyLines lines(body, nullptr);
    lines.trim();
    lines.deleteEnding(entries);
    lines.giveTo(body);
}

void Supprimer_Lignes_CONTIENT(RichDocument& body, const QStringList& entries) {
    BodyLines lines(body, nullptr);
    lines.deleteContaining(entries, body.RawText());
    lines.giveTo(body);
}

void deleteRuleLines(RichDocument& body, const LineDeletionRules& rules, ChangeRecord* record) {
    BodyLines lines(body, record);
    lines.trim();
    lines.deleteEqual(rules.exact);
    lines.deleteStarting(rules.starts);
    lines.deleteEnding(rules.ends);
    lines.deleteContaining(rules.contains, lines.rawText());
    lines.giveTo(body);
}

void Remplacer_Texte_LISTE(RichDocument& body, const PairList& replacements, ChangeRecord* record) {
    // The value of a key is the first row's with that key in any case.
    QHash<QString, QString> firstValues;
    for (const PairRow& row : replacements.rows) {
        const QString key = row.key().toCaseFolded();
        if (!firstValues.contains(key))
            firstValues.insert(key, row.value());
    }
    // Most keys occur nowhere: one pass over the text finds the ones that do, rather than a
    // search of the whole text per key. A replacement changes the text, so the keys after it
    // are looked for again.
    std::optional<QHash<QString, qsizetype>> present;
    for (std::size_t i = 0; i < replacements.rows.size(); ++i) {
        const QString& key = replacements.rows[i].key();
        if (key.isEmpty())
            continue;
        if (!present) {
            QStringList keys;
            for (std::size_t next = i; next < replacements.rows.size(); ++next)
                keys << replacements.rows[next].key();
            present = firstOccurrences(body.FoldedText(), keys);
        }
        if (!present->contains(searchKey(key)))
            continue;
        const QString value = firstValues.value(key.toCaseFolded());
        if (record)
            replaceRecorded(body, replacements.rows[i], value, *record);
        else
            ReplaceAll(body, key, value);
        present.reset();
    }
}

} // namespace tavelorn
