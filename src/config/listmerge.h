#pragma once

#include "pipeline/rulelists.h"

#include <optional>

namespace tavelorn {

/// What to write to a list file that this run changed from `loaded` to `current` while
/// another program may have rewritten it meanwhile (`disk`, nothing when there is no file).
/// When the file is as it was loaded, or missing, the current list as it is, in its order;
/// else the file's entries less those this run removed (one occurrence each) plus those it
/// added (after them, in the current order), in the file's encoding.
LineList mergedList(const std::optional<LineList>& disk, const LineList& loaded,
                    const LineList& current);

} // namespace tavelorn
