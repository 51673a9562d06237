/*
 * Tests DesignatedPrinters, which prints the recomposed body on one of two printers designated in
 * the workspace's printer settings, and designates those printers from the printer list or from a
 * setup dialog. Printing goes through PrintCommands to FakePrinters, which queues the answers of
 * the print and setup dialogs, records the jobs and tracks the current printer. The tests check
 * that the printer current before a print is current again afterwards, whatever the outcome. A
 * designated printer missing from the list raises a UserError, and an empty designation leads
 * through the setup dialog first.
 */
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeprinters.h"
#include "fakes/fakeview.h"
#include "output/designatedprinters.h"
#include "output/printcommands.h"
#include "pipeline/usererror.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

class DesignatedPrintersTest : public testing::Test {
protected:
    // Three printers with Laser current, a body to print, and the edit page shown so that a switch
    // to the preview shows.
    DesignatedPrintersTest() {
        printers.printers = {"Laser", "PDF Writer", "APICRYPT"};
        printers.current = "Laser";
        workspace.printers.names = printers.printers;
        workspace.RTF_BODY.SetText("FROTTIS\nnormal");
        view.current = QLatin1String(View::editPage);
    }

    // Shortcut used by every print test below.
    void printOn(DesignatedPrinter which) { designated.printOn(which); }

    Workspace workspace;
    FakeClipboard clipboard;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
    FakePrinters printers;
    // Printing and the composer come before designated, which takes both.
    Composer composer{workspace, clipboard, view, dialogs, clock};
    PrintCommands printing{workspace, printers, dialogs, clock};
    DesignatedPrinters designated{workspace, printing, composer, view, dialogs};
};

// The designated name is left as the workspace starts it, and the printer listed under that name
// gets the print dialog and the single job; Laser is kept as the default printer name.
TEST_F(DesignatedPrintersTest, AFreshInstallationPrintsStraightOnThePrinterNamedApicrypt) {
    printers.printDialogAnswers = {"APICRYPT"};
    printOn(DesignatedPrinter::Apicrypt);
    EXPECT_EQ(printers.printDialogsOn, std::vector<QString>{"APICRYPT"});
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "APICRYPT");
    EXPECT_TRUE(printers.jobs[0].text.contains("FROTTIS")) << "composed again before printing";
    EXPECT_EQ(view.current, QLatin1String(View::previewPage));
    EXPECT_EQ(printers.current, "Laser") << "the printer current before is current again";
    EXPECT_EQ(workspace.printers.defaultPrinterName, "Laser");
}

// Each dialog answer is used up by its own print, so a case that queues none sees the dialog
// cancelled and prints nothing.
TEST_F(DesignatedPrintersTest, ThePrinterCurrentBeforeIsCurrentAgainHoweverThePrintEnds) {
    workspace.printers.pdfPrinterName = "PDF Writer";
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::size_t jobs;
    } cases[] = {
        {"printed", [this] { printers.printDialogAnswers = {"PDF Writer"}; }, 1},
        {"dialog cancelled", [] {}, 0},
        {"another printer chosen in the dialog",
         [this] { printers.printDialogAnswers = {"APICRYPT"}; }, 1},
        {"empty body", [this] { workspace.RTF_BODY.Clear(); }, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        printers.jobs.clear();
        printers.current = "Laser";
        test.prepare();
        printOn(DesignatedPrinter::Pdf);
        EXPECT_EQ(printers.jobs.size(), test.jobs);
        EXPECT_EQ(printers.current, "Laser");
    }
    // The last case leaves no job, and the empty body is reported instead of printed.
    EXPECT_EQ(printers.jobs.size(), 0u);
    EXPECT_EQ(dialogs.messages.back().text, "Ce document n'a pas de contenu !");
}

// A designated name missing from the list raises an error quoting it, before any print dialog
// opens and before the current printer changes.
TEST_F(DesignatedPrintersTest, ARemovedDesignatedPrinterIsReportedAndNothingPrintsElsewhere) {
    workspace.printers.apicryptPrinterName = "Ancienne messagerie";
    printers.printDialogAnswers = {"Laser"};
    try {
        printOn(DesignatedPrinter::Apicrypt);
        // Reached only when no error was thrown.
        ADD_FAILURE() << "no error";
    } catch (const UserError& error) {
        EXPECT_TRUE(error.message().contains("\"Ancienne messagerie\""));
    }
    EXPECT_TRUE(printers.printDialogsOn.empty());
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(printers.current, "Laser");
}

