/*
 * Drives Composer over one Workspace, with fakes standing in for the clipboard, the view, the
 * dialogs, the clock and, for the timer, the printers, then checks the workspace's rich documents
 * and what the fakes recorded. The fixture's composer() builds a new Composer for each call over
 * the same workspace and fakes, so whatever one call leaves for the next is held there; the timer
 * test keeps one instance across its start and its ticks. start(argument) fills the fields, reads
 * the clipboard into RTF_BODY and composes. DoCompose turns RTF_HEAD and RTF_BODY into RTF, while
 * `received` keeps the result as it arrived and `changes` ties each rule's effect to a line;
 * escape clears both.
 */
#include "app/composer.h"
#include "app/workspace.h"
#include "expectusererror.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeprinters.h"
#include "fakes/fakeview.h"
#include "qtprinters.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The example argument of the records program, filled in for a fictitious patient.
const QString exampleArgument = QStringLiteral(
    "CIVILITE=Madame;NOM=DUPONT;PRENOM=Jeanne;DDN=01/02/1960;AGE=66 ans;ADRESSE=1 rue de la "
    "Paix;CP=75002;VILLE=PARIS;TEL1=0102030405;SECU=2600175002001;MED_NOM=MARTIN;MED_PRENOM="
    "Paul;MED_TITRE=Dr;MED_ADRESSE=3 place Verte;MED_CODE=28000;MED_VILLE=CHARTRES;MED_TEL=0203");

// A result as the clipboard holds it: seven lines, each ending in CRLF, the end marker last.
// split("\r\n") gives eight pieces, the last one empty, which is why the tests take first(7).
const QString smearReport = QStringLiteral("FROTTIS\r\n"
                                           "Prélèvement du 10/12/2026\r\n"
                                           "EXAMEN CYTOLOGIQUE\r\n"
                                           "Cellularité : 12 %\r\n"
                                           "Hématies : 4,52 T/l\r\n"
                                           "Conclusion : frottis normal\r\n"
                                           "****FINFICHIER****\r\n");

class ComposerTest : public testing::Test {
protected:
    // Returned by value, and built over the fixture's members, so every call sees the same
    // workspace and fakes.
    Composer composer() { return Composer(workspace, clipboard, view, dialogs, clock); }

    // Searches RTF from position 0 over a span of 1 << 20 (1,048,576) characters and compares the
    // background of the first character found. Text that is not there gives false. It moves RTF's
    // selection, so any check of SelStart has to come before it.
    bool styledAt(const QString& text, const QColor& background) {
        RichDocument& document = workspace.RTF;
        const int position = document.FindText(text, 0, 1 << 20);
        if (position < 0)
            return false;
        document.SetSelStart(position);
        document.SetSelLength(1);
        return document.SelAttributes().BackColor() == background;
    }

    Workspace workspace;
    FakeClipboard clipboard;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
};

TEST_F(ComposerTest, TheTypicalRunFormatsASmearReport) {
    // Only the cytology heading is a known title, so only it should get the blank lines checked
    // further down.
    workspace.lineLists["MEMO_TITRES"].lines = {"EXAMEN CYTOLOGIQUE"};
    clipboard.content.plainText = smearReport;
    // The result waits on the fake clipboard, and start reads it and composes in one call.
    composer().start(exampleArgument);

    EXPECT_EQ(workspace.title, "FROTTIS");
    EXPECT_EQ(workspace.commandLineText, exampleArgument);
    const QString text = workspace.RTF.Text();
    // The header opens with the argument's MED_TITRE, MED_NOM and MED_PRENOM, and the date and
    // time after them are those of the fake clock, so the expected text stays fixed.
    EXPECT_TRUE(text.startsWith("Imprimé par le Dr MARTIN Paul \tLe \r\n12/12/2026 à \r\n09:30:00"))
        << text.toStdString();
    // The patient line is built from the argument's CIVILITE, NOM, PRENOM, DDN and AGE.
    EXPECT_TRUE(text.contains("Madame DUPONT Jeanne\r\nné(e) le 01/02/1960 (66 ans)\r\n"));
    EXPECT_FALSE(text.contains("FINFICHIER"));
    // No '<' may remain in the text, so no field marker can survive the composition.
    EXPECT_FALSE(text.contains('<'));
    EXPECT_TRUE(text.contains("\r\n\r\nEXAMEN CYTOLOGIQUE\r\n\r\n")) << "titles get a line around";
    // Checked before the styledAt calls, because they move the selection.
    EXPECT_EQ(workspace.RTF.SelStart(), 0) << "the preview shows the top";
    EXPECT_TRUE(styledAt("4,52", QColor(153, 180, 209))) << "values take the VALEUR look";
    EXPECT_TRUE(styledAt("EXAMEN CYTOLOGIQUE", QColor(0, 0, 255))) << "the title style";
}

