#pragma once

#include "recentresults.h"
#include "textattributes.h"

#include <QTextBlock>
#include <QTextCursor>

namespace tavelorn {

/// Writes paragraphs and runs of text into a document at a cursor, in reading order.
class DocumentBuilder {
public:
    explicit DocumentBuilder(const QTextCursor& cursor);

    void insertText(const QString& text, const CharAttributes& attributes);
    void insertText(const QString& text, const QTextCharFormat& format);
    /// Gives the current line its attributes and starts a new line.
    void endParagraph(const ParagraphAttributes& attributes);
    /// Gives the current (last) line its attributes without starting another.
    void endLastParagraph(const ParagraphAttributes& attributes);
    /// Copies every line of `source`, each followed by a line break when `breakAfterLast`,
    /// else all but the last.
    void insertDocument(const QTextDocument& source, bool breakAfterLast);

    bool paragraphIsEmpty() const { return cursor_.block().length() == 1; }
    const QTextCursor& cursor() const { return cursor_; }

private:
    QTextCursor cursor_;
    RecentResults<CharAttributes, QTextCharFormat> formats_;
};

} // namespace tavelorn
