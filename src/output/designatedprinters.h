#pragma once

#include <QString>

namespace tavelorn {

class Composer;
class Dialogs;
class PrintCommands;
class View;
class Workspace;

/// The two printers a practice designates: one that makes PDF files, one that sends the
/// document through the secure medical messaging client.
enum class DesignatedPrinter { Pdf, Apicrypt };

/// Printing on a designated printer, and designating it.
class DesignatedPrinters {
public:
    DesignatedPrinters(Workspace& workspace, PrintCommands& printing, Composer& composer,
                       View& view, Dialogs& dialogs);

    /// `DoPDF` or `DoApicrypt`: composes again and prints on the designated printer, then
    /// the printer current before is current again, whatever happened. Without a designated
    /// printer, asks for one in the set-up dialog instead of printing.
    void printOn(DesignatedPrinter which);
    /// A right click on the button of that printer: the listed printer becomes it, once
    /// confirmed.
    void designateListed(DesignatedPrinter which);
    /// The printer list's menu: the listed printer becomes it, without a question.
    void designateListedSilently(DesignatedPrinter which);
    /// The menu "Configurer l'impression": the printer chosen in the set-up dialog becomes
    /// it; the current printer stays.
    void chooseInSetupDialog(DesignatedPrinter which);

private:
    QString& nameOf(DesignatedPrinter which);
    int& indexOf(DesignatedPrinter which);
    /// The printer chosen in the set-up dialog (the current one when cancelled) becomes it.
    void designateFromSetupDialog(DesignatedPrinter which);

    Workspace& workspace_;
    PrintCommands& printing_;
    Composer& composer_;
    View& view_;
    Dialogs& dialogs_;
};

} // namespace tavelorn