TEST_F(ComposerTest, CommandeFillsTheFieldsAndComposesOnlyWithAnArgument) {
    // An empty argument sets only the warning text. The view is not repainted, and the repaint
    // count serves as the sign that a composition ran.
    composer().COMMANDE(QString());
    EXPECT_EQ(workspace.commandLineText, "Ligne de commande vide !");
    EXPECT_EQ(view.repaints, 0);
    composer().COMMANDE("A=1;B=2;");
    // "A=1;B=2;" ends with a separator, so splitting it gives three entries, the last one empty.
    EXPECT_EQ(workspace.fields.entries(), (QStringList{"A=1", "B=2", ""}));
    EXPECT_EQ(view.repaints, 1);
}

// The body is filled only when chk_ClipBoard is checked and the body is empty. The third read
// offers newer text but finds the body full, so the body keeps what it had.
TEST_F(ComposerTest, TheClipboardFillsOnlyAnEmptyBodyWhenTheOptionAllows) {
    clipboard.content.plainText = "from the clipboard";
    workspace.switches["chk_ClipBoard"].checked = false;
    composer().ClipBoard_READ();
    EXPECT_EQ(workspace.RTF_BODY.Text(), "");
    workspace.switches["chk_ClipBoard"].checked = true;
    composer().ClipBoard_READ();
    EXPECT_EQ(workspace.RTF_BODY.Text(), "from the clipboard");
    clipboard.content.plainText = "newer";
    composer().ClipBoard_READ();
    EXPECT_EQ(workspace.RTF_BODY.Text(), "from the clipboard");
}

// start leaves a body that the rules have changed, while `received` keeps the seven lines as they
// arrived. Composing again from that changed body does not overwrite `received`.
TEST_F(ComposerTest, TheResultReadIsKeptAsItArrivedWhileTheRulesChangeTheBody) {
    clipboard.content.plainText = smearReport;
    composer().start(exampleArgument);
    EXPECT_FALSE(workspace.RTF_BODY.Text().contains("FINFICHIER")) << "the rules ran";
    EXPECT_EQ(workspace.received.lines(), smearReport.split("\r\n").first(7));
    composer().DoCompose();
    EXPECT_EQ(workspace.received.lines().last(), "****FINFICHIER****") << "and still after";
}

TEST_F(ComposerTest, OnlyTheNextResultOrEscapeReplacesTheResultReceived) {
    clipboard.content.plainText = "first result\r\n****FINFICHIER****";
    composer().ClipBoard_READ();
    clipboard.content.plainText = "second result";
    composer().ClipBoard_READ(); // the body is not empty: nothing arrives
    EXPECT_EQ(workspace.received.lines(), (QStringList{"first result", "****FINFICHIER****"}));
    composer().DoCompose();
    // The default rules delete the end-marker line and record that as the single change.
    ASSERT_EQ(workspace.changes.changes().size(), 1u) << "the last line deleted";
    // escape clears both the result received and the recorded changes, so the next clipboard read
    // counts as a new result.
    composer().escape();
    EXPECT_TRUE(workspace.received.isEmpty());
    EXPECT_TRUE(workspace.changes.changes().empty());
    composer().ClipBoard_READ();
    EXPECT_EQ(workspace.received.lines(), QStringList{"second result"});
}

// A body that was set directly, without a clipboard read, becomes the result received at its first
// composition.
TEST_F(ComposerTest, ABodyThatArrivedOtherwiseIsReceivedWhenItIsFirstComposed) {
    workspace.RTF_BODY.SetText("typed by hand\r\n****FINFICHIER****");
    composer().DoCompose();
    EXPECT_EQ(workspace.received.lines(), (QStringList{"typed by hand", "****FINFICHIER****"}));
}

