/*
 * Tests how CopyCommands puts the composed result on the clipboard and then, through dialogs,
 * decides whether the window closes and the program ends. The Composer and the CopyCommands share
 * one Workspace and the same fake clipboard, view and dialogs, so the checks on the fakes see what
 * both did. Each test starts with the report below on the clipboard and its last line listed for
 * removal. Ending takes two steps: closing the window hands the clipboard over, and the quit only
 * comes once the clipboard is taken over.
 */
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "output/copycommands.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The report uses CRLF and ends with the line that MEMO_LIGNE_SUPPR lists, so the tests can see
// that line dropped and the line ends changed in what is copied.
const QString report = QStringLiteral("FROTTIS\r\nCellularité : abondante\r\n****FINFICHIER****");
// A semicolon-separated list of NAME=value pairs; the composed result must show the values.
const QString argument = QStringLiteral("NOM=EXEMPLE;PRENOM=Jeanne;MED_NOM=MARTIN");
// The OK/Cancel text shown after a copy when dialogs are on.
const QString copyNotice = QStringLiteral("Vous pouvez recoller le document Formaté dans le "
                                          "dossier du patient(CTRL+V)\r\n\r\nTavelorn va se "
                                          "refermer");

class CopyCommandsTest : public testing::Test {
protected:
    // Both are set before any test composes, because composing reads the result from the clipboard
    // and applies the removal list to it.
    CopyCommandsTest() {
        ws.lineLists[QStringLiteral("MEMO_LIGNE_SUPPR")].lines = {"****FINFICHIER****"};
        clipboard.content.plainText = report;
    }

    // Switches are looked up by name; both helpers go through the same map, so a value set is the
    // value read.
    void setOption(const char* name, bool on) { ws.switches[QLatin1String(name)].checked = on; }
    bool option(const char* name) { return ws.switches[QLatin1String(name)].checked; }
    /// The records program pastes the composed result, started with `commandLine`.
    void startComposed(const QString& commandLine = argument) {
        // Composing may itself write the clipboard, so the count is reset to leave only the copy's
        // own writes.
        composer.start(commandLine);
        clipboard.writes = 0;
    }

    Workspace ws;
    FakeClipboard clipboard;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
    // Members are built in declaration order, so the workspace and fakes exist before the
    // composer, and the composer exists before the copy commands that take it.
    Composer composer{ws, clipboard, view, dialogs, clock};
    CopyCommands copy{ws, composer, clipboard, dialogs, view};
};

