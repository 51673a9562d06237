/*
 * Drives ChangeCommands against a Workspace that a Composer has just composed with a fake
 * clipboard, view, dialogs and clock. The fixture sets the within-line deletion rule "normal", so
 * one report line is deleted, and deletion() digs that change out of workspace.changes. Each test
 * queues the dialog answers before calling removeRule or recomposeFromReceived. A Yes removes the
 * rule or drops the hand edits and composes again; a No leaves everything as it was. The callback
 * given to ChangeCommands counts how often the lists are shown again.
 */
#include "app/changereport.h"
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "pipeline/regexstyling.h"
#include "ui/changecommands.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Only the third line contains "normal", so it is the one line the rule deletes.
const QString report =
    QStringLiteral("FROTTIS\r\nCellularité : abondante\r\nConclusion : normal\r\nFin");

class ChangeCommandsTest : public testing::Test {
protected:
    // The rule is set before the body is composed, so the first composition already records the
    // deletion.
    ChangeCommandsTest() {
        rules() = {"normal"};
        workspace.RTF_BODY.SetText(report);
        composer.DoCompose();
    }

    QStringList& rules() { return workspace.list(LineListId::DeletedLinesWithin).lines; }
    bool previewShows(const QString& line) { return workspace.RTF.Lines().All().contains(line); }
    // Returns the first within-line deletion; if there is none, the test fails and a default
    // change is returned so the caller can go on.
    BodyChange deletion() const {
        const std::vector<BodyChange>& changes = workspace.changes.changes();
        const auto found = std::find_if(changes.begin(), changes.end(), [](const BodyChange& c) {
            return c.kind == ChangeKind::ContainingLineDeleted;
        });
        EXPECT_NE(found, changes.end());
        return found == changes.end() ? BodyChange{} : *found;
    }

    Workspace workspace;
    FakeClipboard clipboard;
    FakeView view;
    FakeDialogs dialogs;
    FakeClock clock;
    // Declared after the members it refers to, since members are built in declaration order.
    Composer composer{workspace, clipboard, view, dialogs, clock};
    int listsShown = 0;
    ChangeCommands commands{workspace, composer, dialogs, [this] { ++listsShown; }};
};

TEST_F(ChangeCommandsTest, YesTakesTheRuleOutAndComposesTheResultReceivedAgain) {
    ASSERT_FALSE(previewShows("Conclusion : normal"));
    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(commands.removeRule(deletion()));
    EXPECT_TRUE(rules().isEmpty());
    EXPECT_EQ(listsShown, 1);
    EXPECT_TRUE(previewShows("Conclusion : normal"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The question names the list and its entry, and warns that composition restarts from the
    // result received.
    EXPECT_EQ(dialogs.messages[0].text,
              "Retirer la règle MEMO_LIGNE_SUPPR_CONTIENT « normal » ? Le document sera "
              "recomposé à partir du résultat reçu.");
    EXPECT_EQ(dialogs.questions, std::vector<Question>{Question::YesNo});
    // The new composition is traced to the result received: nothing deleted any more.
    EXPECT_EQ(changeCounts(workspace.changes.changes()), "Aucune suppression ni remplacement");
}

TEST_F(ChangeCommandsTest, NoChangesNothing) {
    const QByteArray composed = workspace.RTF.Rtf();
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(commands.removeRule(deletion()));
    EXPECT_EQ(rules(), QStringList{"normal"});
    EXPECT_EQ(listsShown, 0);
    EXPECT_EQ(workspace.RTF.Rtf(), composed);
}

TEST_F(ChangeCommandsTest, ARuleNoLongerInItsListIsSaidSoAndNothingIsComposed) {
    const BodyChange change = deletion();
    rules().clear();
    const QByteArray composed = workspace.RTF.Rtf();
    dialogs.answers = {Answer::Yes};
    EXPECT_FALSE(commands.removeRule(change));
    // The confirmation is asked first, then the notice that the entry is no longer in its list.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text,
              "La règle MEMO_LIGNE_SUPPR_CONTIENT « normal » n'est plus dans sa liste.");
    EXPECT_EQ(workspace.RTF.Rtf(), composed);
}

TEST_F(ChangeCommandsTest, APatternRuleOrTheFinalStepCannotBeTakenOutHere) {
    const BodyChange notRows[] = {
        {ChangeKind::PatternStyled, RegexRule::Value, "[0-9]+", "14", {}, 1},
        {ChangeKind::MarkerRemoved, {}, {}, "<NA>", {}, 1},
        {ChangeKind::BlankLineRemoved, {}, {}, {}, {}, 1}};
    // Three Yes answers are queued, yet no dialog may open, because these kinds are refused before
    // anything is asked.
    dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    for (const BodyChange& change : notRows) {
        SCOPED_TRACE(explanationOf(change).toStdString());
        EXPECT_FALSE(ChangeCommands::refusal(change).isEmpty());
        EXPECT_FALSE(commands.removeRule(change));
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(ChangeCommands::refusal(deletion()).isEmpty());
}

TEST_F(ChangeCommandsTest, RecomposingFromTheResultReceivedAsksThenReplacesTheHandEdits) {
    // After a hand edit of the body, a No keeps the edit, and a Yes composes again from the result
    // received and drops it.
    workspace.RTF_BODY.SetText(QStringLiteral("modifié à la main"));
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(commands.recomposeFromReceived());
    EXPECT_EQ(workspace.RTF_BODY.Text(), "modifié à la main");
    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(commands.recomposeFromReceived());
    EXPECT_TRUE(previewShows("Cellularité : abondante"));
    EXPECT_FALSE(previewShows("modifié à la main"));
    // The new composition again deletes only the "normal" line.
    EXPECT_EQ(changeCounts(workspace.changes.changes()), "1 ligne supprimée");
}

} // namespace
} // namespace tavelorn
