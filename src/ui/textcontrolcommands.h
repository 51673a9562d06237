#pragma once

class QWidget;

namespace tavelorn {

/// The clipboard and undo commands of whatever text control holds the focus.
enum class TextCommand { Cut, Copy, Paste, Delete, SelectAll, Undo };

/// Whether `command` can run on `focus`: it must be a text control; cut, copy and delete
/// need a selection, paste text on the clipboard, undo a change to undo.
bool textCommandAvailable(const QWidget* focus, TextCommand command);

/// Runs `command` on `focus` when it can.
void runTextCommand(QWidget* focus, TextCommand command);

} // namespace tavelorn