// With both names cleared, a warning comes first, then the setup dialog; its choice, or the
// printer already current when the dialog yields nothing, becomes the designation and the selected
// index, and nothing prints until the button is pressed again.
TEST_F(DesignatedPrintersTest, WithoutADesignatedPrinterTheSetUpDialogDesignatesOne) {
    const struct {
        DesignatedPrinter which;
        std::optional<QString> chosen;
        const char* designated;
        const char* warning;
        const char* information;
    } cases[] = {
        {DesignatedPrinter::Pdf, "PDF Writer", "PDF Writer",
         "L'imprimante PDF n'est pas encore définie\r\n\r\nVous devez d'abord définir "
         "l'imprimante PDF",
         "PDF Writer\r\n\r\nsera désormais votre imprimante PDF par défaut\r\n\r\nCliquez à "
         "nouveau sur le  bouton \"PDF\" pour relancer l'impression du document"},
        {DesignatedPrinter::Apicrypt, std::nullopt, "Laser",
         "L'imprimante APICRYPT n'est pas encore définie\r\n\r\nVous devez d'abord définir "
         "l'imprimante APICRYPT",
         "Laser\r\n\r\nsera désormais votre imprimante APICRYPT par défaut\r\n\r\nCliquez à "
         "nouveau sur le  bouton \"APICRYPT\" pour relancer l'impression du document"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.designated);
        workspace.printers.pdfPrinterName.clear();
        workspace.printers.apicryptPrinterName.clear();
        printers.current = "Laser";
        dialogs.messages.clear();
        printers.setupDialogAnswers = {test.chosen};
        printOn(test.which);
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(dialogs.messages[0].text, test.warning);
        EXPECT_EQ(dialogs.messages[1].kind, MessageKind::Information);
        EXPECT_EQ(dialogs.messages[1].text, test.information);
        const PrinterSettings& settings = workspace.printers;
        // Picks the name field that matches the printer kind of this case.
        EXPECT_EQ(test.which == DesignatedPrinter::Pdf ? settings.pdfPrinterName
                                                       : settings.apicryptPrinterName,
                  test.designated);
        EXPECT_EQ(settings.selected, printers.printers.indexOf(test.designated));
        EXPECT_EQ(printers.current, test.designated) << "the printer chosen stays current";
        EXPECT_TRUE(printers.jobs.empty());
    }
}

// Nothing selected asks nothing; with index 2 selected, the first question is cancelled and leaves
// Laser, and the second, answered Ok, designates the third printer and stores its index.
TEST_F(DesignatedPrintersTest, ARightClickDesignatesTheListedPrinterOnceConfirmed) {
    workspace.printers.pdfPrinterName = "Laser";
    workspace.printers.selected = -1;
    designated.designateListed(DesignatedPrinter::Pdf);
    EXPECT_TRUE(dialogs.messages.empty()) << "nothing listed, nothing asked";

    workspace.printers.selected = 2;
    dialogs.answers = {Answer::Cancel, Answer::Ok};
    designated.designateListed(DesignatedPrinter::Pdf);
    EXPECT_EQ(workspace.printers.pdfPrinterName, "Laser");
    designated.designateListed(DesignatedPrinter::Pdf);
    // Three messages: the cancelled question, the confirmed one, and the plain notice.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[1].text,
              "L'imprimante \"PDF\" actuelle est :\r\n\r\n\"Laser\"\r\n\r\nDésigner : "
              "\r\n\r\n\"APICRYPT\"\r\n\r\nComme nouvelle imprimante \"PDF\" ?\r\n\r\nPour "
              "désigner une imprimante vous devez d'abord la selectionner dans la liste des "
              "imprimantes disponibles");
    EXPECT_EQ(dialogs.messages[2].kind, MessageKind::Plain);
    EXPECT_EQ(dialogs.messages[2].text, "APICRYPT est maintenant la nouvelle imprimante \"PDF\" !");
    EXPECT_EQ(workspace.printers.pdfPrinterName, "APICRYPT");
    EXPECT_EQ(workspace.printers.pdfPrinterIndex, 2);
    EXPECT_EQ(workspace.printers.apicryptPrinterIndex, 0);
}

// The silent path designates the selected printer without a question and leaves the index at 0; a
// selection of -1 changes nothing.
TEST_F(DesignatedPrintersTest, ThePrinterListsMenuDesignatesWithoutAQuestionNorIndex) {
    workspace.printers.selected = 1;
    designated.designateListedSilently(DesignatedPrinter::Apicrypt);
    EXPECT_EQ(workspace.printers.apicryptPrinterName, "PDF Writer");
    EXPECT_EQ(workspace.printers.apicryptPrinterIndex, 0);
    EXPECT_TRUE(dialogs.messages.empty());
    workspace.printers.selected = -1;
    designated.designateListedSilently(DesignatedPrinter::Apicrypt);
    EXPECT_EQ(workspace.printers.apicryptPrinterName, "PDF Writer");
}

// From the menu, the chosen printer is designated with a notice lacking the click-again sentence,
// and the current printer goes back to Laser.
TEST_F(DesignatedPrintersTest, TheSetUpMenuDesignatesThePrinterChosenAndKeepsTheCurrentOne) {
    printers.setupDialogAnswers = {"APICRYPT"};
    designated.chooseInSetupDialog(DesignatedPrinter::Apicrypt);
    EXPECT_EQ(workspace.printers.apicryptPrinterName, "APICRYPT");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "APICRYPT\r\n\r\nsera désormais votre imprimante APICRYPT par défaut");
    EXPECT_EQ(printers.current, "Laser");

    // No answer is left, so the dialog yields nothing and the current printer, Laser, stays the
    // PDF one.
    designated.chooseInSetupDialog(DesignatedPrinter::Pdf); // cancelled
    EXPECT_EQ(workspace.printers.pdfPrinterName, "Laser");
}

} // namespace
} // namespace tavelorn
