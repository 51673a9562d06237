#include "regexstyling.h"

#include "changerecord.h"
#include "linestyles.h"
#include "regexpattern.h"
#include "richdocument.h"
#include "textsearch.h"
#include "textutils.h"
#include "usererror.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <set>
#include <vector>

namespace tavelorn {

namespace {

enum class RuleKind { Text, WrappedText, Words, Values, Patho };
enum class WithoutPattern { Skip, Message, Error, ErrorWhenLines };

struct RuleDefinition {
    RegexRule rule;
    const char* name;
    RuleKind kind;
    WithoutPattern withoutPattern;
};

// In the order of the rules, the order in which they run.
constexpr RuleDefinition ruleDefinitions[] = {
    {RegexRule::Title, "TITRE", RuleKind::WrappedText, WithoutPattern::Skip},
    {RegexRule::Subtitle, "SOUSTITRE", RuleKind::WrappedText, WithoutPattern::Error},
    {RegexRule::Bold, "GRAS", RuleKind::Words, WithoutPattern::Skip},
    {RegexRule::Value, "VALEUR", RuleKind::Values, WithoutPattern::ErrorWhenLines},
    {RegexRule::Label, "LABEL", RuleKind::Text, WithoutPattern::Error},
    {RegexRule::Pathological, "PATHO", RuleKind::Patho, WithoutPattern::Message},
    {RegexRule::Positive, "POSITIF", RuleKind::Words, WithoutPattern::Skip},
    {RegexRule::Negative, "NEGATIF", RuleKind::Words, WithoutPattern::Skip},
    {RegexRule::Normal, "NORMAL", RuleKind::Words, WithoutPattern::Skip},
    {RegexRule::Name, "NOM", RuleKind::Text, WithoutPattern::Error},
    {RegexRule::Place, "LIEU", RuleKind::Text, WithoutPattern::Error},
};

constexpr bool inTheOrderOfTheRules() {
    for (std::size_t i = 0; i < std::size(ruleDefinitions); ++i) {
        if (static_cast<std::size_t>(ruleDefinitions[i].rule) != i)
            return false;
    }
    return true;
}
static_assert(inTheOrderOfTheRules() &&
              std::size(ruleDefinitions) == static_cast<std::size_t>(RegexRule::Place) + 1);

const QString patternRequired =
    QStringLiteral("Une expression régulière spécifiée dans RegEx est requise");
const QString noPathoRule =
    QStringLiteral("Vous n'avez pas définit de règle pour PANEL_REGEX_PATHO");

// The line breaks that wraps put into a text, counted at the positions of the text as it was
// before: a break at `gap` lies before the character that was at `gap`.
class InsertedBreaks {
public:
    explicit InsertedBreaks(qsizetype length)
        : counts_(static_cast<std::size_t>(length) + 2, 0) {}

    void add(qsizetype gap) {
        gaps_.insert(gap);
        for (auto i = static_cast<std::size_t>(gap) + 1; i < counts_.size(); i += i & (~i + 1))
            ++counts_[i];
    }

    /// How many breaks lie before the character that was at `position`.
    int before(qsizetype position) const {
        int count = 0;
        for (auto i = static_cast<std::size_t>(position) + 1; i > 0; i -= i & (~i + 1))
            count += counts_[i];
        return count;
    }

    /// Whether a break now splits the text that was at [start, start + length).
    bool split(qsizetype start, qsizetype length) const {
        const auto after = gaps_.upper_bound(start);
        return after != gaps_.end() && *after < start + length;
    }

private:
    std::vector<int> counts_; ///< a Fenwick tree: sums of breaks over ranges of gaps
    std::set<qsizetype> gaps_;
};

// The line of each position of a text with one separator per break.
class LinesOfText {
public:
    explicit LinesOfText(const QString& text) {
        starts_.push_back(0);
        for (qsizetype at = text.indexOf(QChar::ParagraphSeparator); at >= 0;
             at = text.indexOf(QChar::ParagraphSeparator, at + 1))
            starts_.push_back(at + 1);
    }

    int lineAt(qsizetype position) const {
        return static_cast<int>(std::upper_bound(starts_.cbegin(), starts_.cend(), position) -
                                starts_.cbegin() - 1);
    }

private:
    std::vector<qsizetype> starts_;
};

bool holdsLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar::ParagraphSeparator);
}

// Styles each match's first occurrence as the text then is and wraps it in line breaks. A
// wrap of a text without breaks only adds one before and one after it, so the occurrence is
// the first one of the text as it was that no break has split since: it is found there, where
// positions stay put, instead of searching the changed text from its start after every wrap.
// The matches are wrapped in their order, as each wrap may style what an earlier one did.
void wrapEachMatch(RichDocument& body, const QStringList& matches, const StyleRecord& style,
                   const RuleNote& note) {
    const QString document = body.FoldedText(); // as it was before the wraps
    const LinesOfText linesBefore(note.record ? document : QString());
    std::vector<int> brokenLines; // where each break went, in the lines as they were
    // Where the search for each text goes on: an occurrence, once split, stays split.
    QHash<QString, qsizetype> next = firstOccurrences(document, matches);
    InsertedBreaks breaks(document.size());
    for (const QString& match : matches) {
        const auto found = next.find(searchKey(match));
        if (found == next.end())
            continue;
        const QString& needle = found.key();
        qsizetype position = found.value();
        while (position >= 0 && breaks.split(position, needle.size()))
            position = document.indexOf(needle, position + 1);
        found.value() = position;
        if (position < 0)
            continue;
        body.SetSelStart(static_cast<int>(position) + breaks.before(position));
        body.SetSelLength(static_cast<int>(needle.size()));
        if (note.record) {
            BodyChange change = note.change;
            change.text = body.SelText();
            note.record->add(std::move(change), linesBefore.lineAt(position));
            brokenLines.push_back(linesBefore.lineAt(position));
            brokenLines.push_back(linesBefore.lineAt(position + needle.size()));
        }
        Appliquer_Style(body, style);
        body.SetSelText(QStringLiteral("\r\n") + body.SelText() + QStringLiteral("\r\n"));
        breaks.add(position);
        breaks.add(position + needle.size());
    }
    if (note.record) {
        std::sort(brokenLines.begin(), brokenLines.end());
        note.record->origins().breakLines(brokenLines);
    }
}

