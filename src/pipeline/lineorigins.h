#pragma once

#include <vector>

namespace tavelorn {

/// For each line (block) of a document that the composition changes, the line of the
/// received result it comes from, counted from 1; 0 for a line that cannot be traced to it (a
/// body composed before or edited), `outside` for one that is no part of it (the header). A line
/// that a step splits gives its origin to every part; a deleted line takes its origin with it. Each
/// update costs at most one pass over the lines.
class LineOrigins {
public:
    LineOrigins() = default;
    /// Lines 1 to `lines`, each its own origin.
    explicit LineOrigins(int lines);

    static constexpr int outside = -1;

    int count() const { return static_cast<int>(origins_.size()); }
    /// The origin of `line` (from 0), or 0 for a line beyond the known ones.
    int at(int line) const;

    /// The lines become those listed: new line i is old line `from[i]`.
    void keep(const std::vector<int>& from);
    /// Line `line` is split in two, at a break inserted in it or at either of its ends.
    void breakLine(int line);
    /// A break inserted in each line listed (in order; a line may appear more than once).
    void breakLines(const std::vector<int>& lines);
    /// Each passage at the lines listed (in order, none overlapping) spanning `removed` line
    /// breaks gives way to a text of `added` breaks, as a replacement of every occurrence does.
    void replaceBreaks(const std::vector<int>& lines, int removed, int added);
    /// These lines become lines `first` … of a document of `total` lines, the others of
    /// which are outside the received result.
    void placeAt(int first, int total);
    /// Lines added or removed at the end, unknown to the steps, are counted as not received.
    void fit(int total);

private:
    std::vector<int> origins_;
};

} // namespace tavelorn
