/*
 * Runs the edit commands on whichever widget holds the focus, for rich and plain text edits and
 * for single-line edits, a combo box's line edit included. One set of templates serves every
 * control type, with overloads where QLineEdit's interface differs from the text edits'.
 * runTextCommand tests availability first, so it does nothing on other widgets or when the command
 * cannot apply.
 */
#include "textcontrolcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tavelorn {

namespace {

// Plain text, or any format whose name contains "rtf", counts; missing mime data counts as none.
bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && (data->hasText() || !data->formats().filter(QStringLiteral("rtf")).isEmpty());
}

// A combo box without an editable line yields a null line edit, which textCommandAvailable treats
// as no text control.
const QLineEdit* lineEditOf(const QWidget* focus) {
    if (const auto* combo = qobject_cast<const QComboBox*>(focus))
        return combo->lineEdit();
    return qobject_cast<const QLineEdit*>(focus);
}

// QLineEdit answers selection and undo itself; the templates below serve QTextEdit and
// QPlainTextEdit through their cursor and document, and overload resolution picks these plain
// functions for QLineEdit.
bool hasSelection(const QLineEdit& edit) {
    return edit.hasSelectedText();
}

template <typename Edit> bool hasSelection(const Edit& edit) {
    return edit.textCursor().hasSelection();
}

bool undoAvailable(const QLineEdit& edit) {
    return edit.isUndoAvailable();
}

template <typename Edit> bool undoAvailable(const Edit& edit) {
    return edit.document()->isUndoAvailable();
}

template <typename Edit> bool available(const Edit& edit, TextCommand command) {
    switch (command) {
    case TextCommand::Cut:
    case TextCommand::Delete:
        // Cut and delete need a writable control as well as a selection; copy needs only the
        // selection.
        return hasSelection(edit) && !edit.isReadOnly();
    case TextCommand::Copy:
        return hasSelection(edit);
    case TextCommand::Paste:
        return !edit.isReadOnly() && clipboardHasText();
    case TextCommand::SelectAll:
        // Offered even on an empty or read-only control.
        return true;
    case TextCommand::Undo:
        return undoAvailable(edit);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

template <typename Edit> void run(Edit& edit, TextCommand command) {
    switch (command) {
    case TextCommand::Cut:
        edit.cut();
        break;
    case TextCommand::Copy:
        edit.copy();
        break;
    case TextCommand::Paste:
        edit.paste();
        break;
    case TextCommand::Delete:
        // QLineEdit has del(); the text edits do not, so their selection is removed through the
        // cursor textCursor returns, which works on the same document.
        if constexpr (std::is_same_v<Edit, QLineEdit>)
            edit.del();
        else
            edit.textCursor().removeSelectedText();
        break;
    case TextCommand::SelectAll:
        edit.selectAll();
        break;
    case TextCommand::Undo:
        edit.undo();
        break;
    }
}

} // namespace

// Tried in this order; a null focus fails every cast and the last test, giving false.
bool textCommandAvailable(const QWidget* focus, TextCommand command) {
    if (const auto* edit = qobject_cast<const QTextEdit*>(focus))
        return available(*edit, command);
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(focus))
        return available(*edit, command);
    if (const QLineEdit* edit = focus ? lineEditOf(focus) : nullptr)
        return available(*edit, command);
    return false;
}

void runTextCommand(QWidget* focus, TextCommand command) {
    if (!textCommandAvailable(focus, command))
        return;
    // Availability was checked above, so one of the three matches; in the last branch lineEditOf
    // is not null, and the const_cast only drops the const of its return type.
    if (auto* richEdit = qobject_cast<QTextEdit*>(focus))
        run(*richEdit, command);
    else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(focus))
        run(*plainEdit, command);
    else
        run(*const_cast<QLineEdit*>(lineEditOf(focus)), command);
}

} // namespace tavelorn
