/*
 * Tests how the print commands place the page inside the margin, title the print job, choose and
 * remember printers, and report printers that are gone. PageRectangle is tested alone on printer
 * facts. The other tests build a PrintCommands over a workspace and fake printers, dialogs and
 * clock, and read the jobs, dialogs and current printer that the fakes record. commands() builds a
 * fresh PrintCommands on each call, so whatever one call leaves behind must live in the workspace
 * or the fake printers.
 */
#include "app/workspace.h"
#include "expectusererror.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeprinters.h"
#include "output/printcommands.h"
#include "platform/printers.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The margin is in millimetres. The rectangles are in printer dots, measured from the printable
// area's corner.
struct RectangleCase {
    const char* name;
    int margin;
    PrintableArea area;
    QRect expected; ///< left, top, right, bottom as a rectangle; empty for the whole area
};

// Centres the printable area on the paper: the paper is the printable size plus the offset on both
// sides. For example, offset (100, 110) around 4800x6800 gives 5000x7020 paper.
PrintableArea area(int dpi, QPoint offset, QSize printable) {
    PrintableArea facts;
    facts.dotsPerInchX = dpi;
    facts.dotsPerInchY = dpi;
    facts.printable = QRect(offset, printable);
    facts.paper = QRect(QPoint(), printable + QSize(2 * offset.x(), 2 * offset.y()));
    return facts;
}

// QRect's right and bottom are inclusive, so each exclusive edge becomes one less.
QRect fromEdges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

class PageRectangleTest : public testing::TestWithParam<RectangleCase> {};

TEST_P(PageRectangleTest, FollowsTheMarginFromThePapersEdges) {
    const RectangleCase& test = GetParam();
    EXPECT_EQ(PageRectangle(test.area, test.margin), test.expected);
}

// In the first case, 20 mm at 600 dpi is about 472 dots from each paper edge. Less the 100-dot
// offset that is 372 on the left, and 5000 - 472 - 100 = 4428 on the right. Down, it is 472 - 110
// = 362 and 7020 - 472 - 110 = 6438. At 100 mm, 300 dpi gives about 1181 dots, and twice that
// exceeds 2244, so the result is empty. At 2 mm, 47 dots lies inside the 94-dot border, so the
// edges stay at the printable area's own.
INSTANTIATE_TEST_SUITE_P(
    PrinterFacts, PageRectangleTest,
    testing::Values(RectangleCase{"TwentyMillimetresAt600DpiInsideTheUnprintableBorder", 20,
                                  area(600, {100, 110}, {4800, 6800}),
                                  fromEdges(372, 362, 4428, 6438)},
                    RectangleCase{"NoMarginIsTheWholePrintableArea", 0,
                                  area(600, {100, 110}, {4800, 6800}), fromEdges(0, 0, 4800, 6800)},
                    RectangleCase{"AMarginThatLeavesNoRoomGivesTheWholeArea", 100,
                                  area(300, {0, 0}, {2244, 3300}), QRect()},
                    RectangleCase{"AMarginNarrowerThanTheBorderStartsAtTheBorder", 2,
                                  area(600, {94, 94}, {4772, 6826}), fromEdges(0, 0, 4772, 6826)},
                    RectangleCase{"DifferentResolutionsAcrossAndDown", 10,
                                  [] {
                                      // 10 mm is about 118 dots across at 300 dpi and 236 down at
                                      // 600 dpi. That gives right 2480 - 118 = 2362 and bottom
                                      // 3508 - 236 = 3272.
                                      PrintableArea facts = area(300, {0, 0}, {2480, 3508});
                                      facts.dotsPerInchY = 600;
                                      return facts;
                                  }(),
                                  fromEdges(118, 236, 2362, 3272)}),
    [](const testing::TestParamInfo<RectangleCase>& test) { return std::string(test.param.name); });

class PrintCommandsTest : public testing::Test {
protected:
    PrintCommandsTest() {
        // The body and the final document hold different text, and the job must carry the final
        // document.
        printers.printers = {"Laser", "PDF", "APICRYPT"};
        printers.current = "Laser";
        printers.area = area(600, {100, 110}, {4800, 6800});
        workspace.RTF_BODY.SetText("FROTTIS");
        workspace.RTF.SetText("FROTTIS\nnormal");
        workspace.title = "BILAN";
    }

    PrintCommands commands() { return PrintCommands(workspace, printers, dialogs, clock); }

    Workspace workspace;
    FakePrinters printers;
    FakeDialogs dialogs;
    FakeClock clock;
};

TEST_F(PrintCommandsTest, TheJobTitleIsTheFirstThreeFieldsTheTitleAndTheDate) {
    const struct {
        const char* fields;
        const char* expected;
    } cases[] = {
        {"A=AAA;B=BBB;C=CCC;D=DDD", "AAA BBB CCC [BILAN] 20261212"},
        {"A=1;B=2", "1 2  [BILAN] 20261212"},
        {"", "   [BILAN] 20261212"},
        {"NOM=X;NOM=Y;A=1", "X X 1 [BILAN] 20261212"}, // a name's first entry gives its value
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.fields);
        // An empty fields string gives an empty list rather than one empty field. The title takes
        // the values of the first three field names, leaves an empty slot between spaces for each
        // missing one, then adds the title in brackets and the fake clock's date.
        workspace.fields.assign(*test.fields ? FieldList::splitArgument(test.fields)
                                             : QStringList());
        EXPECT_EQ(commands().PrintJobTitle(), test.expected);
    }
}

