#pragma once

#include "pipeline/rulelists.h"

#include <QPlainTextEdit>
#include <functional>

namespace tavelorn {

/// A line list edited as plain text, one entry a line. Every change of the text is written
/// back to the list at once.
class LineListEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    /// `list` finds the list edited; it may give null, and then nothing is written.
    explicit LineListEditor(std::function<LineList*()> list, QWidget* parent = nullptr);

    /// Shows the list's entries again, without writing them back.
    void showList();
    /// The list edited, or null.
    LineList* list() const { return list_(); }

    /// The text that shows these entries: a final empty entry gets a line end of its own.
    static QString textOf(const QStringList& entries);
    /// The entries of an edited text; a final line end adds no entry.
    static QStringList entriesOf(const QString& text);

private:
    void writeBack();

    std::function<LineList*()> list_;
    bool showing_ = false;
};

} // namespace tavelorn
