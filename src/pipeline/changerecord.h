#pragma once

#include "lineorigins.h"

#include <QString>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace tavelorn {

class ChangeRecord;
enum class RegexRule;

/// What a step of the composition did to the body.
enum class ChangeKind {
    TaggedTextCut,         ///< a passage between a row's tags, tags included, cut out
    EqualLineDeleted,      ///< a line equal to an entry
    StartingLineDeleted,   ///< a line beginning with an entry
    EndingLineDeleted,     ///< a line ending with an entry
    ContainingLineDeleted, ///< a line containing an entry
    TextReplaced,          ///< an occurrence of a row's key replaced by its value
    PatternStyled,         ///< a match of a pattern rule styled (wrapped, bulleted)
    ParagraphMarked,       ///< a line put between two empty lines
    TitleStyled,           ///< a title styled (and wrapped)
    SubtitleStyled,        ///< a sub-title styled (and wrapped)
    Highlighted,           ///< a text highlighted
    MarkerRemoved,         ///< a marker left unfilled removed from the final document
    BlankLineRemoved,      ///< a blank line after another removed from the final document
};

/// One change, with the rule that made it and where its text stands in the received result.
struct BodyChange {
    ChangeKind kind = ChangeKind::TaggedTextCut;
    /// For a pattern rule's change, the rule.
    RegexRule pattern{};
    /// The row (key=value), entry or pattern as stored; empty for the final step's changes.
    QString rule;
    /// The text removed, replaced or styled, as it stood when the step changed it.
    QString text;
    /// What replaced `text`.
    QString replacement;
    /// The line of the received result where `text` stands, from 1; 0 when its line cannot be
    /// traced to it (a body composed before, or edited by hand).
    int line = 0;

    bool operator==(const BodyChange&) const = default;
};

/// What a step notes its changes with: nothing without a record; else each change is `change`
/// (its kind and rule) with its own text and line.
struct RuleNote {
    ChangeRecord* record = nullptr;
    BodyChange change;
};

/// The changes of one composition, in the order they were made, and the lines of the
/// document being changed traced back to the received result.
class ChangeRecord {
public:
    /// Starts on a body of `lines` lines (blocks): over, on the received result's own lines,
    /// when `received`; on the body that the last composition left as it was (`revision`
    /// tells), from the lines it traced and with the changes it made, which still stand;
    /// else over, on lines that cannot be traced back to it.
    void start(int lines, bool received, int revision);
    /// Keeps the origins of the body's lines as the composition's steps left them, for the
    /// next composition of that same body, at `revision`, to start from.
    void keepBodyOrigins(int revision);

    /// Notes `change` of the text at `line` (from 0) of the document being changed, unless
    /// that line is outside the received result or the composition before made it already.
    void add(BodyChange change, int line);

    const std::vector<BodyChange>& changes() const { return changes_; }
    LineOrigins& origins() { return origins_; }
    const LineOrigins& origins() const { return origins_; }

private:
    using ChangeKey = std::tuple<int, int, int, QString, QString, QString>;
    static ChangeKey keyOf(const BodyChange& change);

    std::vector<BodyChange> changes_;
    /// While a composition adds to the changes of the one before: those already noted.
    std::optional<std::set<ChangeKey>> noted_;
    LineOrigins origins_;
    LineOrigins bodyOrigins_;
    int bodyRevision_ = -1;
};

} // namespace tavelorn
