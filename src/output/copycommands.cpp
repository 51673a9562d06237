/*
 * Puts the final document on the clipboard for the records program and then closes the program.
 * DoCopy and DoAutoCOPY compose through the Composer, copy the workspace's RTF document, and end
 * through endProgram. endProgram lets the window close first and quits only once another program
 * takes the clipboard. The Dialogs processing option decides whether the user is asked or told
 * anything on the way.
 */
#include "copycommands.h"

#include "app/composer.h"
#include "app/documentclipboard.h"
#include "app/workspace.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/view.h"

namespace tavelorn {

namespace {

const QString copyNotice =
    QStringLiteral("Vous pouvez recoller le document Formaté dans le dossier du patient(CTRL+V)"
                   "\r\n\r\nTavelorn va se refermer");
const QString autoCopyNotice = QStringLiteral("Dans le presse-papier");
const QString autoCopyQuestion = QStringLiteral(
    "Dans le mode AUTO-COPIE\r\n\r\n"
    "A l'ouverture du programme,\r\n"
    "La lecture du presse papier est forcée\r\n"
    "- Le traitement des données est lancé automatiquement\r\n"
    "- Puis le document formaté est replacé dans le presse papier\r\n"
    "- Afin d'être récupéré dans le Dossier du patient par un simple \"EDITION/COLLE\" "
    "(ctrl+v)\r\n"
    "Le programme est ensuite automatiquement refermé !\r\n\r\n"
    "[OUI] pour activer [NON] pour désactiver");

} // namespace

CopyCommands::CopyCommands(Workspace& workspace, Composer& composer, Clipboard& clipboard,
                           Dialogs& dialogs, View& view)
    : workspace_(workspace)
    , composer_(composer)
    , clipboard_(clipboard)
    , dialogs_(dialogs)
    , view_(view) {}

void CopyCommands::DoCopy() {
    view_.repaint();
    composer_.composeBodyOnly();
    copyFinalDocument();
    // With dialogs on, Cancel returns before endProgram and the program stays open; without them
    // the program ends at once.
    if (workspace_.isChecked(ProcessingOption::Dialogs) &&
        dialogs_.confirm(Question::OkCancel, QString(), copyNotice) != Answer::Ok)
        return;
    endProgram();
}

void CopyCommands::DoAutoCOPY(const QString& argument) {
    // Emptied first so that the body holds only what the clipboard gives.
    workspace_.RTF_BODY.Clear();
    PasteFromClipboard(workspace_.RTF_BODY, clipboard_);
    workspace_.received.receive(workspace_.RTF_BODY);
    // The particulars are read before composing, so the composed document carries them.
    composer_.readArgument(argument);
    composer_.DoCompose();
    copyFinalDocument();
    if (workspace_.isChecked(ProcessingOption::Dialogs))
        dialogs_.message(MessageKind::Plain, QString(), autoCopyNotice);
    endProgram();
}

void CopyCommands::copyAll() {
    copyFinalDocument();
}

void CopyCommands::setAutoCopyMode() {
    switch (dialogs_.confirm(Question::YesNoCancel, QString(), autoCopyQuestion)) {
    case Answer::Yes:
        workspace_.option(ProcessingOption::AutoCopyMode).checked = true;
        break;
    case Answer::No:
        workspace_.option(ProcessingOption::AutoCopyMode).checked = false;
        break;
    // Cancel, or any other answer, leaves the mode as it was.
    default:
        break;
    }
}

void CopyCommands::copyFinalDocument() {
    // The whole final document is selected before it goes to the clipboard.
    workspace_.RTF.SelectAll();
    CopyToClipboard(workspace_.RTF, clipboard_);
}

void CopyCommands::endProgram() {
    // The configuration is saved as at every close. The records program pastes after the
    // window has gone: where the clipboard's content lives in the program that offered it, the
    // program stays, without a window, until another program takes the clipboard over.
    view_.closeWindow([this] { clipboard_.whenHandedOver([this] { view_.quit(); }); });
}

} // namespace tavelorn