enum class LineMatch { WholeWord, Anywhere };

// Per line: the first match, reduced by `reduce`, looked for in that line only.
void styleEachLine(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                   const std::function<QString(const QString&)>& reduce, LineMatch match,
                   bool bullet, const RuleNote& note) {
    // These rules change formats only, so the lines read at the start stay where they are.
    const QString text = body.RawText();
    const FindOptions options =
        match == LineMatch::WholeWord ? FindOptions(FindOption::WholeWord) : FindOptions();
    ForEachRawLine(text, [&](int lineNumber, QStringView line) {
        const QString found = reduce(pattern.firstMatch(line));
        if (found.isEmpty())
            return;
        const auto start = static_cast<int>(line.constData() - text.constData());
        const int position = body.FindText(found, start, static_cast<int>(line.size()), options);
        if (position < 0)
            return;
        body.SetSelStart(position);
        body.SetSelLength(static_cast<int>(found.size()));
        if (note.record) {
            BodyChange change = note.change;
            change.text = body.SelText();
            note.record->add(std::move(change), lineNumber);
        }
        Appliquer_Style(body, style);
        if (bullet)
            body.Paragraph().SetNumbering(Numbering::Bullet);
    });
}

void runRule(RichDocument& body, const RuleDefinition& rule, const RegexPattern& pattern,
             const StyleRecord& style, bool pathoBullet, const RuleNote& note) {
    switch (rule.kind) {
    case RuleKind::Text:
        DoRegEx_Texte(body, pattern, style, false, note);
        break;
    case RuleKind::WrappedText:
        DoRegEx_Texte(body, pattern, style, true, note);
        break;
    case RuleKind::Words:
        DoRegEx_Lignes(body, pattern, style, note);
        break;
    case RuleKind::Values:
        DoRegEx_Valeurs(body, pattern, style, note);
        break;
    case RuleKind::Patho:
        DoRegEx_Patho(body, pattern, style, pathoBullet, note);
        break;
    }
}

} // namespace

QString regexRuleName(RegexRule rule) {
    return QLatin1String(ruleDefinitions[static_cast<std::size_t>(rule)].name);
}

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
                    const std::function<RegexRuleSettings(RegexRule rule)>& settingsOf,
                    bool pathoBullet, ChangeRecord* record) {
    QStringList messages;
    for (const RuleDefinition& rule : ruleDefinitions) {
        const QString name = QLatin1String(rule.name);
        const RegexRuleSettings settings = settingsOf(rule.rule);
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
        const RuleNote note{record,
                            {ChangeKind::PatternStyled, rule.rule, settings.pattern, {}, {}, 0}};
        runRule(body, rule, RegexPattern(settings.pattern, name), settings.style, pathoBullet,
                note);
    }
    return messages;
}

void DoRegEx_Texte(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                   bool wrap, const RuleNote& note) {
    const QStringList matches = pattern.allMatches(body.Text());
    if (wrap && std::none_of(matches.cbegin(), matches.cend(), &holdsLineBreak)) {
        wrapEachMatch(body, matches, style, note);
        return;
    }
    if (wrap) {
        // A match over several lines may meet the breaks of others: each match is looked for
        // afresh in the changed text.
        for (const QString& match : matches) {
            const int position = body.FindText(match, 0, body.TextLength());
            if (position < 0)
                continue;
            body.SetSelStart(position);
            body.SetSelLength(LengthInDocument(match));
            if (note.record)
                noteSelection(body, *note.record, note.change);
            Appliquer_Style(body, style);
            wrapSelection(body, note.record);
        }
        return;
    }
    // Styling leaves the text as it is: every first occurrence is found in one pass.
    const QHash<QString, qsizetype> first = firstOccurrences(body.FoldedText(), matches);
    for (const QString& match : matches) {
        const qsizetype position = first.value(searchKey(match), -1);
        if (position < 0)
            continue;
        body.SetSelStart(static_cast<int>(position));
        body.SetSelLength(LengthInDocument(match));
        if (note.record)
            noteSelection(body, *note.record, note.change);
        Appliquer_Style(body, style);
    }
}

void DoRegEx_Lignes(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                    const RuleNote& note) {
    styleEachLine(body, pattern, style, &TrimSpaces, LineMatch::WholeWord, false, note);
}

void DoRegEx_Valeurs(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                     const RuleNote& note) {
    styleEachLine(body, pattern, style, &Garder_Chiffres, LineMatch::Anywhere, false, note);
}

void DoRegEx_Patho(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                   bool bullet, const RuleNote& note) {
    styleEachLine(body, pattern, style, &TrimSpaces, LineMatch::WholeWord, bullet, note);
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