// The copy drops the removed line, turns CRLF into LF in the plain text, adds an RTF form and cuts
// the document to the body; with no Ok queued the window stays.
TEST_F(CopyCommandsTest, CopyPutsTheBodyAloneOnTheClipboardAndCancelKeepsTheProgram) {
    startComposed();
    // The start must have composed the command line into the document, or the checks below would
    // test nothing.
    ASSERT_TRUE(ws.RTF.Text().contains(QStringLiteral("EXEMPLE")));
    copy.DoCopy();
    EXPECT_EQ(clipboard.writes, 1);
    EXPECT_EQ(clipboard.content.plainText, QStringLiteral("FROTTIS\nCellularité : abondante\n"));
    EXPECT_TRUE(clipboard.content.rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(ws.RTF.Text(), QStringLiteral("FROTTIS\r\nCellularité : abondante\r\n"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], Question::OkCancel);
    EXPECT_EQ(dialogs.messages[0].text, copyNotice);
    EXPECT_EQ(view.closes, 0);
}

// The quit waits for takeOver, because the clipboard still serves the document after the window is
// gone.
TEST_F(CopyCommandsTest, OkClosesTheWindowAndTheProgramEndsOnceTheClipboardIsTakenOver) {
    startComposed();
    dialogs.answers = {Answer::Ok};
    copy.DoCopy();
    EXPECT_EQ(view.closes, 1);
    ASSERT_TRUE(clipboard.handOver);
    EXPECT_EQ(view.quits, 0); // the document is still served
    clipboard.takeOver();
    EXPECT_EQ(view.quits, 1);
}

// With chk_Dialogs off, no notice is shown and the copy closes at once.
TEST_F(CopyCommandsTest, WithoutDialogsTheCopyEndsAtOnceAndSaysNothing) {
    setOption("chk_Dialogs", false);
    startComposed();
    copy.DoCopy();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(clipboard.handOver);
}

// FakeView skips the closing callback when keptOpen is set, and handOver stays false, so the
// hand-over happens only inside that callback.
TEST_F(CopyCommandsTest, AWindowKeptOpenOnClosingKeepsTheProgram) {
    setOption("chk_Dialogs", false);
    startComposed();
    view.keptOpen = true; // the configuration could not be saved and the user stays
    copy.DoCopy();
    EXPECT_EQ(view.closes, 1);
    EXPECT_FALSE(clipboard.handOver);
}

// The pair doubles each word it replaces: 1 after the start becomes 2, the first copy makes 4, the
// second 8.
TEST_F(CopyCommandsTest, CopyingAgainRunsTheBodyRulesOnTheBodyAsTheyLeftIt) {
    ws.pairLists[QStringLiteral("LISTE_TEXTE_REMPLACE")] =
        PairList::fromLines({QStringLiteral("abondante=abondante abondante")});
    startComposed();
    copy.DoCopy();
    copy.DoCopy();
    // Start, then two copies: three passes of the replacement.
    EXPECT_EQ(ws.RTF_BODY.Text().count(QStringLiteral("abondante")), 8);
}

// The automatic copy starts from the command line, makes one clipboard write, keeps the command
// line in the workspace, shows one plain notice and closes.
TEST_F(CopyCommandsTest, TheAutomaticCopyHoldsThePatientsParticularsThenTheProgramEnds) {
    setOption("chk_ClipBoard", false); // read all the same
    copy.DoAutoCOPY(argument);
    EXPECT_EQ(clipboard.writes, 1);
    const QString copied = clipboard.content.plainText;
    EXPECT_TRUE(copied.contains(QStringLiteral("EXEMPLE Jeanne"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("MARTIN"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("Cellularité : abondante")));
    EXPECT_EQ(ws.commandLineText, argument);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Plain);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Dans le presse-papier"));
    EXPECT_EQ(view.closes, 1);
    clipboard.takeOver();
    EXPECT_EQ(view.quits, 1);
}

// An empty command line still composes from the clipboard, and the new result replaces the earlier
// body instead of joining it.
TEST_F(CopyCommandsTest, TheAutomaticCopyReplacesTheBodyAndWithoutDialogsSaysNothing) {
    setOption("chk_Dialogs", false);
    ws.RTF_BODY.SetText(QStringLiteral("an earlier result"));
    copy.DoAutoCOPY(QString());
    EXPECT_FALSE(clipboard.content.plainText.contains(QStringLiteral("earlier")));
    EXPECT_TRUE(clipboard.content.plainText.contains(QStringLiteral("Cellularité")));
    EXPECT_TRUE(ws.received.lines().contains(QStringLiteral("Cellularité : abondante")))
        << "the result read is the result received";
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view.closes, 1);
}

// copyAll keeps the marker line, asks nothing and leaves the window open; only the line ends
// change.
TEST_F(CopyCommandsTest, CopyAllCopiesTheDocumentAsItStands) {
    ws.RTF.SetText(QStringLiteral("as edited\r\n****FINFICHIER****"));
    copy.copyAll();
    EXPECT_EQ(clipboard.content.plainText, QStringLiteral("as edited\n****FINFICHIER****"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view.closes, 0);
}

// Cancel leaves the switch as it was, whichever value it held before.
TEST_F(CopyCommandsTest, TheModeItemAsksAndOnlyYesOrNoChangesIt) {
    struct Case {
        const char* what;
        bool before;
        Answer answer;
        bool after;
    };
    const Case cases[] = {
        {"yes turns it on", false, Answer::Yes, true},
        {"no turns it off", true, Answer::No, false},
        {"cancel leaves it on", true, Answer::Cancel, true},
        {"cancel leaves it off", false, Answer::Cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setOption("chk_ModeAutoCopy", c.before);
        dialogs.answers = {c.answer};
        // Cleared for each case, so index 0 is always this case's message and question.
        dialogs.messages.clear();
        dialogs.questions.clear();
        copy.setAutoCopyMode();
        EXPECT_EQ(option("chk_ModeAutoCopy"), c.after);
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0], Question::YesNoCancel);
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(
            QStringLiteral("Dans le mode AUTO-COPIE\r\n\r\nA l'ouverture du programme,\r\n")));
        EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral(
            "Le programme est ensuite automatiquement refermé !\r\n\r\n[OUI] pour activer [NON] "
            "pour désactiver")));
    }
}

} // namespace
} // namespace tavelorn
