/*
 * Keeps LineOrigins' per-line origin numbers in step with edits to a document. Each update
 * rebuilds the vector in one pass, copying the origins of untouched lines and repeating or
 * dropping those of lines split or removed. A line out of range reads as 0, so a list naming lines
 * past the end yields origin 0 and does not fail.
 */
#include "lineorigins.h"

#include <algorithm>
#include <numeric>

namespace tavelorn {

LineOrigins::LineOrigins(int lines)
    : origins_(static_cast<std::size_t>(std::max(lines, 0))) {
    // Numbering from 1 leaves 0 free for untraceable lines; a negative count gives an empty list.
    std::iota(origins_.begin(), origins_.end(), 1);
}

int LineOrigins::at(int line) const {
    return line >= 0 && line < count() ? origins_[static_cast<std::size_t>(line)] : 0;
}

void LineOrigins::keep(const std::vector<int>& from) {
    std::vector<int> kept;
    kept.reserve(from.size());
    for (const int line : from)
        kept.push_back(at(line));
    origins_ = std::move(kept);
}

void LineOrigins::breakLine(int line) {
    if (line >= 0 && line < count())
        origins_.insert(origins_.begin() + line, origins_[static_cast<std::size_t>(line)]);
}

void LineOrigins::breakLines(const std::vector<int>& lines) {
    // A single break removes none and adds one, which is replaceBreaks with 0 and 1.
    replaceBreaks(lines, 0, 1);
}

void LineOrigins::replaceBreaks(const std::vector<int>& lines, int removed, int added) {
    if (lines.empty() || removed == added)
        return;
    std::vector<int> changed;
    changed.reserve(origins_.size() + lines.size() * static_cast<std::size_t>(std::max(added, 0)));
    int next = 0; // the first old line not yet copied
    for (const int line : lines) {
        if (line >= count())
            continue;
        if (line < next) {
            // Breaks added again in the line just broken: it only gets more parts.
            if (removed == 0 && line == next - 1)
                changed.insert(changed.end(), static_cast<std::size_t>(added), at(line));
            continue;
        }
        changed.insert(changed.end(), origins_.begin() + next, origins_.begin() + line);
        // The lines the passage spans become one, then as many as its replacement has.
        changed.insert(changed.end(), static_cast<std::size_t>(added) + 1, at(line));
        // Example: origins {1,2,3,4}, lines {1}, removed 1, added 0 copy {1}, then one 2, then
        // skip to 3 and copy {4}, giving {1,2,4}.
        next = std::min(line + removed + 1, count());
    }
    changed.insert(changed.end(), origins_.begin() + next, origins_.end());
    origins_ = std::move(changed);
}

void LineOrigins::placeAt(int first, int total) {
    // Lines before `first` and after the copied ones stay outside; copies that would pass `total`
    // are dropped.
    std::vector<int> placed(static_cast<std::size_t>(std::max(total, 0)), outside);
    for (int line = 0; line < count() && first + line < total; ++line)
        placed[static_cast<std::size_t>(first + line)] = origins_[static_cast<std::size_t>(line)];
    origins_ = std::move(placed);
}

void LineOrigins::fit(int total) {
    // Growing pads with 0; shrinking drops the last origins.
    origins_.resize(static_cast<std::size_t>(std::max(total, 0)), 0);
}

} // namespace tavelorn
