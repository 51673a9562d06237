/*
 * Prints on the PDF or Apicrypt printer a practice has designated, and lets the user designate
 * either one. The names and list indexes live in the workspace's PrinterSettings, reached through
 * nameOf and indexOf, which return references so that callers assign through them. Printing and
 * the set-up dialog switch the current printer in PrintCommands. A ReturnToPrinter guard, built
 * after the previous printer's name is saved in defaultPrinterName, selects that printer again
 * when the command leaves, whether by return or by exception.
 */
#include "designatedprinters.h"

#include "app/composer.h"
#include "app/workspace.h"
#include "platform/dialogs.h"
#include "platform/view.h"
#include "printcommands.h"

namespace tavelorn {

namespace {

// How the messages name each printer.
QString wordFor(DesignatedPrinter which) {
    return which == DesignatedPrinter::Pdf ? QStringLiteral("PDF") : QStringLiteral("APICRYPT");
}

const QString lineBreak = QStringLiteral("\r\n\r\n");

const QString selectFirst =
    QStringLiteral("Pour désigner une imprimante vous devez d'abord la "
                   "selectionner dans la liste des imprimantes disponibles");

/// Makes a printer current again when it goes, however the command ends. A failure to return
/// to it must not hide the reason the command stopped.
class ReturnToPrinter {
public:
    ReturnToPrinter(PrintCommands& printing, const QString& name)
        : printing_(printing)
        , name_(name) {}
    ReturnToPrinter(const ReturnToPrinter&) = delete;
    ReturnToPrinter& operator=(const ReturnToPrinter&) = delete;
    ~ReturnToPrinter() {
        try {
            printing_.SelectPrinterByName(name_);
        } catch (const std::exception&) {
            // The printer was removed since: the one chosen for the command stays current.
        }
    }

private:
    PrintCommands& printing_;
    // A reference, so the name is read when the guard is destroyed and must outlive it; both
    // callers pass the workspace's defaultPrinterName.
    const QString& name_;
};

} // namespace

DesignatedPrinters::DesignatedPrinters(Workspace& workspace, PrintCommands& printing,
                                       Composer& composer, View& view, Dialogs& dialogs)
    : workspace_(workspace)
    , printing_(printing)
    , composer_(composer)
    , view_(view)
    , dialogs_(dialogs) {}

QString& DesignatedPrinters::nameOf(DesignatedPrinter which) {
    PrinterSettings& settings = workspace_.printers;
    return which == DesignatedPrinter::Pdf ? settings.pdfPrinterName : settings.apicryptPrinterName;
}

int& DesignatedPrinters::indexOf(DesignatedPrinter which) {
    PrinterSettings& settings = workspace_.printers;
    return which == DesignatedPrinter::Pdf ? settings.pdfPrinterIndex
                                           : settings.apicryptPrinterIndex;
}

void DesignatedPrinters::printOn(DesignatedPrinter which) {
    QString& defaultName = workspace_.printers.defaultPrinterName;
    // Recorded before any switch so the guard below can return to it.
    defaultName = printing_.CurrentPrinterName();
    const QString designated = nameOf(which);
    if (designated.isEmpty()) {
        const QString word = wordFor(which);
        dialogs_.message(
            MessageKind::Warning, QString(),
            QStringLiteral("L'imprimante %1 n'est pas encore définie").arg(word) + lineBreak +
                QStringLiteral("Vous devez d'abord définir l'imprimante %1").arg(word));
        designateFromSetupDialog(which);
        PrinterSettings& settings = workspace_.printers;
        // The list's selection follows the printer now current; a name missing from the list gives
        // -1.
        settings.selected =
            static_cast<int>(settings.names.indexOf(printing_.CurrentPrinterName()));
        dialogs_.message(
            MessageKind::Information, QString(),
            nameOf(which) + lineBreak +
                QStringLiteral("sera désormais votre imprimante %1 par défaut").arg(word) +
                lineBreak +
                QStringLiteral("Cliquez à nouveau sur le  bouton \"%1\" pour relancer "
                               "l'impression du document")
                    .arg(word));
        // Nothing is printed on this path; the user clicks again to print.
        return;
    }
    // Built before the switch, so a throw from selecting, composing or printing still returns to
    // the previous printer.
    const ReturnToPrinter restore(printing_, defaultName);
    printing_.SelectPrinterByName(designated);
    composer_.DoCompose();
    view_.showPage(QLatin1String(View::previewPage));
    printing_.DoPrint();
}

void DesignatedPrinters::designateListed(DesignatedPrinter which) {
    const QString listed = workspace_.printers.selectedName();
    // With nothing selected in the list there is nothing to designate, and no question is asked.
    if (listed.isEmpty())
        return;
    const QString word = wordFor(which);
    const Answer answer =
        dialogs_.confirm(Question::OkCancel, QString(),
                         QStringLiteral("L'imprimante \"%1\" actuelle est :").arg(word) +
                             lineBreak + QLatin1Char('"') + nameOf(which) + QLatin1Char('"') +
                             lineBreak + QStringLiteral("Désigner : ") + lineBreak +
                             QLatin1Char('"') + listed + QLatin1Char('"') + lineBreak +
                             QStringLiteral("Comme nouvelle imprimante \"%1\" ?").arg(word) +
                             lineBreak + selectFirst);
    if (answer != Answer::Ok)
        return;
    nameOf(which) = listed;
    // The list index is stored alongside the name, taken from the selection the name came from.
    indexOf(which) = workspace_.printers.selected;
    dialogs_.message(
        MessageKind::Plain, QString(),
        listed + QStringLiteral(" est maintenant la nouvelle imprimante \"%1\" !").arg(word));
}

void DesignatedPrinters::designateListedSilently(DesignatedPrinter which) {
    const QString listed = workspace_.printers.selectedName();
    // Only the name is set here; the stored index stays as it was.
    if (!listed.isEmpty())
        nameOf(which) = listed;
}

void DesignatedPrinters::chooseInSetupDialog(DesignatedPrinter which) {
    QString& defaultName = workspace_.printers.defaultPrinterName;
    defaultName = printing_.CurrentPrinterName();
    // The set-up dialog changes the current printer; the guard makes the earlier one current again
    // when the function leaves, after the message.
    const ReturnToPrinter restore(printing_, defaultName);
    designateFromSetupDialog(which);
    dialogs_.message(
        MessageKind::Information, QString(),
        nameOf(which) + lineBreak +
            QStringLiteral("sera désormais votre imprimante %1 par défaut").arg(wordFor(which)));
}

void DesignatedPrinters::designateFromSetupDialog(DesignatedPrinter which) {
    printing_.showSetupDialog();
    // Read after the dialog closes, from the printer it left current.
    nameOf(which) = printing_.CurrentPrinterName();
}

} // namespace tavelorn
