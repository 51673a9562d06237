#include "editingcommands.h"

#include "app/workspace.h"
#include "platform/view.h"

namespace tavelorn {

EditingCommands::EditingCommands(Workspace& workspace, View& view, Dialogs& dialogs)
    : workspace_(workspace)
    , view_(view)
    , dialogs_(dialogs) {}

void EditingCommands::editorEntered(const RichDocument& editor) {
    headerEnteredLast_ = &editor == &workspace_.RTF_HEAD;
}

RichDocument& EditingCommands::focusTarget() {
    return view_.hasFocus(workspace_.RTF_HEAD) ? workspace_.RTF_HEAD : workspace_.RTF_BODY;
}

RichDocument& EditingCommands::lastEnteredTarget() {
    return headerEnteredLast_ ? workspace_.RTF_HEAD : workspace_.RTF_BODY;
}

void EditingCommands::setStyle(FontStyle, bool) {}
void EditingCommands::toggleBullets() {}
void EditingCommands::number() {}
void EditingCommands::align(Alignment) {}
void EditingCommands::setColor(const QColor&) {}
void EditingCommands::setBackColor(const QColor&) {}
void EditingCommands::setFontSize(int) {}
void EditingCommands::setFontName(const QString&) {}
void EditingCommands::chooseBaseFont() {}
void EditingCommands::setHeadBaseSize(int) {}
void EditingCommands::setBodyBaseSize(int) {}
void EditingCommands::insertField(const QString&) {}
void EditingCommands::insertAllFields() {}

SelectionLook EditingCommands::bodySelectionLook() const {
    return {};
}

} // namespace tavelorn
