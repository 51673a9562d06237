#pragma once

// What tests compare of a document: each paragraph's attributes and its runs of text with
// their character attributes.
#include "pipeline/richdocument.h"
#include "pipeline/textattributes.h"

#include <QTextBlock>
#include <QTextDocument>
#include <vector>

namespace tavelorn {

struct Run {
    QString text;
    CharAttributes attributes;
    bool operator==(const Run&) const = default;
};

struct Paragraph {
    ParagraphAttributes attributes;
    std::vector<Run> runs;
    bool operator==(const Paragraph&) const = default;
};

inline std::vector<Paragraph> paragraphsOf(const QTextDocument& document) {
    std::vector<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph{paragraphAttributes(block), {}};
        for (auto it = block.begin(); !it.atEnd(); ++it)
            paragraph.runs.push_back(
                {it.fragment().text(), charAttributes(it.fragment().charFormat(), document)});
        paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

/// Selects `length` characters from `start`.
inline void select(RichDocument& document, int start, int length) {
    document.SetSelStart(start);
    document.SetSelLength(length);
}

} // namespace tavelorn
