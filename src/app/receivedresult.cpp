/*
 * Keeps a received result apart from the body. receive checks whether the body has one look
 * throughout. If it does, only its raw text and formats are kept, and copy() builds the document
 * the first time one is asked for. Otherwise the body is copied into document_ at once. isEmpty,
 * lines and textIn answer from whichever form is held, document and restoreInto go through copy(),
 * and clear drops both forms.
 */
#include "receivedresult.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace tavelorn {

void ReceivedResult::receive(const RichDocument& body) {
    // When the result is uniform, document_ stays a fresh empty document until copy() fills it
    // from uniform_.
    uniform_ = uniformOf(body);
    auto copy = std::make_unique<RichDocument>();
    // The copy the final document is made with: QTextDocument::clone() fails on some
    // documents' lists.
    if (!uniform_)
        copy->ReplaceSelectionWithCopy(body, false);
    document_ = std::move(copy);
}

void ReceivedResult::clear() {
    uniform_.reset();
    document_ = std::make_unique<RichDocument>();
}

void ReceivedResult::restoreInto(RichDocument& body) const {
    body.Clear();
    body.ReplaceSelectionWithCopy(copy(), false);
}

bool ReceivedResult::isEmpty() const {
    // For a uniform result document_ may not be built yet, so the raw text decides.
    return uniform_ ? uniform_->rawText.isEmpty() : document_->document().isEmpty();
}

const QTextDocument& ReceivedResult::document() const {
    return copy().document();
}

QStringList ReceivedResult::lines() const {
    if (!uniform_)
        return document_->Lines().All();
    if (uniform_->rawText.isEmpty())
        return {};
    // For example, "a⧫b⧫" (⧫ standing for the separator) splits into "a", "b", "" and ends as "a",
    // "b".
    QStringList lines = uniform_->rawText.split(QChar::ParagraphSeparator);
    if (lines.last().isEmpty())
        lines.removeLast(); // as a document's lines: a last line that is empty is no line
    return lines;
}

bool ReceivedResult::textIn(const RichDocument& body) const {
    return body.RawText() == (uniform_ ? uniform_->rawText : document_->RawText());
}

std::optional<ReceivedResult::Uniform> ReceivedResult::uniformOf(const RichDocument& body) {
    const QTextDocument& document = body.document();
    // The root frame's child frames are tables.
    if (!document.rootFrame()->childFrames().isEmpty())
        return std::nullopt; // tables
    const QTextBlock first = document.begin();
    const int blockFormat = first.blockFormatIndex();
    const int blockCharFormat = first.charFormatIndex();
    std::optional<int> charFormat;
    // The last member starts as the first block's char format and is replaced by the first
    // fragment's format; a body with no fragments keeps the first one.
    Uniform uniform{body.RawText(), first.blockFormat(), first.charFormat(), first.charFormat()};
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // Every block must share the first block's format indexes, and every fragment the first
        // fragment's char format index; any difference makes the result non-uniform.
        if (block.blockFormatIndex() != blockFormat || block.charFormatIndex() != blockCharFormat)
            return std::nullopt;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const int fragmentFormat = it.fragment().charFormatIndex();
            if (!charFormat)
                uniform.charFormat = it.fragment().charFormat();
            else if (*charFormat != fragmentFormat)
                return std::nullopt;
            charFormat = fragmentFormat;
        }
    }
    if (uniform.blockFormat.objectIndex() != -1 || uniform.charFormat.isImageFormat())
        return std::nullopt; // lists, pictures
    return uniform;
}

const RichDocument& ReceivedResult::copy() const {
    // document_ is returned as it is when it holds a full copy, when it was already built, or when
    // there is no text to build from.
    if (!uniform_ || !document_->document().isEmpty() || uniform_->rawText.isEmpty())
        return *document_;
    // Made once, in the looks the result came in.
    QTextCursor cursor(&document_->document());
    cursor.setBlockFormat(uniform_->blockFormat);
    cursor.setBlockCharFormat(uniform_->blockCharFormat);
    bool firstLine = true;
    for (const QString& line : uniform_->rawText.split(QChar::ParagraphSeparator)) {
        // Each line after the first opens a new block with the stored formats; the first line goes
        // into the block whose formats were set above.
        if (!firstLine)
            cursor.insertBlock(uniform_->blockFormat, uniform_->blockCharFormat);
        firstLine = false;
        cursor.insertText(line, uniform_->charFormat);
    }
    return *document_;
}

} // namespace tavelorn