TEST_F(ComposerTest, ComposingFromTheResultReceivedTracesEveryChangeToItsLine) {
    clipboard.content.plainText = smearReport;
    composer().start(exampleArgument);
    // Gives the line of the first ContainingLineDeleted change, or -1 when there is none.
    const auto deletedLine = [this] {
        const auto& changes = workspace.changes.changes();
        const auto deleted = std::find_if(changes.begin(), changes.end(), [](const BodyChange& c) {
            return c.kind == ChangeKind::ContainingLineDeleted;
        });
        return deleted == changes.end() ? -1 : deleted->line;
    };
    // The contains list is replaced only after start, so only the compositions that follow use
    // "normal".
    workspace.lineLists["MEMO_LIGNE_SUPPR_CONTIENT"].lines = {"normal"};
    composer().DoCompose(); // the body as the last composition left it: its lines are known
    EXPECT_EQ(deletedLine(), 6);

    // After a hand edit the body's first line is the one that holds "normal", and the change is
    // traced to it.
    workspace.RTF_BODY.SetText("Conclusion : frottis normal\r\nedited by hand");
    composer().DoCompose();
    EXPECT_EQ(deletedLine(), 0) << "the body's lines are no longer the result's";

    // composeFromReceived puts the result received back in place of the edited body and composes
    // it, so the changes point to the result's lines again.
    composer().composeFromReceived();
    EXPECT_FALSE(workspace.RTF_BODY.Text().contains("edited by hand"));
    EXPECT_TRUE(workspace.RTF_BODY.Text().contains("Cellularité : 12 %"));
    EXPECT_EQ(deletedLine(), 6);
    EXPECT_FALSE(workspace.RTF.Text().contains("frottis normal"));
}

TEST_F(ComposerTest, StartSetsTheTitleAndTheKnownTitles) {
    // With no argument the title is a fixed prefix followed by the fake clock's date and time.
    composer().start(QString());
    EXPECT_EQ(workspace.title, "Korvil_2026_12_12-093000");
    EXPECT_EQ(workspace.titleEntries.lines, (QStringList{"MAMMOGRAPHIE", "FROTTIS"}));
    EXPECT_EQ(workspace.RTF.Text(), "") << "no argument, no composition";
}

// "(" is not a valid regular expression, so the label step throws UserError partway through. The
// steps before it still stand: the replacement "****FIN****= ^" has turned the first line into " ^
// x", and the end-marker line is gone.
TEST_F(ComposerTest, AnErrorEndsTheCompositionAndKeepsWhatWasDone) {
    workspace.patterns["Edit_REGEX_LABEL"].text = "(";
    workspace.RTF_BODY.SetText("****FIN**** x\r\n****FINFICHIER****");
    EXPECT_THROW(composer().DoCompose(), UserError);
    EXPECT_EQ(workspace.RTF_BODY.Text(), " ^ x\r\n") << "the cleaning before the error stays";
    EXPECT_TRUE(workspace.RTF.Text().startsWith("Imprimé par")) << "the header was appended";
    EXPECT_FALSE(workspace.RTF.Text().contains(" ^ x")) << "the body was not";
}

TEST_F(ComposerTest, ACompositionLeavesNothingToUndoEvenWhenAnErrorEndsIt) {
    const std::pair<const char*, QString> endings[] = {{"finished", "x"},
                                                       {"ended by an error", "("}};
    // One pattern that lets the composition finish and one that ends it with an error. The catch
    // lets both endings reach the same checks.
    for (const auto& [ending, pattern] : endings) {
        SCOPED_TRACE(ending);
        workspace.patterns["Edit_REGEX_LABEL"].text = pattern;
        workspace.RTF_BODY.SetText("****FIN**** x\r\n****FINFICHIER****");
        workspace.RTF_BODY.SetSelStart(0);
        // Typing into the body first makes undo available, so the checks after composing show that
        // the composition cleared it.
        workspace.RTF_BODY.SetSelText("typed ");
        ASSERT_TRUE(workspace.RTF_BODY.document().isUndoAvailable());
        try {
            composer().DoCompose();
        } catch (const UserError&) {
        }
        EXPECT_FALSE(workspace.RTF.document().isUndoAvailable());
        EXPECT_FALSE(workspace.RTF_BODY.document().isUndoAvailable());
        EXPECT_FALSE(workspace.RTF_BODY.document().isRedoAvailable());

        // What the user does afterwards is undone as usual.
        workspace.RTF.SetSelStart(0);
        const QString composed = workspace.RTF.Text();
        // Typing into the composed document and undoing once gives back the composed text, so undo
        // still works for the user's own edits.
        workspace.RTF.SetSelText("typed ");
        workspace.RTF.document().undo();
        EXPECT_EQ(workspace.RTF.Text(), composed);
    }
}

