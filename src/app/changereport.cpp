/*
 * Turns the record of body changes into words for the user and into JSON for programs. A table
 * indexed by each kind's value gives every kind its JSON name, its caption and its nouns for one
 * and for several, and a compile-time check keeps it in that order. ruleSource names where a
 * change's rule is stored, and ruleCaption adds the rule's text to that name. The per-change line
 * and JSON object are built from these. activityByRule groups the changes by source and rule, and
 * the whole-record explanation and the per-rule summaries use those groups.
 */
#include "changereport.h"

#include "catalogue.h"
#include "pipeline/regexstyling.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavelorn {

namespace {

// What each kind of change is called, for the user and for programs, and what it counts.
struct KindEntry {
    ChangeKind kind;
    // The value written as "kind" in the JSON output; the caption is what explanations and
    // tooltips show.
    const char* jsonName;
    const char16_t* caption;
    const char16_t* one;     ///< what one change of the kind acts on
    const char16_t* several; ///< … and several
};

// In the order of the kinds.
constexpr KindEntry kindTable[] = {
    {ChangeKind::TaggedTextCut, "tagged-text-cut", u"passage coupé entre balises", u"passage coupé",
     u"passages coupés"},
    {ChangeKind::EqualLineDeleted, "line-deleted-equal", u"ligne supprimée (égale)", u"ligne",
     u"lignes"},
    {ChangeKind::StartingLineDeleted, "line-deleted-start", u"ligne supprimée (commence par)",
     u"ligne", u"lignes"},
    {ChangeKind::EndingLineDeleted, "line-deleted-end", u"ligne supprimée (finit par)", u"ligne",
     u"lignes"},
    {ChangeKind::ContainingLineDeleted, "line-deleted-contains", u"ligne supprimée (contient)",
     u"ligne", u"lignes"},
    {ChangeKind::TextReplaced, "replaced", u"remplacement", u"remplacement", u"remplacements"},
    {ChangeKind::PatternStyled, "pattern-styled", u"mise en forme par expression régulière",
     u"mise en forme", u"mises en forme"},
    {ChangeKind::ParagraphMarked, "paragraph-marked", u"paragraphe", u"paragraphe", u"paragraphes"},
    {ChangeKind::TitleStyled, "title-styled", u"titre", u"titre", u"titres"},
    {ChangeKind::SubtitleStyled, "subtitle-styled", u"sous-titre", u"sous-titre", u"sous-titres"},
    {ChangeKind::Highlighted, "highlighted", u"surlignage", u"surlignage", u"surlignages"},
    {ChangeKind::MarkerRemoved, "marker-removed", u"champ vide supprimé", u"champ", u"champs"},
    {ChangeKind::BlankLineRemoved, "blank-line-removed", u"ligne vide supprimée", u"ligne",
     u"lignes"},
};

// Each entry must sit at the index equal to its kind's value, so that kindEntry can read the table
// directly instead of searching it.
constexpr bool inTheOrderOfTheKinds() {
    for (std::size_t i = 0; i < std::size(kindTable); ++i) {
        if (static_cast<std::size_t>(kindTable[i].kind) != i)
            return false;
    }
    return true;
}
// Together with the size check, the table holds exactly one entry for every kind value from 0 to
// BlankLineRemoved.
static_assert(inTheOrderOfTheKinds() &&
              std::size(kindTable) == static_cast<std::size_t>(ChangeKind::BlankLineRemoved) + 1);

// The kind's value must fall within the table, which the static_assert above ensures for kinds up
// to BlankLineRemoved.
const KindEntry& kindEntry(ChangeKind kind) {
    return kindTable[static_cast<std::size_t>(kind)];
}

} // namespace

// "\r\n" is replaced before "\n", so a Windows line break gives one mark and not two: "a\r\nb\nc"
// becomes "a⏎b⏎c". A lone "\r" is left as it is.
QString onOneLine(QString text) {
    // So that a change stays on one line.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("⏎")).replace(u'\n', u'⏎');
}

// PatternStyled is the only kind whose source depends on more than the kind: it is the stored name
// of the change's pattern, not of a list.
QString ruleSource(const BodyChange& change) {
    switch (change.kind) {
    case ChangeKind::TaggedTextCut:
        return storedName(PairListId::TaggedTextAndTags);
    case ChangeKind::EqualLineDeleted:
        return storedName(LineListId::DeletedLines);
    case ChangeKind::StartingLineDeleted:
        return storedName(LineListId::DeletedLinesStart);
    case ChangeKind::EndingLineDeleted:
        return storedName(LineListId::DeletedLinesEnd);
    case ChangeKind::ContainingLineDeleted:
        return storedName(LineListId::DeletedLinesWithin);
    case ChangeKind::TextReplaced:
        return storedName(PairListId::Replacements);
    case ChangeKind::PatternStyled:
        return QLatin1String(entryOf(change.pattern).patternName);
    case ChangeKind::ParagraphMarked:
        return storedName(LineListId::Paragraphs);
    case ChangeKind::TitleStyled:
        return storedName(LineListId::Titles);
    case ChangeKind::SubtitleStyled:
        return storedName(LineListId::Subtitles);
    case ChangeKind::Highlighted:
        return storedName(LineListId::Highlights);
    case ChangeKind::MarkerRemoved:
        return storedName(ProcessingOption::RemoveEmptyFields);
    case ChangeKind::BlankLineRemoved:
        return storedName(ProcessingOption::ReduceBlankLines);
    }
    // Reached only for a value outside the listed kinds, which then has an empty source.
    return {};
}

QString kindCaption(ChangeKind kind) {
    return QString::fromUtf16(kindEntry(kind).caption);
}

