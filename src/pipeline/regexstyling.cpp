#include "regexstyling.h"

#include "regexpattern.h"
#include "richdocument.h"
#include "textutils.h"
#include "usererror.h"

#include <QHash>
#include <QSet>

namespace tavelorn {

namespace {

enum class RuleKind { Text, WrappedText, Words, Values, Patho };
enum class WithoutPattern { Skip, Message, Error, ErrorWhenLines };

struct RuleDefinition {
    const char* name;
    RuleKind kind;
    WithoutPattern withoutPattern;
};

constexpr RuleDefinition ruleDefinitions[] = {
    {"TITRE", RuleKind::WrappedText, WithoutPattern::Skip},
    {"SOUSTITRE", RuleKind::WrappedText, WithoutPattern::Error},
    {"GRAS", RuleKind::Words, WithoutPattern::Skip},
    {"VALEUR", RuleKind::Values, WithoutPattern::ErrorWhenLines},
    {"LABEL", RuleKind::Text, WithoutPattern::Error},
    {"PATHO", RuleKind::Patho, WithoutPattern::Message},
    {"POSITIF", RuleKind::Words, WithoutPattern::Skip},
    {"NEGATIF", RuleKind::Words, WithoutPattern::Skip},
    {"NORMAL", RuleKind::Words, WithoutPattern::Skip},
    {"NOM", RuleKind::Text, WithoutPattern::Error},
    {"LIEU", RuleKind::Text, WithoutPattern::Error},
};

const QString patternRequired =
    QStringLiteral("Une expression régulière spécifiée dans RegEx est requise");
const QString noPathoRule =
    QStringLiteral("Vous n'avez pas définit de règle pour PANEL_REGEX_PATHO");

// A text as the search without case sees it: line breaks as the document's separator, every
// character case-folded.
QString foldedForSearch(const QString& text) {
    return RichDocument::foldedForSearch(
        QString(text).replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator)));
}

// The first position, ignoring case, of each of the texts in the body (absent when it does
// not occur). One rolling-hash pass over the body per length of text, where looking for each
// text from the start would take time with the number of texts times the body's length.
QHash<QString, qsizetype> firstOccurrences(RichDocument& body, const QStringList& texts) {
    QHash<qsizetype, QSet<QString>> byLength;
    for (const QString& text : texts) {
        const QString folded = foldedForSearch(text);
        if (!folded.isEmpty())
            byLength[folded.size()].insert(folded);
    }
    const QString document = RichDocument::foldedForSearch(body.RawText());
    QHash<QString, qsizetype> first;
    constexpr quint64 base = 1'000'003;
    const auto hashOf = [](QStringView text) {
        quint64 hash = 0;
        for (const QChar c : text)
            hash = hash * base + c.unicode();
        return hash;
    };
    for (auto it = byLength.cbegin(); it != byLength.cend(); ++it) {
        const qsizetype length = it.key();
        if (length > document.size())
            continue;
        QHash<quint64, QList<QString>> wanted;
        for (const QString& text : it.value())
            wanted[hashOf(text)] << text;
        quint64 power = 1; // base^(length - 1), to take the leaving character out
        for (qsizetype i = 1; i < length; ++i)
            power *= base;
        quint64 hash = hashOf(QStringView(document).first(length));
        qsizetype remaining = it.value().size();
        for (qsizetype start = 0;; ++start) {
            if (const auto candidates = wanted.constFind(hash); candidates != wanted.constEnd()) {
                const QStringView window = QStringView(document).sliced(start, length);
                for (const QString& text : *candidates) {
                    if (window == text && !first.contains(text)) {
                        first.insert(text, start);
                        --remaining;
                    }
                }
            }
            if (remaining == 0 || start + length >= document.size())
                break;
            hash = (hash - document[start].unicode() * power) * base +
                   document[start + length].unicode();
        }
    }
    return first;
}

enum class LineMatch { WholeWord, Anywhere };

