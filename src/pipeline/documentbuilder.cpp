#include "documentbuilder.h"

#include <QTextBlock>
#include <QTextDocument>

namespace tavelorn {

DocumentBuilder::DocumentBuilder(const QTextCursor& cursor)
    : cursor_(cursor) {}

void DocumentBuilder::insertText(const QString& text, const CharAttributes& attributes) {
    if (!(attributes == lastAttributes_)) {
        lastAttributes_ = attributes;
        lastFormat_ = toCharFormat(attributes);
    }
    insertText(text, lastFormat_);
}

void DocumentBuilder::insertText(const QString& text, const QTextCharFormat& format) {
    if (!text.isEmpty())
        cursor_.insertText(text, format);
}

void DocumentBuilder::endParagraph(const ParagraphAttributes& attributes) {
    endLastParagraph(attributes);
    // A plain format, so that the new line does not inherit the list of the one before.
    cursor_.insertBlock(QTextBlockFormat());
}

void DocumentBuilder::endLastParagraph(const ParagraphAttributes& attributes) {
    applyParagraphAttributes(*cursor_.document(), cursor_.block(), attributes);
}

void DocumentBuilder::insertDocument(const QTextDocument& source, bool breakAfterLast) {
    const QTextBlock last = source.lastBlock();
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            insertText(it.fragment().text(), it.fragment().charFormat());
        const ParagraphAttributes attributes = paragraphAttributes(block);
        if (block == last && !breakAfterLast)
            endLastParagraph(attributes);
        else
            endParagraph(attributes);
    }
}

} // namespace tavelorn