TEST_F(ComposerTest,
       TheCursorIsBusyAndNothingLaidOutWhileTheCompositionWorksAndNotAfterEvenAnError) {
    const std::pair<const char*, QString> endings[] = {{"finished", "x"},
                                                       {"ended by an error", "("}};
    for (const auto& [ending, pattern] : endings) {
        SCOPED_TRACE(ending);
        // The fake view lives across both endings, so its counters are reset before each one.
        view.pagesShown.clear();
        view.pagesShownBusy = 0;
        view.pagesShownHeld = 0;
        workspace.patterns["Edit_REGEX_LABEL"].text = pattern;
        workspace.RTF_BODY.SetText("****FIN**** x\r\n****FINFICHIER****");
        try {
            composer().DoCompose();
        } catch (const UserError&) {
        }
        EXPECT_FALSE(view.pagesShown.isEmpty());
        // Every page shown during the composition counts as shown while busy and as shown with the
        // layout held. After it finishes, even by an error, neither state is left on.
        EXPECT_EQ(view.pagesShownBusy, view.pagesShown.size()) << "every step's page is shown busy";
        EXPECT_FALSE(view.busy);
        EXPECT_EQ(view.pagesShownHeld, view.pagesShown.size())
            << "every step's page is shown with the layout held";
        EXPECT_FALSE(view.layoutHeld);
    }
}

// With chk_BODY off, the end marker and the italic style come through unchanged. The brackets
// around "keep" are still removed.
TEST_F(ComposerTest, WithoutBodyProcessingTheBodyArrivesAsItWas) {
    workspace.switches["chk_BODY"].checked = false;
    workspace.RTF_BODY.SetText("****FINFICHIER****\r\n[keep]");
    workspace.RTF_BODY.SelectAll();
    workspace.RTF_BODY.SelAttributes().SetStyle(FontStyle::Italic, true);
    composer().DoCompose();
    EXPECT_TRUE(workspace.RTF.Text().contains("****FINFICHIER****\r\nkeep"));
    workspace.RTF.SetSelStart(workspace.RTF.FindText("keep", 0, 1 << 20));
    workspace.RTF.SetSelLength(1);
    EXPECT_TRUE(workspace.RTF.SelAttributes().Style().testFlag(FontStyle::Italic));
}

TEST_F(ComposerTest, TheBodyOnlyCompositionHasNoHeader) {
    workspace.RTF_BODY.SetText("Résultat <NOM>\r\n");
    workspace.fields.assign({"NOM=DUPONT"});
    // No header comes before the body, and <NOM> is filled from the fields.
    composer().composeBodyOnly();
    // the body's last line arrives with its break; no empty line is left after it
    EXPECT_EQ(workspace.RTF.Text(), "Résultat DUPONT\r\n");
    EXPECT_EQ(workspace.RTF.Lines().Count(), 1);
}

// When the fake view refuses focus, the markers <NOM> and [x] are left in the final document as
// they were appended.
TEST_F(ComposerTest, AFinalDocumentWithoutFocusStaysAsAppended) {
    view.takesFocus = false;
    workspace.RTF_BODY.SetText("[x]");
    composer().DoCompose();
    EXPECT_TRUE(workspace.RTF.Text().contains("<NOM>"));
    EXPECT_TRUE(workspace.RTF.Text().contains("[x]"));
}

