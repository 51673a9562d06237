/*
 * Checks RuleCapture, which turns a selection in the composed document into a rule in a workspace
 * list, composes again when the case calls for it, and can take captures back one by one. The
 * fixture puts a fixed four-line report into the body and composes it, so the RTF document holds
 * the result before any selection. Helpers select text by its offset in that result and read line
 * lists or pair-list rows. The fake dialogs record messages, input boxes and questions and hand
 * back scripted inputs and answers. The callback passed to RuleCapture only counts its calls.
 */
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "qtprinters.h"
#include "ui/rulecapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace tavelorn {
namespace {

// Four lines that the tests select by substring; "Note : à refaire" is the third and "Conclusion"
// the last.
const QString report =
    QStringLiteral("FROTTIS\nPrélèvement du 10/12\nNote : à refaire\nConclusion");

class RuleCaptureTest : public testing::Test {
protected:
    // Composing here fills the RTF document, which every selection below is taken from.
    RuleCaptureTest() {
        workspace.RTF_BODY.SetText(report);
        composer.DoCompose();
    }

    /// Selects the first occurrence of `text` in the composed document.
    void select(const QString& text) {
        // The offset in the document's plain text is used directly as the selection start; a
        // missing text fails the test.
        const int position = static_cast<int>(workspace.RTF.document().toPlainText().indexOf(text));
        ASSERT_GE(position, 0) << text.toStdString();
        workspace.RTF.SetSelStart(position);
        workspace.RTF.SetSelLength(static_cast<int>(text.size()));
    }
    void selectNothing() { workspace.RTF.SetSelLength(0); }
    QStringList lines(const char* list) { return workspace.lineLists[QLatin1String(list)].lines; }
    // Pair lists give rows of the form "key=value", as the expected rows below show.
    QStringList rows(const char* list) { return workspace.pairLists[QLatin1String(list)].lines(); }

    Workspace workspace;
    FakeClipboard clipboard;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
    Composer composer{workspace, clipboard, view, dialogs, clock};
    // Number of calls to the callback given to RuleCapture; the title-expression test expects
    // exactly one.
    int leftStayOnTop = 0;
    RuleCapture capture{workspace, composer, dialogs, [this] { ++leftStayOnTop; }};
};

// Each of the nine line captures, given an empty selection, shows one plain message naming what to
// select and leaves its own list as it was.
TEST_F(RuleCaptureTest, NothingSelectedIsSaidAndChangesNoList) {
    const struct {
        LineCapture capture;
        const char* list;
        const char* message;
    } cases[] = {
        {LineCapture::TitleStyle, "MEMO_TITRES", "Vous devez d'abord sélectionner un TITRE"},
        {LineCapture::SubtitleStyle, "MEMO_SOUSTITRES",
         "Vous devez d'abord sélectionner un SOUS-TITRE"},
        {LineCapture::Highlight, "MEMO_STABYLO", "Vous devez d'abord sélectionner un TEXTE"},
        {LineCapture::Paragraph, "MEMO_PARA", "Vous devez d'abord sélectionner un TEXTE"},
        {LineCapture::DeleteLine, "MEMO_LIGNE_SUPPR", "Vous devez d'abord sélectionner une LIGNE"},
        {LineCapture::DeleteLineStarting, "MEMO_LIGNE_SUPPR_DEBUT",
         "Vous devez d'abord sélectionner une LIGNE"},
        {LineCapture::DeleteLineContaining, "MEMO_LIGNE_SUPPR_CONTIENT",
         "Vous devez d'abord sélectionner une LIGNE"},
        {LineCapture::DeleteLineEnding, "MEMO_LIGNE_SUPPR_FIN",
         "Vous devez d'abord sélectionner une LIGNE"},
        {LineCapture::TitleLine, "MEMO_TITRE_SiLigne",
         "Vous devez d'abord sélectionner une LIGNE pour le titre"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.list);
        const QStringList before = lines(test.list);
        dialogs.messages.clear();
        selectNothing();
        capture.captureLine(test.capture);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Plain);
        EXPECT_EQ(dialogs.messages[0].text, test.message);
        EXPECT_EQ(lines(test.list), before);
    }
}