// With an empty rule only the source is shown. Otherwise the rule is flattened with onOneLine, so
// the caption never spans lines.
QString ruleCaption(const BodyChange& change) {
    const QString source = ruleSource(change);
    return change.rule.isEmpty() ? source
                                 : QStringLiteral("%1 « %2 »").arg(source, onOneLine(change.rule));
}

QString explanationOf(const BodyChange& change) {
    // A line of 0 or less means the change has no place in the received result.
    const QString where = change.line > 0 ? QStringLiteral("ligne %1").arg(change.line)
                                          : QStringLiteral("hors du résultat reçu");
    // Only a replacement shows two texts, the old one and then the new one.
    const QString text = change.kind == ChangeKind::TextReplaced
                             ? QStringLiteral("« %1 » → « %2 »")
                                   .arg(onOneLine(change.text), onOneLine(change.replacement))
                             : QStringLiteral("« %1 »").arg(onOneLine(change.text));
    return QStringLiteral("%1 : %2 : %3 : %4")
        .arg(where, kindCaption(change.kind), ruleCaption(change), text);
}

// The "replacement" key appears only for replacements. Compact output keeps the object on one
// line, which the JsonLines format needs.
QByteArray jsonOf(const BodyChange& change) {
    QJsonObject object{{QStringLiteral("line"), change.line},
                       {QStringLiteral("kind"), QLatin1String(kindEntry(change.kind).jsonName)},
                       {QStringLiteral("list"), ruleSource(change)},
                       {QStringLiteral("rule"), change.rule},
                       {QStringLiteral("text"), change.text}};
    if (change.kind == ChangeKind::TextReplaced)
        object.insert(QStringLiteral("replacement"), change.replacement);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The key is the source and the rule joined by "\n", so the same rule text in two lists counts as
// two rules. An activity's index is set when its rule first appears, so the result follows the
// order of first action, and each activity holds at least one change.
std::vector<RuleActivity> activityByRule(const std::vector<BodyChange>& changes) {
    std::vector<RuleActivity> activities;
    QHash<QString, std::size_t> indexOfRule; // one look-up per change
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const QString rule = ruleSource(changes[i]) + u'\n' + changes[i].rule;
        auto found = indexOfRule.find(rule);
        if (found == indexOfRule.end()) {
            found = indexOfRule.insert(rule, activities.size());
            activities.emplace_back();
        }
        activities[*found].changes.push_back(i);
    }
    return activities;
}

// activity.changes must not be empty, as no activity from activityByRule is. The caption and the
// kind come from its first change. A count of 1 takes the singular noun, and any higher count
// takes the plural.
QString activitySummary(const std::vector<BodyChange>& changes, const RuleActivity& activity) {
    const BodyChange& first = changes.at(activity.changes.front());
    const std::size_t count = activity.changes.size();
    const KindEntry& kind = kindEntry(first.kind);
    return QStringLiteral("%1 : %2 %3")
        .arg(ruleCaption(first), QString::number(count),
             QString::fromUtf16(count > 1 ? kind.several : kind.one));
}

// Only deletions of lines by a list, replacements and cuts are counted. The final step's removals
// of markers and blank lines are left out, and so are styles.
QString changeCounts(const std::vector<BodyChange>& changes) {
    struct Count {
        const char16_t* one;
        const char16_t* several;
        std::size_t count = 0;
    };
    Count deleted{u"ligne supprimée", u"lignes supprimées"};
    Count replaced{u"remplacement", u"remplacements"};
    Count cut{u"passage coupé", u"passages coupés"};
    for (const BodyChange& change : changes) {
        switch (change.kind) {
        case ChangeKind::EqualLineDeleted:
        case ChangeKind::StartingLineDeleted:
        case ChangeKind::EndingLineDeleted:
        case ChangeKind::ContainingLineDeleted:
            ++deleted.count;
            break;
        case ChangeKind::TextReplaced:
            ++replaced.count;
            break;
        case ChangeKind::TaggedTextCut:
            ++cut.count;
            break;
        default: // styles, and the final step's tidying, take nothing of the result away
            break;
        }
    }
    QStringList parts;
    // The parts keep the fixed order deletions, replacements, cuts, and a zero count is omitted:
    // one cut alone gives "1 passage coupé".
    for (const Count& kind : {deleted, replaced, cut}) {
        if (kind.count > 0)
            parts << QStringLiteral("%1 %2").arg(
                QString::number(kind.count),
                QString::fromUtf16(kind.count > 1 ? kind.several : kind.one));
    }
    return parts.isEmpty() ? QStringLiteral("Aucune suppression ni remplacement")
                           : parts.join(QStringLiteral(", "));
}

// As JSON lines, an empty record gives empty output. As text, it gives one sentence saying that no
// rule acted.
QByteArray explanationOf(const std::vector<BodyChange>& changes, ExplanationFormat format) {
    QByteArray explanation;
    if (format == ExplanationFormat::JsonLines) {
        for (const BodyChange& change : changes)
            explanation += jsonOf(change) + '\n';
        return explanation;
    }
    if (changes.empty())
        return QStringLiteral("Aucune règle n'a changé le résultat.\n").toUtf8();
    QString text;
    for (const BodyChange& change : changes)
        text += explanationOf(change) + u'\n';
    // As text, a blank line separates the list of changes from the per-rule summaries, which
    // follow the order in which each rule first acted.
    text += QStringLiteral("\nPar règle :\n");
    for (const RuleActivity& activity : activityByRule(changes))
        text += activitySummary(changes, activity) + u'\n';
    return text.toUtf8();
}

} // namespace tavelorn
