#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct pcre2_real_code_8;

namespace tavelorn {

/// A Perl-style pattern as the rules use it: compiled for Unicode text with every newline
/// sequence counting as a line break and no other option, matched without empty matches.
/// A match that would take too long (a pattern that backtracks without end) is stopped.
class RegexPattern {
public:
    /// Throws "Erreur dans l'expression régulière à l'offset %d : %s" when the pattern does
    /// not compile. `ruleName`, when given, names the rule in the message of a match that
    /// had to be stopped.
    RegexPattern(const QString& pattern, const QString& ruleName = {});
    ~RegexPattern();
    RegexPattern(RegexPattern&&) noexcept;
    RegexPattern& operator=(RegexPattern&&) noexcept;

    /// The text of the first match, or empty.
    QString firstMatch(QStringView subject) const;
    /// The texts of all successive, non-overlapping matches.
    QStringList allMatches(QStringView subject) const;

private:
    QStringList matches(QStringView subject, bool firstOnly) const;
    QString ruleLabel() const;

    struct CodeDeleter {
        void operator()(pcre2_real_code_8* code) const;
    };

    std::unique_ptr<pcre2_real_code_8, CodeDeleter> code_;
    QString ruleName_;
};

/// The first match of a pattern in a subject, or empty (a pattern compiled for this call).
QString RegEx_PremierResultat(const QString& subject, const QString& pattern);

/// All successive matches of a pattern in a subject (a pattern compiled for this call).
QStringList RegEx_TousResultats(const QString& subject, const QString& pattern);

} // namespace tavelorn