// A deleted line is added with no message, and composing again removes it from the document.
TEST_F(RuleCaptureTest, ASelectedLineJoinsItsListAndTheDocumentShowsTheRule) {
    select("Note : à refaire");
    capture.captureLine(LineCapture::DeleteLine);
    EXPECT_EQ(lines("MEMO_LIGNE_SUPPR").last(), "Note : à refaire");
    EXPECT_FALSE(workspace.RTF.Text().contains("Note : à refaire")) << "composed again";
    EXPECT_TRUE(dialogs.messages.empty());
}

// Unlike a whole-line deletion, a line-start rule confirms with a message; the rest of that line
// ("du 10/12") goes with it.
TEST_F(RuleCaptureTest, ALineStartSaysItWasAdded) {
    select("Prélèvement");
    capture.captureLine(LineCapture::DeleteLineStarting);
    EXPECT_EQ(lines("MEMO_LIGNE_SUPPR_DEBUT").last(), "Prélèvement");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Prélèvement\r\n\r\nAjouté !");
    EXPECT_FALSE(workspace.RTF.Text().contains("10/12"));
}

// The first capture sets the title and adds "Conclusion" to the known titles with a message. In
// the second, the known titles are replaced by "Frottis" just before the capture, so "FROTTIS"
// still becomes the title but is not added again and nothing is shown: the check ignores case.
TEST_F(RuleCaptureTest, ATitleLineBecomesTheTitleAndJoinsTheKnownTitlesOnce) {
    select("Conclusion");
    capture.captureLine(LineCapture::TitleLine);
    EXPECT_EQ(lines("MEMO_TITRE_SiLigne").last(), "Conclusion");
    EXPECT_EQ(workspace.title, "Conclusion");
    EXPECT_TRUE(workspace.titleEntries.lines.contains("Conclusion"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "\"Conclusion\" ajouté à la liste");

    dialogs.messages.clear();
    workspace.titleEntries.lines = {"FROTTIS"};
    select("FROTTIS");
    workspace.RTF.SetSelLength(7);
    workspace.titleEntries.lines = {"Frottis"};
    capture.captureLine(LineCapture::TitleLine);
    EXPECT_EQ(workspace.title, "FROTTIS");
    EXPECT_EQ(workspace.titleEntries.lines, QStringList{"Frottis"}) << "known under other capitals";
    EXPECT_TRUE(dialogs.messages.empty());
}

// The selection " frottis " is trimmed in the caption and label, and the box proposes it in
// capitals. The answer is stored upper-cased, yet "é" stays small ("DéPISTAGE"). The new rule at
// once gives the title, which also joins the known titles.
TEST_F(RuleCaptureTest, ATitleExpressionProposesItsCapitalsAndKeepsAccentsSmall) {
    workspace.RTF_BODY.SetText("Compte rendu : frottis de contrôle");
    composer.DoCompose();
    select(" frottis ");
    dialogs.inputs = {QStringLiteral("Frottis de dépistage")};
    capture.captureTitleExpression();
    EXPECT_EQ(leftStayOnTop, 1);
    ASSERT_EQ(dialogs.inputBoxes.size(), 1u);
    EXPECT_EQ(dialogs.inputBoxes[0].caption, "TITRE si le texte contient \"frottis\"");
    EXPECT_EQ(dialogs.inputBoxes[0].label,
              "Si l'Expression : \"frottis\"\r\nEst retrouvée dans le document,\r\n\r\n\r\n\r\n"
              "Alors le TITRE sera => :");
    EXPECT_EQ(dialogs.inputBoxes[0].value, "FROTTIS");
    EXPECT_EQ(rows("LISTE_TITRES_SiTexte").last(), "frottis=FROTTIS DE DéPISTAGE");
    EXPECT_EQ(workspace.title, "FROTTIS DE DéPISTAGE") << "the new rule gives the title";
    EXPECT_TRUE(workspace.titleEntries.lines.contains("FROTTIS DE DéPISTAGE"));
}

// A selection of blanks alone shows a message (with a trailing space) and opens no input box.
TEST_F(RuleCaptureTest, ATitleExpressionOfBlanksAsksNothing) {
    workspace.RTF.SetText("   x");
    workspace.RTF.SetSelStart(0);
    workspace.RTF.SetSelLength(3);
    const QStringList before = rows("LISTE_TITRES_SiTexte");
    capture.captureTitleExpression();
    EXPECT_TRUE(dialogs.inputBoxes.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Vous devez d'abord sélectionner un TEXTE ");
    EXPECT_EQ(rows("LISTE_TITRES_SiTexte"), before);
}

// With no scripted input the box is cancelled, no row is added, and the document is still composed
// again, which clears the selection. With an input, the row "refaire=contrôler" is added and the
// composed text shows the replacement.
TEST_F(RuleCaptureTest, AReplacementIsAskedForAndComposesEvenWhenCancelled) {
    select("refaire");
    const QStringList before = rows("LISTE_TEXTE_REMPLACE");
    capture.captureReplacement(); // cancelled
    EXPECT_EQ(rows("LISTE_TEXTE_REMPLACE"), before);
    ASSERT_EQ(dialogs.inputBoxes.size(), 1u);
    EXPECT_EQ(dialogs.inputBoxes[0].caption, "Remplacer ...");
    EXPECT_EQ(dialogs.inputBoxes[0].label, "refaire par :");
    EXPECT_EQ(dialogs.inputBoxes[0].value, "refaire");
    EXPECT_TRUE(workspace.RTF.SelText().isEmpty()) << "composed again";

    select("refaire");
    dialogs.inputs = {QStringLiteral("contrôler")};
    capture.captureReplacement();
    EXPECT_EQ(rows("LISTE_TEXTE_REMPLACE").last(), "refaire=contrôler");
    EXPECT_TRUE(workspace.RTF.Text().contains("à contrôler"));
}

// The start tag is asked first, then the end tag, both proposed with the selection. keepTags picks
// the "SANS" or "AVEC" list, and a pair becomes a "start=end" row. Cancelling either box adds
// nothing. The selection survives in every case, which shows that no composing happened.
TEST_F(RuleCaptureTest, ATagPairIsAskedForTwiceAndNeverComposes) {
    const struct {
        const char* name;
        bool keepTags;
        std::deque<std::optional<QString>> answers;
        const char* list;
        std::optional<QString> row;
    } cases[] = {
        {"tags kept", true, {"<<", ">>"}, "LISTE_SUPPRIME_TEXTE_BALISE_SANS", "<<=>>"},
        {"tags deleted", false, {"[", "]"}, "LISTE_SUPPRIME_TEXTE_BALISE_AVEC", "[=]"},
        {"first box cancelled", false, {std::nullopt}, "LISTE_SUPPRIME_TEXTE_BALISE_AVEC", {}},
        {"second box cancelled",
         true,
         {"<<", std::nullopt},
         "LISTE_SUPPRIME_TEXTE_BALISE_SANS",
         {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        select("Note");
        dialogs.inputs = test.answers;
        // Cleared per case so front() and back() refer to this case's boxes alone.
        dialogs.inputBoxes.clear();
        const QStringList before = rows(test.list);
        capture.captureTagPair(test.keepTags);
        EXPECT_EQ(dialogs.inputBoxes.front().caption, "DEBUT");
        EXPECT_EQ(dialogs.inputBoxes.front().label, "Sélectionnez la BALISE de début :");
        EXPECT_EQ(dialogs.inputBoxes.front().value, "Note");
        if (test.row) {
            EXPECT_EQ(dialogs.inputBoxes.back().caption, "FIN");
            EXPECT_EQ(dialogs.inputBoxes.back().value, "Note");
            EXPECT_EQ(rows(test.list), before + QStringList{*test.row});
        } else {
            EXPECT_EQ(rows(test.list), before);
        }
        EXPECT_EQ(workspace.RTF.SelText(), "Note") << "not composed";
    }
}

// The body's selection is copied as is: seven characters give "FROTTIS", and an empty selection
// empties the title.
TEST_F(RuleCaptureTest, TheBodysSelectionReplacesTheTitleEvenWhenEmpty) {
    workspace.RTF_BODY.SetSelStart(0);
    workspace.RTF_BODY.SetSelLength(7);
    capture.replaceTitleFromBody();
    EXPECT_EQ(workspace.title, "FROTTIS");
    workspace.RTF_BODY.SetSelLength(0);
    capture.replaceTitleFromBody();
    EXPECT_EQ(workspace.title, "");
}

// "normal" also matches "Frottis anormal", so a Yes/No question lists that other line. With No,
// the list, the document, the body and the recorded captures all stay as they were. With Yes, the
// rule is added and both matching lines leave the body, so only "A revoir" remains.
TEST_F(RuleCaptureTest, ADeletionThatWouldTakeOtherLinesAsksFirstAndNoLeavesAllAsItWas) {
    workspace.RTF_BODY.SetText("Conclusion : frottis normal\nFrottis anormal\nA revoir");
    composer.DoCompose();
    const QStringList listBefore = lines("MEMO_LIGNE_SUPPR_CONTIENT");
    const QByteArray documentBefore = workspace.RTF.Rtf();
    const QString bodyBefore = workspace.RTF_BODY.Text();
    select("normal");
    dialogs.answers = {Answer::No};
    capture.captureLine(LineCapture::DeleteLineContaining);
    ASSERT_EQ(dialogs.questions, std::vector<Question>{Question::YesNo});
    EXPECT_EQ(dialogs.messages.back().text,
              "Cette règle supprimerait aussi une autre ligne du résultat :\r\n\r\n"
              "Frottis anormal\r\n\r\nGarder la règle ?");
    EXPECT_EQ(lines("MEMO_LIGNE_SUPPR_CONTIENT"), listBefore);
    EXPECT_EQ(workspace.RTF.Rtf(), documentBefore);
    EXPECT_EQ(workspace.RTF_BODY.Text(), bodyBefore);
    EXPECT_TRUE(workspace.captures.isEmpty());

    select("normal");
    dialogs.answers = {Answer::Yes};
    capture.captureLine(LineCapture::DeleteLineContaining);
    EXPECT_EQ(lines("MEMO_LIGNE_SUPPR_CONTIENT"), listBefore + QStringList{"normal"});
    EXPECT_EQ(workspace.RTF_BODY.Text().trimmed(), "A revoir") << "both lines deleted, as accepted";
}

// For each of the four deletion kinds, the whole line "Note : à refaire" matches only itself, so
// no question is asked. Emptying the four lists and composing again each round keeps one kind's
// rule from affecting the next.
TEST_F(RuleCaptureTest, ADeletionOfTheSelectedLineAloneAsksNothing) {
    for (const LineCapture deletion :
         {LineCapture::DeleteLine, LineCapture::DeleteLineStarting,
          LineCapture::DeleteLineContaining, LineCapture::DeleteLineEnding}) {
        SCOPED_TRACE(static_cast<int>(deletion));
        for (const char* list : {"MEMO_LIGNE_SUPPR", "MEMO_LIGNE_SUPPR_DEBUT",
                                 "MEMO_LIGNE_SUPPR_CONTIENT", "MEMO_LIGNE_SUPPR_FIN"})
            workspace.lineLists[QLatin1String(list)].lines.clear();
        workspace.RTF_BODY.SetText(report);
        composer.DoCompose();
        select("Note : à refaire");
        dialogs.messages.clear();
        dialogs.questions.clear();
        capture.captureLine(deletion);
        EXPECT_TRUE(dialogs.questions.empty());
        EXPECT_FALSE(workspace.RTF.Text().contains("à refaire"));
    }
}

TEST_F(RuleCaptureTest, ACapturedDeletionIsTracedToItsLineOfTheResultReceived) {
    select("Note : à refaire");
    capture.captureLine(LineCapture::DeleteLine);
    const std::vector<BodyChange>& changes = workspace.changes.changes();
    const auto deleted = std::find_if(changes.begin(), changes.end(), [](const BodyChange& c) {
        return c.kind == ChangeKind::EqualLineDeleted;
    });
    ASSERT_NE(deleted, changes.end());
    EXPECT_EQ(deleted->text, "Note : à refaire");
    EXPECT_EQ(deleted->line, 3);
}

// Three captures of different kinds are taken back newest first. lastCapture names the list and
// the row in « ». The first take-back composes from the result received again, which brings
// "FROTTIS" back. After the third, nothing is left, and the lists, the title and the document
// match their starting state.
TEST_F(RuleCaptureTest, ThreeCapturesTakenBackLeaveTheListsTheTitleAndTheDocumentAsBefore) {
    const auto lists = [this] {
        return std::tuple(lines("MEMO_LIGNE_SUPPR"), lines("MEMO_TITRE_SiLigne"),
                          rows("LISTE_TEXTE_REMPLACE"), workspace.titleEntries.lines,
                          workspace.title);
    };
    const auto before = lists();
    const QByteArray documentBefore = workspace.RTF.Rtf();

    select("Note : à refaire");
    capture.captureLine(LineCapture::DeleteLine);
    select("Conclusion");
    capture.captureLine(LineCapture::TitleLine);
    select("FROTTIS");
    dialogs.inputs = {QStringLiteral("FCU")};
    capture.captureReplacement();
    EXPECT_EQ(capture.lastCapture(), "LISTE_TEXTE_REMPLACE « FROTTIS=FCU »");
    EXPECT_NE(lists(), before);

    capture.takeBackLastCapture();
    EXPECT_TRUE(workspace.RTF.Text().contains("FROTTIS")) << "composed from the result received";
    EXPECT_EQ(capture.lastCapture(), "MEMO_TITRE_SiLigne « Conclusion »");
    capture.takeBackLastCapture();
    EXPECT_EQ(capture.lastCapture(), "MEMO_LIGNE_SUPPR « Note : à refaire »");
    capture.takeBackLastCapture();
    EXPECT_EQ(capture.lastCapture(), std::nullopt);
    EXPECT_EQ(lists(), before);
    EXPECT_EQ(workspace.RTF.Rtf(), documentBefore);
}

// The list already holds "Conclusion", so the capture adds a second one; then "A" is put in front.
// Taking back removes the last equal row, leaving {"A", "Conclusion"}. A second take-back finds no
// capture, shows a message and changes nothing.
TEST_F(RuleCaptureTest, TakingBackRemovesTheLastEqualRowAndSaysWhenNothingIsLeft) {
    workspace.lineLists["MEMO_LIGNE_SUPPR"].lines = {"Conclusion"};
    select("Conclusion");
    capture.captureLine(LineCapture::DeleteLine);
    workspace.lineLists["MEMO_LIGNE_SUPPR"].lines.prepend("A"); // sorted meanwhile
    capture.takeBackLastCapture();
    EXPECT_EQ(lines("MEMO_LIGNE_SUPPR"), (QStringList{"A", "Conclusion"}));

    dialogs.messages.clear();
    capture.takeBackLastCapture();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Aucune règle capturée à annuler.");
    EXPECT_EQ(lines("MEMO_LIGNE_SUPPR"), (QStringList{"A", "Conclusion"}));
}

} // namespace
} // namespace tavelorn
