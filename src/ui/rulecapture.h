#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tavelorn {

class Composer;
struct CapturedRule;
class Dialogs;
class Workspace;

/// The line lists a selection of the composed document can join with one command.
enum class LineCapture {
    TitleLine,            ///< the document's title when a line equals it
    Paragraph,            ///< a paragraph mark before the line
    TitleStyle,           ///< the title style
    SubtitleStyle,        ///< the sub-title style
    Highlight,            ///< the highlighter
    DeleteLine,           ///< the line deleted when it equals it
    DeleteLineStarting,   ///< ... when it begins with it
    DeleteLineContaining, ///< ... when it contains it
    DeleteLineEnding,     ///< ... when it ends with it
};

/// Turns the selection of the composed document into a rule, and shows the rule's effect by
/// composing again.
class RuleCapture {
public:
    /// `leaveStayOnTop` takes the window out of stay-on-top mode, so that boxes are not hidden
    /// behind it.
    RuleCapture(Workspace& workspace, Composer& composer, Dialogs& dialogs,
                std::function<void()> leaveStayOnTop);

    /// Adds the selection to a line list and composes; says so when nothing is selected.
    void captureLine(LineCapture capture);
    /// Asks for the title that the trimmed selection, found in a document, gives it.
    void captureTitleExpression();
    /// Asks what replaces the selection.
    void captureReplacement();
    /// Asks for the tags around the passages to delete; `keepTags` keeps the tags themselves.
    /// Does not compose.
    void captureTagPair(bool keepTags);
    /// "Remplacer le titre": the body's selection becomes the title, even when empty.
    void replaceTitleFromBody();
    /// "Annuler la dernière règle": takes back the newest capture of this run and composes
    /// the result received again without it; says so when there is none.
    void takeBackLastCapture();
    /// The rule "Annuler la dernière règle" would take back, as the user knows it; none when
    /// no capture is left to take back.
    std::optional<QString> lastCapture() const;

private:
    /// Whether the user keeps a deletion rule that would delete other lines of the result
    /// than the selected one; true, without asking, when it would not.
    bool keepsDeletion(LineCapture capture, const QString& selection);
    /// Gives the document `title` and notes in `capture` what that changed.
    void setTitle(const QString& title, CapturedRule& capture);

    Workspace& workspace_;
    Composer& composer_;
    Dialogs& dialogs_;
    std::function<void()> leaveStayOnTop_;
};

} // namespace tavelorn
