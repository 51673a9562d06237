#pragma once

// What tests compare of a document: each paragraph's attributes and its runs of text with
// their character attributes.
#include "pipeline/richdocument.h"
#include "pipeline/textattributes.h"

#include <QDebug>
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

/// Every line with its formats and its fragments with theirs, exactly as the document holds
/// them: what two ways of building one document must agree on.
inline QStringList formatsOf(const QTextDocument& document) {
    const auto shown = [](const QTextFormat& format) {
        QString text;
        QDebug(&text) << format;
        return text;
    };
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines << QStringLiteral("line \"%1\" %2 %3")
                     .arg(block.text(), shown(block.blockFormat()), shown(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it)
            lines << QStringLiteral("  run \"%1\" %2")
                         .arg(it.fragment().text(), shown(it.fragment().charFormat()));
    }
    return lines;
}

/// Selects `length` characters from `start`.
inline void select(RichDocument& document, int start, int length) {
    document.SetSelStart(start);
    document.SetSelLength(length);
}

} // namespace tavelorn
