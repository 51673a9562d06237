#include "documentbuilder.h"

#include <QTextBlock>
#include <QTextDocument>

namespace tavelorn {

DocumentBuilder::DocumentBuilder(const QTextCursor& cursor)
    : cursor_(cursor) {}

void DocumentBuilder::insertText(const QString& text, const CharAttributes& attributes) {
    insertText(text, formats_.get(attributes, &toCharFormat));
}

void DocumentBuilder::insertText(const QString& text, const QTextCharFormat& format) {
    if (!text.isEmpty())
        cursor_.insertText(text, format);
}

void DocumentBuilder::endParagraph(const ParagraphAttributes& attributes) {
    endLastParagraph(attributes);
    // A plain paragraph's format, so that the new line does not inherit the list of the one
    // before, and a plain line needs no change of it.
    static const QTextBlockFormat plain = withParagraphAttributes(QTextBlockFormat(), {});
    cursor_.insertBlock(plain);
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
