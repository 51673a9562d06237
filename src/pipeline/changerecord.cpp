#include "changerecord.h"

namespace tavelorn {

void ChangeRecord::start(int lines, bool received) {
    changes_.clear();
    origins_ = received ? LineOrigins(lines) : LineOrigins();
    origins_.fit(lines);
}

void ChangeRecord::add(BodyChange change, int line) {
    change.line = origins_.at(line);
    if (change.line != LineOrigins::outside)
        changes_.push_back(std::move(change));
}

} // namespace tavelorn
