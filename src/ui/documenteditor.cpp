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
        if (!showsDocument() || textCursor() == document_.cursor())
            return;
        followingDocument_ = true;
        setTextCursor(document_.cursor());
        followingDocument_ = false;
    });
    connect(&document, &RichDocument::caretVisibilityRequested, this, [this] {
        if (showsDocument())
            ensureCursorVisible();
    });
}

// Anything an editor does with its caret, even repainting it as the focus leaves, lays its
// document out up to the caret; and a document with a page size is laid out at each change.
// While held, the editor shows an empty document in its place, and the document has none.
void DocumentEditor::holdLayout(bool hold) {
    if (hold == layoutHeld_)
        return;
    layoutHeld_ = hold;
    if (hold) {
        if (showsDocument()) {
            followingDocument_ = true;
            setDocument(placeholder_);
            followingDocument_ = false;
        }
        document_.document().setPageSize(QSizeF(0, 0));
    } else if (isVisible()) {
        showDocument();
    }
}

bool DocumentEditor::showsDocument() const {
    return document() == &document_.document();
}

// Given the editor's width, the document is laid out from the start, a part at a time in
// the moments the window is idle; the caret goes where the document's selection is.
void DocumentEditor::showDocument() {
    followingDocument_ = true;
    setDocument(&document_.document());
    setTextCursor(document_.cursor());
    followingDocument_ = false;
}

void DocumentEditor::showEvent(QShowEvent* event) {
    QTextEdit::showEvent(event);
    // Hidden when the hold ended, the editor lays its document out now that it is seen.
    if (!layoutHeld_ && !showsDocument())
        showDocument();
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
