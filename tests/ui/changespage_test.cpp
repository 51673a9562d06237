/*
 * Exercises ChangesPage, which shows the result received with each deleted line struck through,
 * lists the rules that acted in ListBox_REGLES and details the selected one. The fixture composes
 * a report whose third line the within-line rule "normal" deletes. The page reads the changes from
 * the Workspace and answers with its removeRequested and recomposeRequested signals instead of
 * acting itself. Its view is built only when the page is shown, and a shown page follows refresh()
 * at once.
 */
#include "app/composer.h"
#include "app/workspace.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeview.h"
#include "ui/changespage.h"
#include "ui/documenteditor.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolTip>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

const QString report = QStringLiteral("FROTTIS\r\nHémoglobine : 14 g/dl\r\n"
                                      "Conclusion : normal\r\nFin");

class ChangesPageTest : public testing::Test {
protected:
    ChangesPageTest() {
        workspace.list(LineListId::DeletedLinesWithin).lines = {"normal"};
        workspace.RTF_BODY.SetText(report);
        composer.DoCompose();
    }

    // Shown at a fixed size so that cursor rectangles and tooltips have a real layout to work
    // from.
    void show() {
        page.resize(900, 600);
        page.show();
    }
    QTextDocument& view() const { return *page.RTF_ECARTS->document(); }
    // Takes a 1-based line. The cursor moves one character in because charFormat gives the format
    // of the character before the cursor, which here is the line's first character.
    QTextCharFormat formatInLine(int line) const {
        QTextCursor cursor(view().findBlockByNumber(line - 1));
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat();
    }
    // Returns the row of the first rule entry starting with the given text, or -1 when none does.
    int rowOf(const QString& rule) const {
        const QList<QListWidgetItem*> found =
            page.ListBox_REGLES->findItems(rule, Qt::MatchStartsWith);
        return found.isEmpty() ? -1 : page.ListBox_REGLES->row(found.constFirst());
    }

    Workspace workspace;
    FakeClipboard clipboard;
    FakeView fakeView;
    FakeDialogs dialogs;
    FakeClock clock;
    Composer composer{workspace, clipboard, fakeView, dialogs, clock};
    ChangesPage page{workspace};
};

TEST_F(ChangesPageTest, ShowsTheResultReceivedWithTheDeletedLineStruckAndTheRulesThatActed) {
    show();
    // Block 2 is the third line, so formatInLine(3) looks at the struck line and formatInLine(1)
    // at the untouched title.
    EXPECT_EQ(view().findBlockByNumber(2).text(), "Conclusion : normal");
    EXPECT_TRUE(formatInLine(3).fontStrikeOut());
    EXPECT_FALSE(formatInLine(1).fontStrikeOut());
    EXPECT_GE(rowOf("MEMO_LIGNE_SUPPR_CONTIENT « normal » : 1 ligne"), 0);
    EXPECT_TRUE(page.RTF_ECARTS->isReadOnly());
    // Every change here is traced to the result received, so the not-traced panel and its notes
    // stay hidden.
    EXPECT_TRUE(page.panel_NONTRACE->isHidden());
    EXPECT_TRUE(page.MEMO_HORS->isHidden());
}

TEST_F(ChangesPageTest, HoveringOverTheStruckLineNamesItsRule) {
    show();
    QTextCursor onLine(view().findBlockByNumber(2));
    // Three characters into the struck line, well inside its text, so the tooltip event lands on
    // that line.
    onLine.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 3);
    const QPoint where = page.RTF_ECARTS->cursorRect(onLine).center();
    QWidget* viewport = page.RTF_ECARTS->viewport();
    QHelpEvent tip(QEvent::ToolTip, where, viewport->mapToGlobal(where));
    QApplication::sendEvent(viewport, &tip);
    EXPECT_EQ(QToolTip::text(),
              "ligne supprimée (contient) : MEMO_LIGNE_SUPPR_CONTIENT « normal »");
    // Hides the tooltip so it does not carry over into later tests.
    QToolTip::hideText();
}

TEST_F(ChangesPageTest, SelectingARuleHighlightsItsChangesAndSaysWhereEachStands) {
    show();
    // There is no highlight and no removal until a rule is selected.
    EXPECT_TRUE(page.RTF_ECARTS->extraSelections().isEmpty());
    EXPECT_FALSE(page.btn_RETIRER->isEnabled());
    page.ListBox_REGLES->setCurrentRow(rowOf("MEMO_LIGNE_SUPPR_CONTIENT"));
    const QList<QTextEdit::ExtraSelection> highlights = page.RTF_ECARTS->extraSelections();
    ASSERT_EQ(highlights.size(), 1);
    EXPECT_EQ(highlights[0].cursor.selectedText(), "Conclusion : normal");
    EXPECT_EQ(page.RTF_ECARTS->textCursor().blockNumber(), 2) << "scrolled to it";
    EXPECT_EQ(page.MEMO_DETAIL->toPlainText(),
              "ligne 3 : ligne supprimée (contient) : MEMO_LIGNE_SUPPR_CONTIENT « normal » : "
              "« Conclusion : normal »");
    EXPECT_TRUE(page.btn_RETIRER->isEnabled());
    // The page only emits the request; the removal itself is left to whatever listens.
    QSignalSpy removals(&page, &ChangesPage::removeRequested);
    page.btn_RETIRER->click();
    EXPECT_EQ(removals.count(), 1);
    ASSERT_TRUE(page.selectedRule().has_value());
    EXPECT_EQ(page.selectedRule()->rule, "normal");
}

TEST_F(ChangesPageTest, APatternRuleCannotBeTakenOutAndTheButtonSaysWhy) {
    show();
    // The built-in value patterns acted on this report, so a pattern row is present.
    const int pattern = rowOf("Edit_REGEX_");
    ASSERT_GE(pattern, 0) << "the built-in patterns style the value";
    page.ListBox_REGLES->setCurrentRow(pattern);
    EXPECT_FALSE(page.btn_RETIRER->isEnabled());
    EXPECT_TRUE(page.btn_RETIRER->toolTip().contains("expression régulière"));
}

TEST_F(ChangesPageTest, ChangesNotTracedToTheResultAreListedApartUnderANotice) {
    // Edited by hand, the body's lines are no longer the result's.
    workspace.RTF_BODY.SetText(workspace.RTF_BODY.Text() + QStringLiteral("\r\najouté"));
    composer.DoCompose();
    show();
    EXPECT_FALSE(page.panel_NONTRACE->isHidden());
    EXPECT_FALSE(page.MEMO_HORS->isHidden());
    EXPECT_TRUE(page.MEMO_HORS->toPlainText().startsWith("hors du résultat reçu : "));
    QSignalSpy recompositions(&page, &ChangesPage::recomposeRequested);
    page.btn_RECOMPOSER->click();
    EXPECT_EQ(recompositions.count(), 1);
}

TEST_F(ChangesPageTest, AHiddenPageIsBuiltWhenItNextShows) {
    // Refreshed while hidden, the page builds nothing.
    page.refresh();
    EXPECT_TRUE(view().isEmpty());
    show();
    EXPECT_FALSE(view().isEmpty());
    // escape() empties what was composed, and refresh on the now-shown page clears both the view
    // and the rule list at once.
    composer.escape();
    page.refresh();
    EXPECT_TRUE(view().isEmpty()) << "shown, it follows at once";
    EXPECT_EQ(page.ListBox_REGLES->count(), 0);
}

} // namespace
} // namespace tavelorn
