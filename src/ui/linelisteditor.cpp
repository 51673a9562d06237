/*
 * Shows a LineList as plain text, one entry a line, and writes every user edit back into the list.
 * showList fills the text with showing_ raised, so the textChanged handler does not write back the
 * text it has just set. textOf and entriesOf convert in both directions, so a list survives the
 * round trip, a final empty entry included.
 */
#include "linelisteditor.h"

namespace tavelorn {

LineListEditor::LineListEditor(std::function<LineList*()> list, QWidget* parent)
    : QPlainTextEdit(parent)
    , list_(std::move(list)) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            writeBack();
    });
    showList();
}

void LineListEditor::showList() {
    const LineList* list = list_();
    showing_ = true;
    setPlainText(list ? textOf(list->lines) : QString());
    showing_ = false;
}

// Example: {"a", ""} joins to "a\n" and gets another "\n", giving "a\n\n". entriesOf splits that
// into "a", "", "" and drops the last part, giving {"a", ""} back.
QString LineListEditor::textOf(const QStringList& entries) {
    QString text = entries.join(u'\n');
    if (!entries.isEmpty() && entries.last().isEmpty())
        text += u'\n';
    return text;
}

// split always gives at least one part, so last() has an element even for an empty text; an empty
// text therefore gives no entries.
QStringList LineListEditor::entriesOf(const QString& text) {
    QStringList entries = text.split(u'\n');
    if (entries.last().isEmpty())
        entries.removeLast();
    return entries;
}

void LineListEditor::writeBack() {
    // Called on every textChanged that showList did not cause; a null list leaves the edit
    // unwritten.
    LineList* list = list_();
    if (!list)
        return;
    // The raw text keeps non-breaking spaces, which the plain text turns into spaces; its
    // paragraph separators are the line ends.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    list->lines = entriesOf(text);
}

} // namespace tavelorn
