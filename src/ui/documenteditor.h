#pragma once

#include <QTextEdit>

namespace tavelorn {

class RichDocument;

/// An editor showing a RichDocument itself: the editor's selection is the document's, and
/// what it copies, drags or pastes travels as RTF and plain text.
class DocumentEditor : public QTextEdit {
    Q_OBJECT
public:
    DocumentEditor(RichDocument& document, QWidget* parent = nullptr);

    RichDocument& richDocument() { return document_; }
    /// Long lines run on to the right instead of wrapping; aligned lines keep their alignment
    /// within the editor's width.
    void setLinesUnwrapped();
    /// From `true` to `false`, the editor lays none of its document out: a composition changes
    /// it thousands of times. An editor hidden when the hold ends lays it out when shown.
    void holdLayout(bool hold);

Q_SIGNALS:
    /// The editor received the keyboard focus.
    void entered();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool showsDocument() const;
    void showDocument();

    RichDocument& document_;
    /// Shown while the document's layout is held; a child, so that it outlives the editor's
    /// text control, which may still refer to it as the widget goes.
    QTextDocument* placeholder_ = new QTextDocument(this);
    bool followingDocument_ = false;
    bool layoutHeld_ = false;
};

} // namespace tavelorn
