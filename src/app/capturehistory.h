#pragma once

#include "app/catalogue.h"
#include "pipeline/rulelists.h"

#include <QString>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tavelorn {

class Workspace;

/// A rule that a capture added at the end of one of the lists, with the title it gave, so that
/// it can be taken back.
struct CapturedRule {
    std::variant<std::pair<LineListId, QString>, std::pair<PairListId, PairRow>> rule;
    /// The document's title before the capture, when the capture gave it another.
    std::optional<QString> titleBefore;
    /// The known title the capture added, when it added one.
    std::optional<QString> titleEntryAdded;

    /// The rule as the user knows it: `MEMO_LIGNE_SUPPR_CONTIENT « normal »`.
    QString caption() const;
};

/// The rules captured during this run, newest last: what "Annuler la dernière règle" takes
/// back, one by one. Memory only: a new run starts with none.
class CaptureHistory {
public:
    void add(CapturedRule rule) { captures_.push_back(std::move(rule)); }
    bool isEmpty() const { return captures_.empty(); }
    /// The newest capture; the history must not be empty.
    const CapturedRule& newest() const { return captures_.back(); }

    /// Takes the newest capture back: removes its row from its list and the known title it
    /// added, and gives the document its title back. The row removed is the last one equal to
    /// it: a capture adds at the end, and the list may have been sorted since; a row the user
    /// already removed is not looked for elsewhere. The history must not be empty.
    void takeBack(Workspace& workspace);

private:
    std::vector<CapturedRule> captures_;
};

} // namespace tavelorn
