#pragma once

#include "pipeline/changerecord.h"

#include <vector>

namespace tavelorn {

class ReceivedResult;
class RichDocument;

/// Where a change stands in the marked result: from `position`, `length` characters; a
/// position of -1 for a change that could not be placed there.
struct ChangePlace {
    int position = -1;
    int length = 0;

    bool placed() const { return position >= 0; }
    bool operator==(const ChangePlace&) const = default;
};

/// Puts the result as received into `view`, in place of what it held, with what the rules
/// changed marked on it: a deleted line or a cut passage struck through in red, a replaced
/// passage struck in red and followed by its replacement in green, a styled passage on a light
/// background with a dotted underline; each with its kind and rule in a tooltip. Returns where
/// each change stands (by its index in `changes`). A change is unplaced when its line is not
/// known or its text is no longer on that line of the result.
///
/// One pass over the changes, grouped by line; each line is found by its number and searched
/// alone, so that the cost follows the number of changes, not changes × result.
std::vector<ChangePlace> markChanges(const ReceivedResult& received,
                                     const std::vector<BodyChange>& changes, RichDocument& view);

} // namespace tavelorn
