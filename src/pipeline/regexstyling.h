#pragma once

#include "changerecord.h"
#include "stylerecord.h"

#include <QStringList>
#include <functional>

namespace tavelorn {

class RegexPattern;
class RichDocument;

/// A pattern rule's settings, read afresh at every run.
struct RegexRuleSettings {
    bool enabled = true;
    QString pattern;
    StyleRecord style;
};

/// The pattern rules, in the order in which they run.
enum class RegexRule {
    Title,
    Subtitle,
    Bold,
    Value,
    Label,
    Pathological,
    Positive,
    Negative,
    Normal,
    Name,
    Place
};

/// A rule's name ("TITRE", "SOUSTITRE", …), as its messages give it.
QString regexRuleName(RegexRule rule);
/// The rules' names, in the order in which they run.
const QStringList& regexRuleNames();

/// Runs every enabled rule in order on the body. Returns the messages to show the user (a
/// rule that has no pattern and says so); throws for a missing pattern where one is required
/// and for a pattern that does not compile or runs away. `record`, when given, notes every
/// text styled.
QStringList DoRegEx(RichDocument& body,
                    const std::function<RegexRuleSettings(RegexRule rule)>& settingsOf,
                    bool pathoBullet, ChangeRecord* record = nullptr);

/// Styles, for each match of the pattern in the whole text, its first occurrence, wrapped
/// in line breaks when asked.
void DoRegEx_Texte(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                   bool wrap, const RuleNote& note = {});
/// Styles, in each line, the first match when it stands there as a whole word.
void DoRegEx_Lignes(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                    const RuleNote& note = {});
/// Styles, in each line, the number kept from the first match.
void DoRegEx_Valeurs(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                     const RuleNote& note = {});
/// As `DoRegEx_Lignes`, and bullets the line when asked.
void DoRegEx_Patho(RichDocument& body, const RegexPattern& pattern, const StyleRecord& style,
                   bool bullet, const RuleNote& note = {});

/// Keeps the spaces, "+", ",", "-", "." and digits of a text, then trims it.
QString Garder_Chiffres(const QString& text);

} // namespace tavelorn
