#pragma once

#include <QRect>
#include <QString>

namespace tavelorn {

class Clock;
class Dialogs;
class Printers;
class RichDocument;
class Workspace;
struct PrintableArea;

/// The page rectangle for a margin of `margin` millimetres on all four sides, in device
/// dots from the printable area's top left corner; empty (the whole printable area) when
/// the margin leaves no room.
QRect PageRectangle(const PrintableArea& area, int margin);

/// Printing the final document on the current printer, and choosing that printer.
class PrintCommands {
public:
    PrintCommands(Workspace& workspace, Printers& printers, Dialogs& dialogs, const Clock& clock);

    /// "Imprimer": the print dialog on the current printer, then the whole final document
    /// inside the margin; nothing when the body is empty or the dialog is cancelled.
    void DoPrint();
    /// The first three fields' values, the title and the date: "AAA BBB CCC [BILAN] 20261212".
    QString PrintJobTitle() const;
    void PrintWithMargin(const RichDocument& document, const QString& title, int margin);

    bool HasPrinters() const;
    QString CurrentPrinterName() const;
    /// Makes the named printer current with its default settings; a printer the system does
    /// not list is reported, and the current printer stays.
    void SelectPrinterByName(const QString& name);

    /// The printer set-up dialog: the printer chosen there becomes current.
    void showSetupDialog();
    /// A click in the printer list (or the recipient list): its selected printer becomes
    /// current; nothing when none is selected. A printer removed since the list was filled is
    /// reported, and the list shows the installed printers with the current one selected.
    void selectListedPrinter();
    /// A right click on the print button: the listed printer becomes the one to return to
    /// after a PDF or secure-messaging print, once confirmed.
    void designateDefaultPrinter();

private:
    Workspace& workspace_;
    Printers& printers_;
    Dialogs& dialogs_;
    const Clock& clock_;
};

} // namespace tavelorn
