#include "changerecord.h"

namespace tavelorn {

void ChangeRecord::start(int lines, bool received, int revision) {
    changes_.clear();
    if (received)
        origins_ = LineOrigins(lines);
    else if (revision == bodyRevision_ && bodyOrigins_.count() == lines)
        origins_ = bodyOrigins_;
    else
        origins_ = LineOrigins();
    origins_.fit(lines);
}

void ChangeRecord::keepBodyOrigins(int revision) {
    bodyOrigins_ = origins_;
    bodyRevision_ = revision;
}

void ChangeRecord::add(BodyChange change, int line) {
    change.line = origins_.at(line);
    if (change.line != LineOrigins::outside)
        changes_.push_back(std::move(change));
}

} // namespace tavelorn