TEST_F(ComposerTest, SwitchesDecideMarkersAndBlankLines) {
    // The header is cleared, so the expected text starts with the single empty line that an empty
    // header still gives.
    workspace.RTF_HEAD.Clear();
    workspace.RTF_BODY.SetText("<NOM>\r\nA\r\n\r\n\r\nB");
    workspace.switches["chk_DelEmplyBalises"].checked = false;
    workspace.switches["chk_DelDoubleSaut"].checked = false;
    composer().DoCompose();
    // an empty header still arrives as one empty line
    EXPECT_EQ(workspace.RTF.Text(), "\r\n<NOM>\r\nA\r\n\r\n\r\nB\r\n");
    workspace.switches["chk_DelEmplyBalises"].checked = true;
    workspace.switches["chk_DelDoubleSaut"].checked = true;
    // With both switches on, the <NOM> line, which has no field to fill it, is removed whole. The
    // two blank lines between A and B become one.
    composer().DoCompose();
    EXPECT_EQ(workspace.RTF.Text(), "\r\nA\r\n\r\nB\r\n");
}

TEST_F(ComposerTest, AnEmptyPathoPatternIsReportedAndTheCompositionGoesOn) {
    // An empty PATHO pattern brings a single message naming its panel. The composition goes on,
    // and the body "x" still ends the document.
    workspace.patterns["Edit_REGEX_PATHO"].text.clear();
    workspace.RTF_BODY.SetText("x");
    composer().DoCompose();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Vous n'avez pas définit de règle pour PANEL_REGEX_PATHO");
    EXPECT_TRUE(workspace.RTF.Text().endsWith("\r\nx\r\n"));
}

TEST_F(ComposerTest, TitlesAreAddedToTheListWithAMessage) {
    workspace.titleEntries.lines = {"FROTTIS"};
    workspace.title = "frottis";
    // "frottis" is refused while "FROTTIS" is already listed, so the comparison ignores case.
    EXPECT_FALSE(composer().AddTitleToList(QString(), true));
    workspace.title = "Biopsie";
    EXPECT_TRUE(composer().AddTitleToList(QString(), true));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    // The message names the new title in quotes.
    EXPECT_EQ(dialogs.messages[0].text, "\"Biopsie\" ajouté à la liste");
    workspace.title.clear();
    EXPECT_FALSE(composer().AddTitleToList(QString(), true));
}

TEST_F(ComposerTest, ATickReadsTheClipboardAndReportsTheStatus) {
    // One printer, also the current one, so the status has a name to report.
    FakePrinters printers;
    printers.printers = {"Laser"};
    printers.current = "Laser";
    clipboard.content.plainText = "arrived";
    TimerStatus status = composer().tick(printers);
    EXPECT_EQ(workspace.RTF_BODY.Text(), "arrived");
    EXPECT_EQ(status.printerName, "Laser");
    EXPECT_EQ(status.clipboard, "+");
    EXPECT_EQ(status.autoPrint, "-");
    EXPECT_EQ(status.printAndQuit, "-");
    // The copy button stays hidden until a composition has run, and the second tick shows it.
    EXPECT_FALSE(status.copyButtonVisible);
    composer().DoCompose();
    status = composer().tick(printers);
    EXPECT_TRUE(status.copyButtonVisible);
}

TEST_F(ComposerTest, TheTimerAsksOnceAboutALargeResultDeclinedAndReadsTheNextOne) {
    FakePrinters printers;
    Composer running = composer();
    // A result of 6,000,000 characters is offered, and the one queued answer declines it.
    clipboard.offer({{}, QString(6'000'000, u'x')});
    dialogs.answers = {Answer::No};
    running.start(QString());
    // Three ticks bring one question and leave the body empty, so a declined result is not asked
    // about again.
    for (int tick = 0; tick < 3; ++tick)
        running.tick(printers);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(workspace.RTF_BODY.Text(), "");
    // A different result offered next is read at the next tick.
    clipboard.offer({{}, "next result"});
    running.tick(printers);
    EXPECT_EQ(workspace.RTF_BODY.Text(), "next result");
}

TEST_F(ComposerTest, EscapeShowsTheEditPageAndEmptiesTheBody) {
    workspace.RTF_BODY.SetText("old result");
    view.current = View::configurationPage;
    // escape switches from the configuration page to the edit page and empties the body. Since the
    // clipboard fills only an empty body, the next tick can read the new result.
    composer().escape();
    EXPECT_EQ(view.current, View::editPage);
    EXPECT_EQ(workspace.RTF_BODY.Text(), "");
    clipboard.content.plainText = "next result";
    FakePrinters printers;
    composer().tick(printers);
    EXPECT_EQ(workspace.RTF_BODY.Text(), "next result");
}

} // namespace
} // namespace tavelorn
