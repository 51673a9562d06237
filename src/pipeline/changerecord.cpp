#include "changerecord.h"

namespace tavelorn {

void ChangeRecord::start(int lines, bool received, int revision) {
    noted_.reset();
    if (!received && revision == bodyRevision_ && bodyOrigins_.count() == lines) {
        // What the composition before deleted or replaced is no longer in the body, yet still
        // a change to the result; what it styled is styled again, and counted once.
        noted_.emplace();
        for (const BodyChange& change : changes_)
            noted_->insert(keyOf(change));
        origins_ = bodyOrigins_;
        return;
    }
    changes_.clear();
    origins_ = received ? LineOrigins(lines) : LineOrigins();
    origins_.fit(lines);
}

void ChangeRecord::keepBodyOrigins(int revision) {
    bodyOrigins_ = origins_;
    bodyRevision_ = revision;
}

void ChangeRecord::add(BodyChange change, int line) {
    change.line = origins_.at(line);
    if (change.line == LineOrigins::outside || (noted_ && !noted_->insert(keyOf(change)).second))
        return;
    changes_.push_back(std::move(change));
}

ChangeRecord::ChangeKey ChangeRecord::keyOf(const BodyChange& change) {
    return {static_cast<int>(change.kind),
            static_cast<int>(change.pattern),
            change.line,
            change.rule,
            change.text,
            change.replacement};
}

} // namespace tavelorn
