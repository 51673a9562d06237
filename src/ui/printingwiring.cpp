/*
 * Connects the print commands, the designation of a printer by a non-left click on an output
 * button, and the printer list to the objects that print and designate. Each command is found by
 * name in the action set and runs through the runner. The two designated printers share one table
 * of three command names each, so both get the same three handlers. A row change in the printer
 * list and a recipient click both make the listed printer current, then show the printers again on
 * a later turn of the event loop.
 */
#include "printingwiring.h"

#include "actions.h"
#include "app/workspace.h"
#include "commandrunner.h"
#include "output/designatedprinters.h"
#include "output/printcommands.h"
#include "previewpage.h"
#include "workspacedisplay.h"

#include <QListWidget>
#include <QTimer>

namespace tavelorn {

void wirePrinting(const CommandActions& actions, PrintCommands& printing,
                  DesignatedPrinters& designated, Workspace& workspace, PreviewPage& preview,
                  WorkspaceDisplay& display, const CommandRunner& runner) {
    runner.onCommand(actions, "DoPrint", [&printing] { printing.DoPrint(); });
    runner.onCommand(actions, "printerSetupDefault", [&printing] { printing.showSetupDialog(); });
    // One row per designated printer: the command that prints on it, the one that chooses it in
    // the setup dialog, and the one that designates the listed printer without asking.
    struct DesignatedCommands {
        DesignatedPrinter printer;
        const char* print;
        const char* chooseInDialog;
        const char* chooseListed;
    };
    const DesignatedCommands commands[] = {
        {DesignatedPrinter::Pdf, "DoPDF", "choosePdfPrinter", "selectPdfPrinter"},
        {DesignatedPrinter::Apicrypt, "DoApicrypt", "chooseApicryptPrinter",
         "selectApicryptPrinter"}};
    for (const DesignatedCommands& command : commands) {
        // Copied out of the table so each lambda captures the printer by value; the table is a
        // local array that ends when wirePrinting returns.
        const DesignatedPrinter printer = command.printer;
        // Without a designated printer, the list's selection follows the one just chosen.
        runner.onCommand(actions, command.print, [&display, &designated, printer] {
            designated.printOn(printer);
            display.showPrinters();
        });
        runner.onCommand(actions, command.chooseInDialog,
                         [&designated, printer] { designated.chooseInSetupDialog(printer); });
        runner.onCommand(actions, command.chooseListed,
                         [&designated, printer] { designated.designateListedSilently(printer); });
    }

    // The designation runs through the runner like the commands; the inner lambda keeps its own
    // copy of `which`, so it does not refer to the signal's argument.
    QObject::connect(&preview, &PreviewPage::printerDesignated, &preview,
                     [&runner, &printing, &designated](const QString& which) {
                         runner.run([&printing, &designated, which] {
                             // Any string other than "pdf" or "apicrypt", "default" included,
                             // designates the default printer.
                             if (which == QLatin1String("pdf"))
                                 designated.designateListed(DesignatedPrinter::Pdf);
                             else if (which == QLatin1String("apicrypt"))
                                 designated.designateListed(DesignatedPrinter::Apicrypt);
                             else
                                 printing.designateDefaultPrinter();
                         });
                     });
    // A printer removed meanwhile changes the list: it is shown again once the list is done
    // with the click.
    QListWidget* printers = preview.ListBox_PRINTERS;
    // Shared by the row change and the recipient click. The redisplay waits on a zero-delay timer
    // so it runs after the list has finished with the current event; the timer is bound to the
    // list, so it does not fire once the list is destroyed.
    const auto selectListed = [&runner, &printing, &display, printers] {
        runner.run([&printing] { printing.selectListedPrinter(); });
        QTimer::singleShot(0, printers, [&display] { display.showPrinters(); });
    };
    QObject::connect(printers, &QListWidget::currentRowChanged, printers,
                     [&display, &workspace, selectListed](int row) {
                         // A row change caused while the display refills the list is ignored, so a
                         // refill selects no printer; so is row -1, which QListWidget reports when
                         // no item is current.
                         if (display.isShowing() || row < 0)
                             return;
                         // The row is stored as the selected printer before selectListed runs.
                         workspace.printers.selected = row;
                         selectListed();
                     });
    // A recipient's click too makes the listed printer current: what the panel shows prints.
    QObject::connect(preview.ListBox_EMAIL, &QListWidget::itemClicked, printers, selectListed);
}

} // namespace tavelorn
