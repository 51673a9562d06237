#pragma once

#include <QString>
#include <functional>

namespace tavelorn {

struct BodyChange;
class Composer;
class Dialogs;
class Workspace;

/// The commands of the "Écarts" page: taking a rule that acted out of its list, and composing
/// the result received again. Each asks first, since each replaces the document.
class ChangeCommands {
public:
    /// `listsChanged` runs once a rule is out of its list, before the composition.
    ChangeCommands(Workspace& workspace, Composer& composer, Dialogs& dialogs,
                   std::function<void()> listsChanged)
        : workspace_(workspace)
        , composer_(composer)
        , dialogs_(dialogs)
        , listsChanged_(std::move(listsChanged)) {}

    /// Why the rule of `change` cannot be taken out from the page, or empty when it can.
    static QString refusal(const BodyChange& change);

    /// "Retirer cette règle": asks, takes the rule out of its list and composes the result
    /// received again. False when the user said no, or the rule was no longer in its list.
    bool removeRule(const BodyChange& change);

    /// "Recomposer depuis le résultat reçu": asks, then composes the result received in place
    /// of the body and its hand edits. False when the user said no.
    bool recomposeFromReceived();

private:
    Workspace& workspace_;
    Composer& composer_;
    Dialogs& dialogs_;
    std::function<void()> listsChanged_;
};

} // namespace tavelorn
