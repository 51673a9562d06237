/*
 * Groups numbered lines, given in document order, into runs; the last run grows only when the new
 * line directly follows it with the same numbering and style and, for numbers, counts on by one.
 */
#include "listruns.h"

#include <QTextBlock>

namespace tavelorn::rtf {

int ListRuns::add(const QTextBlock& block, const ParagraphAttributes& paragraph) {
    const int number = paragraph.numbering == Numbering::Arabic ? listItemNumber(block) : 0;
    const bool continues =
        !runs_.isEmpty() && runs_.back().lastBlock == block.blockNumber() - 1 &&
        runs_.back().numbering == paragraph.numbering &&
        runs_.back().style == paragraph.numberingStyle &&
        (paragraph.numbering == Numbering::Bullet || number == runs_.back().lastNumber + 1);
    // A new run starts at the line's own number, so a numbered line after a gap opens a run whose
    // start is that number.
    if (!continues)
        runs_.append({paragraph.numbering, paragraph.numberingStyle, number});
    runs_.back().lastBlock = block.blockNumber();
    runs_.back().lastNumber = number;
    // The count of runs is also the 1-based index of the run just extended or opened.
    return static_cast<int>(runs_.size());
}

} // namespace tavelorn::rtf