// Per line: the first match, reduced by `reduce`, looked for in that line only.
void styleEachLine(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                   const std::function<QString(const QString&)>& reduce, LineMatch match,
                   bool bullet) {
    // These rules change formats only, so the lines read at the start stay where they are.
    const QStringList lines = body.Lines().All();
    const FindOptions options =
        match == LineMatch::WholeWord ? FindOptions(FindOption::WholeWord) : FindOptions();
    int lineStart = 0;
    for (const QString& line : lines) {
        const int start = std::exchange(lineStart, lineStart + static_cast<int>(line.size()) + 1);
        const QString found = reduce(pattern.firstMatch(line));
        if (found.isEmpty())
            continue;
        const int position = body.FindText(found, start, static_cast<int>(line.size()), options);
        if (position < 0)
            continue;
        body.SetSelStart(position);
        body.SetSelLength(static_cast<int>(found.size()));
        Appliquer_Style(body, style);
        if (bullet)
            body.Paragraph().SetNumbering(Numbering::Bullet);
    }
}

void runRule(RichDocument& body, const RuleDefinition& rule, const RegexPattern& pattern,
             const StyleRecord& style, bool pathoBullet) {
    switch (rule.kind) {
    case RuleKind::Text:
        DoRegEx_Texte(body, pattern, style, false);
        break;
    case RuleKind::WrappedText:
        DoRegEx_Texte(body, pattern, style, true);
        break;
    case RuleKind::Words:
        DoRegEx_Lignes(body, pattern, style);
        break;
    case RuleKind::Values:
        DoRegEx_Valeurs(body, pattern, style);
        break;
    case RuleKind::Patho:
        DoRegEx_Patho(body, pattern, style, pathoBullet);
        break;
    }
}

} // namespace

const QStringList& regexRuleNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const RuleDefinition& rule : ruleDefinitions)
            list << QLatin1String(rule.name);
        return list;
    }();
    return names;
}

QStringList DoRegEx(RichDocument& body,
                    const std::function<RegexRuleSettings(const QString& rule)>& settingsOf,
                    bool pathoBullet) {
    QStringList messages;
    for (const RuleDefinition& rule : ruleDefinitions) {
        const QString name = QLatin1String(rule.name);
        const RegexRuleSettings settings = settingsOf(name);
        if (!settings.enabled)
            continue;
        if (settings.pattern.isEmpty()) {
            switch (rule.withoutPattern) {
            case WithoutPattern::Skip:
                continue;
            case WithoutPattern::Message:
                messages << noPathoRule;
                continue;
            case WithoutPattern::ErrorWhenLines:
                if (body.Lines().Count() == 0)
                    continue;
                [[fallthrough]];
            case WithoutPattern::Error:
                throw UserError(patternRequired);
            }
        }
        runRule(body, rule, RegexPattern(settings.pattern, name), settings.style, pathoBullet);
    }
    return messages;
}

void DoRegEx_Texte(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                   bool wrap) {
    const QStringList matches = pattern.allMatches(body.Text());
    if (wrap) {
        // Each wrap changes the text, so each match is looked for afresh.
        for (const QString& match : matches) {
            const int position = body.FindText(match, 0, body.TextLength());
            if (position < 0)
                continue;
            body.SetSelStart(position);
            body.SetSelLength(LengthInDocument(match));
            Appliquer_Style(body, style);
            body.SetSelText(QStringLiteral("\r\n") + body.SelText() + QStringLiteral("\r\n"));
        }
        return;
    }
    // Styling leaves the text as it is: every first occurrence is found in one pass.
    const QHash<QString, qsizetype> first = firstOccurrences(body, matches);
    for (const QString& match : matches) {
        const qsizetype position = first.value(foldedForSearch(match), -1);
        if (position < 0)
            continue;
        body.SetSelStart(static_cast<int>(position));
        body.SetSelLength(LengthInDocument(match));
        Appliquer_Style(body, style);
    }
}

void DoRegEx_Lignes(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style) {
    styleEachLine(body, pattern, style, &TrimSpaces, LineMatch::WholeWord, false);
}

void DoRegEx_Valeurs(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style) {
    styleEachLine(body, pattern, style, &Garder_Chiffres, LineMatch::Anywhere, false);
}

void DoRegEx_Patho(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                   bool bullet) {
    styleEachLine(body, pattern, style, &TrimSpaces, LineMatch::WholeWord, bullet);
}

QString Garder_Chiffres(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (c == u' ' || c == u'+' || c == u',' || c == u'-' || c == u'.' ||
            (c >= u'0' && c <= u'9'))
            kept += c;
    }
    return TrimSpaces(kept);
}

} // namespace tavelorn
