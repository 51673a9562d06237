#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace tavelorn {

/// The results of a costly making for the last few arguments it had: a document's text goes
/// back and forth between a few looks, and making a format costs more than using it.
template <typename Argument, typename Result> class RecentResults {
public:
    /// The result for `argument`, made by `make(argument)` when none of the last few is for it.
    template <typename Make> const Result& get(const Argument& argument, const Make& make) {
        constexpr std::size_t kept = 16;
        const auto found = std::find_if(results_.begin(), results_.end(), [&](const auto& recent) {
            return recent.first == argument;
        });
        if (found != results_.end())
            return found->second;
        if (results_.size() == kept)
            results_.erase(results_.begin());
        results_.emplace_back(argument, make(argument));
        return results_.back().second;
    }

private:
    std::vector<std::pair<Argument, Result>> results_; ///< the latest last
};

} // namespace tavelorn
