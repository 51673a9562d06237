#pragma once

#include "app/rulerows.h"

#include <QString>
#include <optional>
#include <vector>

namespace tavelorn {

class Workspace;

/// A rule that a capture added at the end of one of the lists, with the title it gave, so that
/// it can be taken back.
struct CapturedRule {
    RuleRow rule;
    /// The document's title before the capture, when the capture gave it another.
    std::optional<QString> titleBefore;
    /// The known title the capture added, when it added one.
    std::optional<QString> titleEntryAdded;
};

/// The rules captured during this run, newest last: what "Annuler la dernière règle" takes
/// back, one by one. Memory only: a new run starts with none.
class CaptureHistory {
public:
    void add(CapturedRule rule) { captures_.push_back(std::move(rule)); }
    bool isEmpty() const { return captures_.empty(); }
    /// The newest capture; the history must not be empty.
    const CapturedRule& newest() const { return captures_.back(); }

    /// Takes the newest capture back: removes its row from its list (the last row equal to
    /// it; a row the user already removed is not looked for elsewhere) and the known title it
    /// added, and gives the document its title back. The history must not be empty.
    void takeBack(Workspace& workspace);

private:
    std::vector<CapturedRule> captures_;
};

} // namespace tavelorn
