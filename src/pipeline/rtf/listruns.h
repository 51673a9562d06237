#pragma once

#include "../textattributes.h"

#include <QList>

class QTextBlock;

namespace tavelorn::rtf {

/// The lists of a document as RTF carries them: numbered lines that follow one another and
/// count on make one list, anything else starts another, so that every reader numbers each
/// line as it is numbered here.
class ListRuns {
public:
    /// One list: its lines' numbering, and the number of its first line.
    struct Run {
        Numbering numbering = Numbering::None;
        NumberingStyle style = NumberingStyle::Plain;
        int start = 1;
        int lastBlock = -1;
        int lastNumber = 0;
    };

    /// Adds a numbered line; lines come in the document's order. Returns the number of the
    /// list it belongs to, from 1.
    int add(const QTextBlock& block, const ParagraphAttributes& paragraph);
    const QList<Run>& runs() const { return runs_; }

private:
    QList<Run> runs_;
};

} // namespace tavelorn::rtf