TEST_F(PrintCommandsTest, AnEmptyBodyIsNotPrinted) {
    workspace.RTF_BODY.Clear();
    // An answer is queued, yet the empty body must stop the command before any dialog opens.
    printers.printDialogAnswers = {"Laser"};
    commands().DoPrint();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Plain);
    EXPECT_EQ(dialogs.messages[0].text, "Ce document n'a pas de contenu !");
    EXPECT_TRUE(printers.printDialogsOn.empty());
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(PrintCommandsTest, CancellingThePrintDialogPrintsNothing) {
    // No dialog answer is queued, and the test expects no job and the current printer unchanged.
    commands().DoPrint();
    EXPECT_EQ(printers.printDialogsOn, std::vector<QString>{"Laser"});
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(printers.current, "Laser");
}

TEST_F(PrintCommandsTest, PrintsTheFinalDocumentInsideTheMarginOnThePrinterChosenWhichStays) {
    workspace.fields.assign(FieldList::splitArgument("NOM=DUPONT;PRENOM=Jeanne;DDN=01/02/1960"));
    // 20.4 mm is expected to give the same edges as the 20 mm rectangle case at the same
    // resolution and offset.
    workspace.margin = 20.4;
    printers.printDialogAnswers = {"PDF"};
    commands().DoPrint();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "PDF");
    EXPECT_EQ(printers.jobs[0].text, "FROTTIS\nnormal");
    EXPECT_EQ(printers.jobs[0].title, "DUPONT Jeanne 01/02/1960 [BILAN] 20261212");
    EXPECT_EQ(printers.jobs[0].pageRect, fromEdges(372, 362, 4428, 6438));

    // The second print's dialog must open on PDF, the printer chosen the first time.
    printers.printDialogAnswers = {"PDF"};
    commands().DoPrint();
    EXPECT_EQ(printers.printDialogsOn.back(), "PDF") << "the dialog's choice outlives the print";
}

TEST_F(PrintCommandsTest, AMarginWithNoRoomPrintsOnTheWholePrintableArea) {
    workspace.margin = 100;
    printers.area = area(300, {0, 0}, {2244, 3300});
    printers.printDialogAnswers = {"Laser"};
    commands().DoPrint();
    ASSERT_EQ(printers.jobs.size(), 1u);
    // With no room for the margin, the job uses the whole printable area in place of
    // PageRectangle's empty rectangle.
    EXPECT_EQ(printers.jobs[0].pageRect, QRect(0, 0, 2244, 3300));
}

TEST_F(PrintCommandsTest, APrinterTheSystemDoesNotListIsReportedAndTheCurrentOneStays) {
    // An uninstalled name raises a user error and leaves the current printer unchanged.
    expectUserError([this] { commands().SelectPrinterByName("Ancienne"); },
                    "L'imprimante \"Ancienne\" n'est pas installée sur ce poste.\r\n\r\nRien n'a "
                    "été imprimé.");
    EXPECT_EQ(printers.current, "Laser");
    commands().SelectPrinterByName("PDF");
    EXPECT_EQ(printers.current, "PDF");
    EXPECT_TRUE(commands().HasPrinters());
    EXPECT_EQ(commands().CurrentPrinterName(), "PDF");
}

TEST_F(PrintCommandsTest, TheListedPrinterBecomesCurrentWhenOneIsSelected) {
    workspace.printers.names = printers.printers;
    workspace.printers.selected = -1;
    // With no line selected (-1) the current printer stays. Index 2 then makes APICRYPT current.
    commands().selectListedPrinter();
    EXPECT_EQ(printers.current, "Laser");
    workspace.printers.selected = 2;
    commands().selectListedPrinter();
    EXPECT_EQ(printers.current, "APICRYPT");
}

TEST_F(PrintCommandsTest, AListedPrinterRemovedSinceIsReportedAndTheListShowsTheCurrentOne) {
    workspace.printers.names = printers.printers;
    // The workspace list still shows PDF at index 1 after the system stops listing it.
    printers.printers.removeAll("PDF");
    workspace.printers.selected = 1; // "PDF", as the list was filled
    expectUserError([this] { commands().selectListedPrinter(); },
                    "L'imprimante \"PDF\" n'est plus installée sur ce poste.");
    EXPECT_EQ(printers.current, "Laser");
    // After the error the list is refilled from the system's printers and selects the current one.
    EXPECT_EQ(workspace.printers.names, printers.printers);
    EXPECT_EQ(workspace.printers.selectedName(), "Laser");
}

TEST_F(PrintCommandsTest, ARightClickOnThePrintButtonMakesTheListedPrinterTheDefaultOnceConfirmed) {
    workspace.printers.names = printers.printers;
    workspace.printers.defaultPrinterName = "Laser";
    workspace.printers.selected = -1;
    commands().designateDefaultPrinter();
    EXPECT_TRUE(dialogs.messages.empty()) << "nothing selected, nothing asked";

    workspace.printers.selected = 1;
    // The first confirmation is cancelled and changes nothing. The second makes PDF both the
    // default name and the current printer.
    dialogs.answers = {Answer::Cancel, Answer::Ok};
    commands().designateDefaultPrinter();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Remettre l'imprimante \"PAR DEFAUT\" :\r\n\r\n\"PDF\r\n\r\nPour désigner une "
              "imprimante vous devez d'abord la selectionner dans la liste des imprimantes "
              "disponibles");
    EXPECT_EQ(workspace.printers.defaultPrinterName, "Laser");
    EXPECT_EQ(printers.current, "Laser");

    commands().designateDefaultPrinter();
    EXPECT_EQ(workspace.printers.defaultPrinterName, "PDF");
    EXPECT_EQ(printers.current, "PDF");
}

} // namespace
} // namespace tavelorn
