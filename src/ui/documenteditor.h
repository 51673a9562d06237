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

Q_SIGNALS:
    /// The editor received the keyboard focus.
    void entered();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    RichDocument& document_;
    bool followingDocument_ = false;
};

} // namespace tavelorn
