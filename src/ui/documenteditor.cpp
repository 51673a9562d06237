#include "documenteditor.h"

#include "app/documentclipboard.h"
#include "pipeline/richdocument.h"
#include "platform/qt/qtclipboard.h"

#include <QEvent>
#include <QMimeData>

namespace tavelorn {

DocumentEditor::DocumentEditor(RichDocument& document, QWidget* parent)
    : QTextEdit(parent)
    , document_(document) {
    setDocument(&document.document());
    setTextCursor(document.cursor());
    // While the program changes the document, the editor's caret waits for the selection
    // the changes leave: the edits that move it are no choice of the user's.
    const auto takeEditorSelection = [this] {
        if (!followingDocument_ && !document_.selectionHeld())
            document_.setCursor(textCursor());
    };
    connect(this, &QTextEdit::cursorPositionChanged, this, takeEditorSelection);
    connect(this, &QTextEdit::selectionChanged, this, takeEditorSelection);
    connect(&document, &RichDocument::selectionChanged, this, [this] {
        if (textCursor() == document_.cursor())
            return;
        followingDocument_ = true;
        setTextCursor(document_.cursor());
        followingDocument_ = false;
    });
    connect(&document, &RichDocument::caretVisibilityRequested, this,
            &QTextEdit::ensureCursorVisible);
}

void DocumentEditor::setLinesUnwrapped() {
    // Not QTextEdit's own NoWrap: it lays the document out in a width that a change of
    // alignment does not renew, so that a line centred or aligned right stays on the left.
    setWordWrapMode(QTextOption::NoWrap);
}

void DocumentEditor::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // QTextEdit gives its document the widget's font; ours keeps its own base font, which
    // its plain text shows in.
    if (event->type() == QEvent::FontChange)
        document_.SetFont(document_.Font());
}

void DocumentEditor::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    Q_EMIT entered();
}

QMimeData* DocumentEditor::createMimeDataFromSelection() const {
    return toMimeData(document_.SelectionRtf(), document_.SelectionPlainText());
}

bool DocumentEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || !fromMimeData(source).rtf.isEmpty();
}

void DocumentEditor::insertFromMimeData(const QMimeData* source) {
    document_.setCursor(textCursor());
    PasteContent(document_, fromMimeData(source));
    ensureCursorVisible();
}

} // namespace tavelorn
