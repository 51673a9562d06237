/*
 * Drives the whole main window through the keys, clicks and actions a user would use, with fakes
 * for the clipboard, dialogs, printers, shell and clock. The fixture's start() builds a new
 * Workspace and MainWindow over a temporary folder, passing a command line whose fields are
 * composed with the report preloaded in the fake clipboard. Tests then check the workspace's
 * documents, the fakes' records (messages, print jobs, clipboard writes, opened links) and files
 * written in the folder. closeWindow() closes before destroying, so settings and lists reach the
 * folder and the next start() reads them back. Two parametrised suites check key lookup from the
 * focused control and the view options' switches.
 */
#include "app/workspace.h"
#include "config/settingsstore.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeprinters.h"
#include "fakes/fakeshell.h"
#include "qtprinters.h"
#include "tempfolder.h"
#include "ui/changespage.h"
#include "ui/configurationpage.h"
#include "ui/documenteditor.h"
#include "ui/editpage.h"
#include "ui/formattoolbar.h"
#include "ui/linelisteditor.h"
#include "ui/mainwindow.h"
#include "ui/pagecontrol.h"
#include "ui/previewpage.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The laboratory result the fake clipboard holds at start, in CRLF lines. Its first line is what
// becomes the title, and the line "Conclusion : normal" is what the deletion rules below act on.
const QString report = QStringLiteral("FROTTIS\r\nCellularité : abondante\r\nConclusion : normal");
// Three ';'-separated fields, which is why a started window counts three fields and its
// composition holds "EXEMPLE Jeanne".
const QString argument = QStringLiteral("NOM=EXEMPLE;PRENOM=Jeanne;DDN=01/02/1960");

class MainWindowTest : public testing::Test {
protected:
    // A single printer called "PDF", which is also current, so the printer list and the print
    // dialogs have one entry to show and pick.
    MainWindowTest() {
        printers.printers = {QStringLiteral("PDF")};
        printers.current = QStringLiteral("PDF");
        clipboard.content.plainText = report;
    }

    /// Starts the program as the records program would, with a new Workspace.
    MainWindow& start(const QString& commandLine = argument) {
        // show() builds and shows. The waits below make the window active and exposed before any
        // key is sent, since key presses go to the active window's focus.
        show(commandLine);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Drawn, and what waits for the first paint done, before the user acts.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Runs the work queued once the window is first drawn, such as filling the printer list,
        // so a test starts from the settled window.
        QCoreApplication::processEvents();
        return *window;
    }

    /// Creates and shows the window, as the program's start does.
    void show(const QString& commandLine) {
        // The old window is destroyed before the Workspace it was built on is replaced.
        window.reset();
        workspace = std::make_unique<Workspace>();
        // The program path lies in the temporary folder, so the ini file and rule lists are read
        // from and written to that folder.
        window = std::make_unique<MainWindow>(
            *workspace, FileLocations::forProgramFile(folder.path("tavelorn"), {}, true, {}),
            DesktopPorts{clipboard, dialogs, printers, shell, clock}, commandLine);
        window->show();
    }

    // close() runs the window's closing steps, which write tavelorn.INI as the geometry test
    // shows, and only then is the object destroyed.
    void closeWindow() {
        window->close();
        window.reset();
    }

    // Looks up a command by object name in the window's command set, the same name the key table
    // and menus use.
    QAction* action(const char* key) const { return window->commands()[QLatin1String(key)]; }
    DocumentEditor& head() const { return *window->editPage().RTF_HEAD; }
    DocumentEditor& body() const { return *window->editPage().RTF_BODY; }
    DocumentEditor& preview() const { return *window->previewPage().RTF; }

    /// Gives `widget` the focus and presses a key there, as the user would.
    static void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        widget->setFocus();
        ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
        QTest::keyClick(widget, key, modifiers);
    }

    /// Types a rule into a line list of the configuration page, as the user would.
    void typeRule(const char* list, const QString& text) const {
        // The configuration page is built only when first shown, so it is shown before its list
        // editors are looked up.
        window->pages().showByCommand(2);
        auto* rules = window->findChild<QPlainTextEdit*>(QLatin1String(list));
        ASSERT_NE(rules, nullptr);
        rules->setFocus();
        QTest::keyClicks(rules, text);
    }

    QString currentPage() const { return window->pages().currentWidget()->objectName(); }

    /// Turns the automatic copy on from its item, and closes the window.
    void chooseTheAutomaticCopy() {
        start();
        dialogs.answers = {Answer::Yes};
        action("chk_ModeAutoCopy")->trigger();
        EXPECT_TRUE(action("chk_ModeAutoCopy")->isChecked());
        closeWindow();
        dialogs.messages.clear();
        clipboard.writes = 0;
    }

    /// The composed result went back to the clipboard once, said so, and the window went.
    void expectTheAutomaticCopy() {
        // Exactly one write shows the result was copied once and not again by a later tick.
        EXPECT_EQ(clipboard.writes, 1);
        EXPECT_TRUE(clipboard.content.plainText.contains(QStringLiteral("EXEMPLE Jeanne")))
            << clipboard.content.plainText.toStdString();
        EXPECT_TRUE(clipboard.content.plainText.contains(QStringLiteral("Cellularité")));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Dans le presse-papier"));
        // Lets the queued hiding happen before visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(clipboard.handOver);
    }

    TempFolder folder;
    FakeClipboard clipboard;
    FakeDialogs dialogs;
    FakePrinters printers;
    FakeShell shell;
    FakeClock clock;
    // Both are remade by show(). The window is declared after the workspace, so at the fixture's
    // end it is destroyed first, in reverse declaration order.
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<MainWindow> window;
};

// A start with an argument composes at once: the preview page is current, the fields and the
// clipboard report are both in the result, and the report's first line is the title.
TEST_F(MainWindowTest, StartsOnThePreviewWithTheComposedDocument) {
    MainWindow& shown = start();
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Tavelorn 1.19.4 ***{:- 2019"));
    EXPECT_EQ(currentPage(), QStringLiteral("tab_Apercu"));
    const QString text = workspace->RTF.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("EXEMPLE Jeanne"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cellularité"))) << text.toStdString();
    EXPECT_EQ(workspace->fields.count(), 3);
    EXPECT_EQ(workspace->title, QStringLiteral("FROTTIS"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Laid out in the editor's width, and finished as the editor's idle moments would finish it:
// the last line has its place.
void expectLaidOutIn(DocumentEditor& editor) {
    // The editor must show the rich document's own QTextDocument, laid out at the viewport's
    // width.
    const QTextDocument& document = editor.richDocument().document();
    const std::string name = editor.objectName().toStdString();
    EXPECT_EQ(editor.document(), &document) << name;
    EXPECT_EQ(document.pageSize().width(), editor.viewport()->width()) << name;
    // Its return value is unused. The call is there for the layout it makes the document finish up
    // to the last block.
    document.documentLayout()->documentSize();
    EXPECT_FALSE(document.documentLayout()->blockBoundingRect(document.lastBlock()).isEmpty())
        << name;
}

// F5 composes into the shown preview. The edit page's documents keep a null page size until their
// page is shown.
TEST_F(MainWindowTest, AfterACompositionTheShownEditorLaysItsDocumentOutAndTheHiddenOnesWhenShown) {
    start();
    press(window.get(), Qt::Key_F5);
    ASSERT_EQ(currentPage(), QStringLiteral("tab_Apercu"));
    expectLaidOutIn(preview());
    // The edit page's documents wait, unlaid, for the page to be seen.
    EXPECT_TRUE(body().richDocument().document().pageSize().isNull());
    // A cursor position set on the document while its page is hidden must be the editor's position
    // once the page shows.
    workspace->RTF_BODY.SetSelStart(3);
    window->pages().showByCommand(
        window->pages().indexOf(window->findChild<QWidget*>(QLatin1String("tab_edit"))));
    expectLaidOutIn(head());
    expectLaidOutIn(body());
    EXPECT_EQ(body().textCursor().position(), 3);
}

// Without an argument the clipboard report goes to the body as is and the preview stays empty
// until F5 composes.
TEST_F(MainWindowTest, WithoutArgumentTheBodyHoldsTheClipboardAndNothingIsComposed) {
    start(QString());
    EXPECT_EQ(workspace->RTF_BODY.Text(), report);
    EXPECT_TRUE(workspace->RTF.Text().isEmpty());
    EXPECT_EQ(currentPage(), QStringLiteral("tab_Apercu"));
    press(window.get(), Qt::Key_F5);
    EXPECT_TRUE(workspace->RTF.Text().contains(QStringLiteral("Cellularité")));
}

// A gtest name from the words of a case: letters, digits and underscores only.
std::string caseName(const QStringList& words) {
    // Joins the words with '_' and then drops every other non-alphanumeric character. For example,
    // "RTF_BODY", "Ctrl+Shift+P" and "DoPDF" give "RTF_BODY_CtrlShiftP_DoPDF".
    QString name = words.join(u'_');
    name.removeIf([](QChar c) { return !c.isLetterOrNumber() && c != u'_'; });
    return name.toStdString();
}

// One key press: the control focused by object name, the key and modifiers, and the object name of
// the only command expected to run.
struct KeyCase {
    const char* focus; ///< object name of the focused control
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* command;
};

class KeyLookupTest : public MainWindowTest, public testing::WithParamInterface<KeyCase> {};

// Fails unless exactly one command runs, and unless that one is the command named by the case.
TEST_P(KeyLookupTest, RunsTheFirstCommandFoundFromTheFocusOutwards) {
    const KeyCase& key = GetParam();
    start();
    auto* focus = window->findChild<QWidget*>(QLatin1String(key.focus));
    ASSERT_NE(focus, nullptr);
    // A control of the main window that is hidden gets its page shown first. The page is taken to
    // be the control's grandparent, and only a visible control can hold the focus.
    if (focus->window() == window.get() && !focus->isVisible())
        window->pages().showByCommand(
            window->pages().indexOf(focus->parentWidget()->parentWidget()));
    // Counts triggers per command name for every action under commands(). With the action as the
    // connection's context, the counter goes away with the action.
    std::map<QString, int> runs;
    for (QAction* candidate : window->commands().findChildren<QAction*>())
        QObject::connect(candidate, &QAction::triggered, candidate,
                         [&runs, candidate] { ++runs[candidate->objectName()]; });
    // The edit page is shown for the editor cases, and the preview page replaces it when the
    // preview editor "RTF" is the target.
    window->pages().showByCommand(window->pages().indexOf(&window->editPage()));
    if (QLatin1String(key.focus) == QLatin1String("RTF"))
        window->pages().showByCommand(0);
    press(focus, key.key, key.modifiers);
    // A single entry means no second command ran on the same press, for instance both the editor's
    // and the window's.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[QLatin1String(key.command)], 1) << key.command;
}

// The same Ctrl+Shift+P inserts a paragraph rule in the preview but makes a PDF from the header or
// body, which only a lookup starting at the focus can give. Alt+C centres from every control
// listed.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyLookupTest,
    testing::Values(
        KeyCase{"RTF", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "FMT_InserePARA"},
        KeyCase{"RTF_BODY", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "DoPDF"},
        KeyCase{"RTF_HEAD", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "DoPDF"},
        KeyCase{"RTF_HEAD", Qt::Key_C, Qt::AltModifier, "center"},
        KeyCase{"Combo_TITRE", Qt::Key_C, Qt::AltModifier, "center"},
        KeyCase{"RTF", Qt::Key_C, Qt::AltModifier, "center"},
        KeyCase{"RTF_BODY", Qt::Key_P, Qt::ControlModifier, "DoPrint"},
        KeyCase{"RTF_BODY", Qt::Key_F6, Qt::NoModifier, "DoPDF"},
        KeyCase{"RTF_BODY", Qt::Key_F7, Qt::NoModifier, "DoApicrypt"},
        KeyCase{"RTF_BODY", Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, "DoApicrypt"},
        KeyCase{"RTF_BODY", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "chk_ClipBoard"},
        KeyCase{"RTF_BODY", Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier, "titleFromLine"},
        KeyCase{"RTF_BODY", Qt::Key_F, Qt::AltModifier, "chk_AffFormat"},
        KeyCase{"RTF_BODY", Qt::Key_Q, Qt::ControlModifier, "quit"}),
    [](const testing::TestParamInfo<KeyCase>& testCase) {
        const KeyCase& key = testCase.param;
        // The portable form such as "Ctrl+Shift+P", which caseName then strips of '+'.
        const QString keys = QKeySequence(key.key | key.modifiers).toString();
        return caseName({QLatin1String(key.focus), keys, QLatin1String(key.command)});
    });

// Alt+C centres the header paragraph and leaves the command buttons' switch checked and their
// panel shown.
TEST_F(MainWindowTest, AltCCentresAndLeavesTheCommandButtonsAlone) {
    start();
    workspace->RTF_HEAD.SetSelStart(0);
    press(&head(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(workspace->RTF_HEAD.Paragraph().Alignment(), Alignment::Center);
    EXPECT_TRUE(workspace->switches[QStringLiteral("chk_AffCommandes")].checked);
    EXPECT_FALSE(window->previewPage().panel_btn->isHidden());
}

// Where the first character of the line holding `text` is drawn, from the left of the page.
qreal drawnAt(const RichDocument& document, const QString& text) {
    // Looks through the blocks for the first one holding the text. A block without lines has not
    // been laid out and is passed over.
    for (QTextBlock block = document.document().begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(text) && block.layout()->lineCount() > 0)
            return block.layout()->lineAt(0).cursorToX(0);
    }
    // -1 means no laid-out block holds the text, so any "greater than" check against it fails.
    return -1;
}

TEST_F(MainWindowTest, AnAlignedBodyLineShowsAlignedAndTheCompositionKeepsIt) {
    // Alt+C centres and Alt+D aligns right.
    const std::pair<Qt::Key, Alignment> keys[] = {{Qt::Key_C, Alignment::Center},
                                                  {Qt::Key_D, Alignment::Right}};
    for (const auto& [key, alignment] : keys) {
        // Alignment has no printer for gtest, so its integer value names the iteration.
        SCOPED_TRACE(static_cast<int>(alignment));
        start();
        window->pages().showByCommand(1);
        const QString line = QStringLiteral("Cellularit");
        RichDocument& document = workspace->RTF_BODY;
        // Puts the cursor at the start of the line found by its beginning, so the key acts on that
        // paragraph.
        document.SetSelStart(document.FindText(line, 0, document.TextLength()));
        press(&body(), key, Qt::AltModifier);
        // Lets the layout follow the new alignment before positions are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(document.Paragraph().Alignment(), alignment);
        // A first character drawn past a quarter of the width shows that the alignment is drawn,
        // not only stored.
        EXPECT_GT(drawnAt(document, line), body().viewport()->width() / 4);

        // F5 recomposes, and the composed document must carry the body line's alignment over.
        press(&body(), Qt::Key_F5);
        QCoreApplication::processEvents();
        RichDocument& composed = workspace->RTF;
        composed.SetSelStart(composed.FindText(line, 0, composed.TextLength()));
        EXPECT_EQ(composed.Paragraph().Alignment(), alignment);
        EXPECT_GT(drawnAt(composed, line), preview().viewport()->width() / 4);
    }
}

// Ctrl+Z and Ctrl+Y on the preview leave the composed text as it is. In the body only what was
// typed afterwards can be undone, and undoing again goes no further.
TEST_F(MainWindowTest, CtrlZRightAfterACompositionLeavesThePreviewWhole) {
    start();
    const QString composed = workspace->RTF.Text();
    press(&preview(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(workspace->RTF.Text(), composed);
    press(&preview(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(workspace->RTF.Text(), composed);

    // Only what the user typed since is undone.
    window->pages().showByCommand(1);
    const QString before = workspace->RTF_BODY.Text();
    body().setFocus();
    workspace->RTF_BODY.SetSelStart(0);
    QTest::keyClicks(&body(), QStringLiteral("Vu "));
    ASSERT_NE(workspace->RTF_BODY.Text(), before);
    press(&body(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(workspace->RTF_BODY.Text(), before);
    press(&body(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(workspace->RTF_BODY.Text(), before);
}

// Escape from the configuration page's command box shows the edit page with an empty body. The
// next tick then reads the new clipboard text into it.
TEST_F(MainWindowTest, EscapeShowsTheEditPageEmptiesTheBodyAndTheTimerRefillsIt) {
    start();
    window->pages().showByCommand(2);
    press(window->findChild<QWidget*>(QStringLiteral("Edit_CMD")), Qt::Key_Escape);
    EXPECT_EQ(currentPage(), QStringLiteral("tab_edit"));
    EXPECT_TRUE(workspace->RTF_BODY.Text().isEmpty());
    clipboard.content.plainText = QStringLiteral("résultat suivant");
    window->tick();
    EXPECT_EQ(workspace->RTF_BODY.Text(), QStringLiteral("résultat suivant"));
}

// F2 only shows the edit page and composes nothing, whether pressed in the body or the preview.
// Clicking the preview tab is what composes.
TEST_F(MainWindowTest, SelectingThePreviewTabByHandComposesButCommandsDoNot) {
    start();
    workspace->RTF.Clear();
    press(&body(), Qt::Key_F2);
    EXPECT_EQ(currentPage(), QStringLiteral("tab_edit"));
    EXPECT_TRUE(workspace->RTF.Text().isEmpty());
    QTabBar* tabs = window->pages().tabBar();
    // The preview is tab 0, and the click goes to the middle of its tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(currentPage(), QStringLiteral("tab_Apercu"));
    EXPECT_TRUE(workspace->RTF.Text().contains(QStringLiteral("EXEMPLE")));

    workspace->RTF.Clear();
    press(&preview(), Qt::Key_F2);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_TRUE(workspace->RTF.Text().contains(QStringLiteral("EXEMPLE")));
}

// An invalid "(" pattern makes F5 end in one message about the regular expression. After a valid
// pattern is restored, F5 adds no further message.
TEST_F(MainWindowTest, AnErrorEndsTheCommandInAMessageAndTheProgramGoesOn) {
    start();
    workspace->patterns[QStringLiteral("Edit_REGEX_VALEUR")].text = QStringLiteral("(");
    press(&body(), Qt::Key_F5);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("expression régulière")))
        << dialogs.messages[0].text.toStdString();
    workspace->patterns[QStringLiteral("Edit_REGEX_VALEUR")].text = QStringLiteral("x");
    press(&body(), Qt::Key_F5);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The message the composition shows midway gives a moment to look at the window. Inside the
// message the status bar reads "Composition…" under a wait cursor, and both are cleared once the
// composition ends.
TEST_F(MainWindowTest, WhileComposingTheStatusBarSaysSoUnderTheBusyCursor) {
    start();
    // Without its pattern, the rule for pathological values says so in the middle of the
    // composition: the window is seen as it is then.
    workspace->patterns[QStringLiteral("Edit_REGEX_PATHO")].text.clear();
    QString statusMeanwhile;
    bool busyMeanwhile = false;
    // The fake dialogs call this as the message is shown, so what it records is the window's state
    // during the composition.
    dialogs.onMessage = [&] {
        statusMeanwhile = window->statusBar()->currentMessage();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyMeanwhile = cursor && cursor->shape() == Qt::WaitCursor;
    };
    press(&body(), Qt::Key_F5);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(statusMeanwhile, QStringLiteral("Composition…"));
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The output buttons are enabled only while the body has text. Their actions still emit triggered
// when the body is empty.
TEST_F(MainWindowTest, OutputButtonsFollowTheBodyWhileTheirCommandsStayAvailable) {
    start();
    PreviewPage& page = window->previewPage();
    const QList<QPushButton*> outputs{page.btn_print, page.btn_PDF, page.btn_APICRYPT,
                                      page.btn_EMAIL, page.btn_SAVE};
    for (QPushButton* button : outputs)
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    workspace->RTF_BODY.Clear();
    for (QPushButton* button : outputs)
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (const char* command : {"DoPrint", "DoPDF", "DoApicrypt", "DoEmail"}) {
        QSignalSpy runs(action(command), &QAction::triggered);
        action(command)->trigger();
        EXPECT_EQ(runs.count(), 1) << command;
    }
}

// After a tick, panels 0 and 1 show the printer, and the odd panels 3, 5 and 7 show switch states
// as '+' or '-'. The copy button appears only once something has been composed.
TEST_F(MainWindowTest, TheTimerShowsTheSwitchesAndTheCopyButton) {
    start(QString());
    window->tick();
    EXPECT_EQ(window->statusPanel(0)->text(), QStringLiteral("Imprimante :"));
    EXPECT_EQ(window->statusPanel(1)->text(), QStringLiteral("PDF"));
    EXPECT_EQ(window->statusPanel(3)->text(), QStringLiteral("+"));
    EXPECT_EQ(window->statusPanel(5)->text(), QStringLiteral("-"));
    EXPECT_EQ(window->statusPanel(7)->text(), QStringLiteral("-"));
    EXPECT_TRUE(window->previewPage().btn_COPY->isHidden());
    press(window.get(), Qt::Key_F5);
    window->tick();
    EXPECT_FALSE(window->previewPage().btn_COPY->isHidden());
    // Ctrl+Alt+C toggles chk_ClipBoard, as in the key table, and panel 3 follows it at the next
    // tick.
    press(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    window->tick();
    EXPECT_EQ(window->statusPanel(3)->text(), QStringLiteral("-"));
}

// With no ini file the output panels, lists and status bar all show, the regex pages are hidden,
// the window is not kept on top, and the header is 241 high.
TEST_F(MainWindowTest, WithNoSavedConfigurationEverythingShowsButTheRegexPages) {
    start();
    PreviewPage& page = window->previewPage();
    const QList<QWidget*> shown{page.Panel_Format,     page.panel_btn,     page.btn_PDF,
                                page.btn_APICRYPT,     page.btn_EMAIL,     page.btn_SAVE,
                                page.ListBox_PRINTERS, window->statusBar()};
    for (QWidget* widget : shown)
        EXPECT_FALSE(widget->isHidden()) << widget->objectName().toStdString();
    EXPECT_TRUE(window->configurationPage()
                    .findChild<QWidget*>(QStringLiteral("PageControl_RegExpr"))
                    ->isHidden());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->editPage().headHeight(), 241);
}

// What the view options decide of the window: the parts hidden, staying on top, the header's
// height.
QStringList viewOf(const MainWindow& window) {
    // Called only because it builds the configuration page, so that page's widgets are counted
    // too.
    window.configurationPage();
    QStringList view;
    // Every named widget that is hidden counts, then the on-top flag and header height are
    // appended.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && widget->isHidden())
            view << widget->objectName();
    }
    view << QString::number(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
         << QString::number(window.editPage().headHeight());
    return view;
}

// For each view option an ini file holding only that option, set opposite to its built-in state,
// must change the view at start.
TEST_F(MainWindowTest, TheStartAppliesEveryViewOptionAsStored) {
    start();
    const QStringList builtIn = viewOf(*window);
    for (const ViewOptionEntry& option : viewOptions()) {
        SCOPED_TRACE(option.name);
        window.reset();
        // Removes the folder's files so that the one option written below is the only stored
        // setting.
        for (const QString& file : QDir(folder.folder()).entryList(QDir::Files))
            QFile::remove(folder.path(file));
        // "0" is written for an option that is checked by default and "1" for one that is not, so
        // each start differs from the built-in view.
        SettingsStore(folder.path(QStringLiteral("tavelorn.INI")))
            .WriteString(QStringLiteral("CASES_A_COCHER"), QLatin1String(option.name),
                         option.checked ? QStringLiteral("0") : QStringLiteral("1"));
        start();
        EXPECT_NE(viewOf(*window), builtIn);
    }
}

struct ViewOptionCase {
    const char* option;
    const char* widget;
};

class ViewOptionTest : public MainWindowTest, public testing::WithParamInterface<ViewOptionCase> {};

// One trigger flips the widget's visibility and the stored switch, and a second puts the
// visibility back.
TEST_P(ViewOptionTest, AClickHidesAndASecondShows) {
    start();
    // Builds the configuration page so that PageControl_RegExpr exists for findChild.
    window->configurationPage();
    auto* widget = window->findChild<QWidget*>(QLatin1String(GetParam().widget));
    ASSERT_NE(widget, nullptr);
    const bool shownAtFirst = !widget->isHidden();
    action(GetParam().option)->trigger();
    EXPECT_EQ(widget->isHidden(), shownAtFirst);
    EXPECT_EQ(workspace->switches[QLatin1String(GetParam().option)].checked, !shownAtFirst);
    action(GetParam().option)->trigger();
    EXPECT_EQ(widget->isHidden(), !shownAtFirst);
}

INSTANTIATE_TEST_SUITE_P(Options, ViewOptionTest,
                         testing::Values(ViewOptionCase{"chk_AffOutils", "ToolBar1"},
                                         ViewOptionCase{"chk_AffStatus", "StatusBar1"},
                                         ViewOptionCase{"chk_AffCommandes", "panel_btn"},
                                         ViewOptionCase{"chk_AffFormat", "Panel_Format"},
                                         ViewOptionCase{"chk_AffPDF", "btn_PDF"},
                                         ViewOptionCase{"chk_AffAPI", "btn_APICRYPT"},
                                         ViewOptionCase{"chk_AffEmail", "btn_EMAIL"},
                                         ViewOptionCase{"chk_AffBtnSave", "btn_SAVE"},
                                         ViewOptionCase{"chk_AffListeImprimantes",
                                                        "ListBox_PRINTERS"},
                                         ViewOptionCase{"chk_AffRegEx", "PageControl_RegExpr"}),
                         [](const testing::TestParamInfo<ViewOptionCase>& testCase) {
                             return caseName({QLatin1String(testCase.param.option),
                                              QLatin1String(testCase.param.widget)});
                         });

// Hiding the command buttons hides the recipient list and the printer list as well.
TEST_F(MainWindowTest, HidingTheCommandButtonsHidesBothLists) {
    start();
    action("chk_AffCommandes")->trigger();
    EXPECT_FALSE(window->previewPage().ListBox_EMAIL->isVisible());
    EXPECT_FALSE(window->previewPage().ListBox_PRINTERS->isVisible());
}

// Changing the on-top flag makes Qt hide the window, so the visibility check shows the window was
// shown again.
TEST_F(MainWindowTest, StayOnTopFollowsItsOption) {
    start();
    action("chk_AffStayOnTop")->trigger();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    action("chk_AffStayOnTop")->trigger();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// A click hides the header at height 1, and saving stores that. Showing it again takes the stored
// 1. Once it is hidden at close, the next start shows it as 0.
TEST_F(MainWindowTest, AHeaderHiddenWhenSavedComesBackCollapsed) {
    start();
    window->pages().showByCommand(1);
    action("chk_AffHead")->trigger();
    EXPECT_EQ(window->editPage().headHeight(), 1); // hidden by a click
    action("ini_save")->trigger();
    action("chk_AffHead")->trigger();
    EXPECT_EQ(window->editPage().headHeight(), 1); // the stored height
    action("chk_AffHead")->trigger();
    closeWindow();

    start();
    window->pages().showByCommand(1);
    EXPECT_EQ(window->editPage().headHeight(), 0); // hidden at start
}

// Showing the header again takes the saved 180, not the 120 it had just before it was hidden.
TEST_F(MainWindowTest, ShowingTheHeaderAgainTakesTheSavedHeightNotTheLastOne) {
    start();
    window->pages().showByCommand(1);
    window->editPage().setHeadHeight(180);
    action("ini_save")->trigger();
    window->editPage().setHeadHeight(120);
    action("chk_AffHead")->trigger();
    action("chk_AffHead")->trigger();
    EXPECT_EQ(window->editPage().headHeight(), 180);
}

// Position, size, header height and three switches come back after a close. STYLES.INI is written
// only when a style changed.
TEST_F(MainWindowTest, GeometryOptionsAndHeaderHeightSurviveAClose) {
    start();
    window->pages().showByCommand(1);
    // Within the off-screen display's 800 × 600.
    window->move(20, 30);
    window->resize(700, 500);
    window->editPage().setHeadHeight(150);
    action("chk_AffFormat")->trigger();
    action("chk_BODY")->trigger();
    action("chk_AffRegEx")->trigger();
    const QSize size = window->size();
    closeWindow();
    EXPECT_TRUE(folder.exists(QStringLiteral("tavelorn.INI")));
    EXPECT_FALSE(folder.exists(QStringLiteral("STYLES.INI"))) << "no style changed";

    start();
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->pos(), QPoint(20, 30));
    EXPECT_EQ(window->editPage().headHeight(), 150);
    EXPECT_TRUE(window->previewPage().Panel_Format->isHidden());
    EXPECT_FALSE(action("chk_BODY")->isChecked());
    EXPECT_FALSE(workspace->switches[QStringLiteral("chk_BODY")].checked);
    EXPECT_FALSE(window->configurationPage()
                     .findChild<QWidget*>(QStringLiteral("PageControl_RegExpr"))
                     ->isHidden());

    // Nothing moved: the stored height stays the same from one run to the next.
    closeWindow();
    start();
    EXPECT_EQ(window->editPage().headHeight(), 150);
}

// INI_GET sets the item's checked state from the saved file but leaves the panel as it is.
TEST_F(MainWindowTest, RestoringTheConfigurationSetsOptionsWithoutApplyingThem) {
    start();
    action("chk_AffFormat")->trigger();
    action("ini_save")->trigger();
    action("chk_AffFormat")->trigger();
    EXPECT_FALSE(window->previewPage().Panel_Format->isHidden());
    action("INI_GET")->trigger();
    EXPECT_FALSE(action("chk_AffFormat")->isChecked());
    EXPECT_FALSE(window->previewPage().Panel_Format->isHidden());
}

// Ctrl+B in the header bolds only the header. Ctrl+B pressed in the title box acts on the body.
TEST_F(MainWindowTest, StyleKeysFollowTheFocusRule) {
    start(QString());
    workspace->RTF_HEAD.SelectAll();
    press(&head(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(workspace->RTF_HEAD.SelAttributes().Style().testFlag(FontStyle::Bold));
    EXPECT_FALSE(workspace->RTF_BODY.SelAttributes().Style().testFlag(FontStyle::Bold));

    workspace->RTF_BODY.SelectAll();
    press(window->editPage().Combo_TITRE, Qt::Key_B, Qt::ControlModifier);
    // The command's state was inverted twice: the second run removes bold, from the body.
    workspace->RTF_BODY.SelectAll();
    EXPECT_FALSE(workspace->RTF_BODY.SelAttributes().Style().testFlag(FontStyle::Bold));
    press(window->editPage().Combo_TITRE, Qt::Key_B, Qt::ControlModifier);
    workspace->RTF_BODY.SelectAll();
    EXPECT_TRUE(workspace->RTF_BODY.SelAttributes().Style().testFlag(FontStyle::Bold));
}

// The size box acts on the last editor that had the focus, even when the title box has the focus
// since.
TEST_F(MainWindowTest, TheSizeBoxActsOnTheEditorEnteredLast) {
    start(QString());
    window->pages().showByCommand(1);
    QComboBox* sizes = window->editPage().ToolBar1->Combo_FontSize;
    // setCurrentIndex alone does not emit textActivated, so the signal is sent by hand, as a
    // user's choice would send it.
    const auto choose = [sizes](const QString& size) {
        sizes->setCurrentIndex(sizes->findText(size));
        Q_EMIT sizes->textActivated(size);
    };
    head().setFocus();
    workspace->RTF_HEAD.SelectAll();
    choose(QStringLiteral("16"));
    EXPECT_EQ(workspace->RTF_HEAD.SelAttributes().Size(), 16);
    body().setFocus();
    window->editPage().Combo_TITRE->setFocus();
    workspace->RTF_BODY.SelectAll();
    choose(QStringLiteral("12"));
    EXPECT_EQ(workspace->RTF_BODY.SelAttributes().Size(), 12);
    workspace->RTF_HEAD.SelectAll();
    EXPECT_EQ(workspace->RTF_HEAD.SelAttributes().Size(), 16);
}

// Moving the cursor into red bold text makes the toolbar show red. Moving out changes the button.
// Neither changes the document's RTF, and the bold command stays unchecked.
TEST_F(MainWindowTest, TheToolbarShowsTheBodysSelectionWithoutApplyingIt) {
    start(QString());
    RichDocument& document = workspace->RTF_BODY;
    document.SetSelStart(0);
    document.SetSelLength(7);
    document.SelAttributes().SetColor(Qt::red);
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    const QByteArray before = document.Rtf();
    FormatToolbar& toolbar = *window->editPage().ToolBar1;
    document.SetSelStart(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(toolbar.ColorText->property("color").value<QColor>(), QColor(Qt::red));
    document.SetSelStart(10);
    QCoreApplication::processEvents();
    EXPECT_NE(toolbar.ColorText->property("color").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(document.Rtf(), before);
    EXPECT_FALSE(action("bold")->isChecked());
}

// Positions 3 to 7 cover "DATE", which the field command replaces with "<DATE>".
TEST_F(MainWindowTest, InsertingAFieldReplacesTheHeadersSelection) {
    start(QString());
    workspace->RTF_HEAD.SetText(QStringLiteral("Le DATE"));
    workspace->RTF_HEAD.SetSelStart(3);
    workspace->RTF_HEAD.SetSelLength(4);
    action("field_DATE")->trigger();
    EXPECT_EQ(workspace->RTF_HEAD.Text(), QStringLiteral("Le <DATE>"));
}

// Ctrl+C in an editor puts RTF and plain text on the system clipboard. Ctrl+V takes the RTF, so
// the pasted "gras" keeps its bold.
TEST_F(MainWindowTest, EditorsCopyAndPasteRichTextAsRtf) {
    start();
    workspace->RTF.SelectAll();
    press(&preview(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->data(QStringLiteral("text/rtf")).startsWith("{\\rtf"));
    EXPECT_TRUE(copied->text().contains(QStringLiteral("EXEMPLE")));

    // QClipboard::setMimeData takes ownership of this object, so it is not deleted here.
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("text/rtf"), "{\\rtf1 {\\b gras} normal\\par}");
    offered->setText(QStringLiteral("gras normal"));
    QApplication::clipboard()->setMimeData(offered);
    workspace->RTF_BODY.Clear();
    window->pages().showByCommand(1);
    press(&body(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(workspace->RTF_BODY.Text().startsWith(QStringLiteral("gras normal")));
    workspace->RTF_BODY.SetSelStart(1);
    EXPECT_TRUE(workspace->RTF_BODY.SelAttributes().Style().testFlag(FontStyle::Bold));
}

// Ctrl+Return in the preview prints without typing a line break. Return on the printer list
// presses the print button, while Return in the preview does not.
TEST_F(MainWindowTest, CtrlEnterPrintsAndEnterOnThePreviewPressesThePrintButton) {
    start();
    QSignalSpy prints(action("DoPrint"), &QAction::triggered);
    const QString previewText = workspace->RTF.Text();
    press(&preview(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(prints.count(), 1);
    EXPECT_EQ(workspace->RTF.Text(), previewText); // no line break typed

    press(window->previewPage().ListBox_PRINTERS, Qt::Key_Return);
    EXPECT_EQ(prints.count(), 2);
    press(&preview(), Qt::Key_Return);
    EXPECT_EQ(prints.count(), 2);
}

// Leaving the title box with a new title adds it to the known titles and to the box, with one
// message. Leaving again adds nothing.
TEST_F(MainWindowTest, LeavingTheTitleBoxKeepsANewTitleAmongTheKnownOnes) {
    start(QString());
    window->pages().showByCommand(1);
    QComboBox* title = window->editPage().Combo_TITRE;
    title->setFocus();
    title->setEditText(QStringLiteral("ECHOGRAPHIE"));
    body().setFocus();
    EXPECT_TRUE(workspace->titleEntries.lines.contains(QStringLiteral("ECHOGRAPHIE")));
    EXPECT_NE(title->findText(QStringLiteral("ECHOGRAPHIE")), -1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("\"ECHOGRAPHIE\" ajouté à la liste"));

    title->setFocus();
    body().setFocus();
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Before the menu shows, the clipboard commands are enabled from the focused control and its
// selection. After it hides, paste is enabled again.
TEST_F(MainWindowTest, MenusOfferTheClipboardCommandsTheFocusedControlAllows) {
    start(QString());
    window->pages().showByCommand(1);
    workspace->RTF_BODY.SetSelStart(0);
    body().setFocus();
    // The Edit menu is found as the first object the cut action is attached to.
    QMenu* menu = qobject_cast<QMenu*>(action("cut")->associatedObjects().value(0));
    ASSERT_NE(menu, nullptr);
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(action("cut")->isEnabled());
    EXPECT_FALSE(action("copy")->isEnabled());
    EXPECT_FALSE(action("delete")->isEnabled());
    EXPECT_TRUE(action("selectAll")->isEnabled());
    Q_EMIT menu->aboutToHide();

    // With everything selected, cut and copy become available.
    workspace->RTF_BODY.SelectAll();
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(action("cut")->isEnabled());
    EXPECT_TRUE(action("copy")->isEnabled());
    Q_EMIT menu->aboutToHide();

    // A list is no text control: nothing to cut, copy, paste or undo there.
    window->pages().showByCommand(0);
    window->previewPage().ListBox_PRINTERS->setFocus();
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(action("selectAll")->isEnabled());
    EXPECT_FALSE(action("paste")->isEnabled());
    Q_EMIT menu->aboutToHide();
    EXPECT_TRUE(action("paste")->isEnabled());
}

// A left click on the print button prints the composed document after the print dialog, with a job
// title that starts with the patient's fields. A right click on the PDF button designates the
// current printer as the PDF printer.
TEST_F(MainWindowTest, TheOutputButtonsPrintAndTheirOtherMouseButtonsDesignatePrinters) {
    printers.printers = {QStringLiteral("Laser"), QStringLiteral("PDF")};
    start();
    printers.printDialogAnswers = {QStringLiteral("PDF")};
    QTest::mouseClick(window->previewPage().btn_print, Qt::LeftButton);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.jobs[0].text.contains(QStringLiteral("EXEMPLE")));
    EXPECT_TRUE(printers.jobs[0].title.startsWith(QStringLiteral("EXEMPLE Jeanne 01/02/1960 [")));

    // Picking a row in the list makes that printer current at once.
    window->previewPage().ListBox_PRINTERS->setCurrentRow(0);
    EXPECT_EQ(printers.current, QStringLiteral("Laser")) << "a listed printer becomes current";
    dialogs.answers = {Answer::Ok};
    QTest::mouseClick(window->previewPage().btn_PDF, Qt::RightButton);
    EXPECT_EQ(workspace->printers.pdfPrinterName, QStringLiteral("Laser"));
    EXPECT_EQ(dialogs.messages.back().text,
              QStringLiteral("Laser est maintenant la nouvelle imprimante \"PDF\" !"));
}

// The printer is removed from the fake after the list was filled. A click on it reports that it is
// gone, and the list is refilled with the printers left, showing the current one.
TEST_F(MainWindowTest, AClickOnAPrinterRemovedSinceSaysSoAndTheListShowsTheCurrentOne) {
    printers.printers = {QStringLiteral("Laser"), QStringLiteral("PDF")};
    start();
    printers.printers.removeAll(QStringLiteral("Laser"));
    QListWidget* list = window->previewPage().ListBox_PRINTERS;
    ASSERT_EQ(list->count(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("L'imprimante \"Laser\" n'est plus installée sur ce poste."));
    QCoreApplication::processEvents();
    ASSERT_EQ(list->count(), 1);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("PDF"));
    EXPECT_EQ(printers.current, QStringLiteral("PDF"));
    window->tick();
    EXPECT_EQ(window->statusPanel(1)->text(), QStringLiteral("PDF"));
}

// The first queued input becomes the list's first entry. Double-clicking the second entry hands
// the shell a mail link whose sender is the second input.
TEST_F(MainWindowTest, TheRecipientListShowsItsChangesAndADoubleClickSendsToTheEntry) {
    start();
    QListWidget* list = window->previewPage().ListBox_EMAIL;
    dialogs.inputs = {QStringLiteral("a@x.fr"), QStringLiteral("moi@cabinet.fr")};
    action("addRecipient")->trigger();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a@x.fr"));
    const QRect entry = list->visualItemRect(list->item(1));
    // A single click first, so the entry is current when the double click arrives.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_TRUE(shell.opened[0]
                    .toString(QUrl::FullyEncoded)
                    .startsWith(QStringLiteral(
                        "mailto:?FROM=moi%40cabinet.fr&TO=secretariat%40cabinet.example&")))
        << shell.opened[0].toString(QUrl::FullyEncoded).toStdString();
}

// DoCopy puts the result on the clipboard without the header fields and hides the window at once.
// The program keeps serving the clipboard. The rule typed just before is saved, and lists left
// unchanged are not written.
TEST_F(MainWindowTest, CopyHidesTheWindowAtOnceSavingARuleTypedJustBefore) {
    start();
    typeRule("MEMO_LIGNE_SUPPR_DEBUT", QStringLiteral("Dr Martin"));
    window->pages().showByCommand(0);
    dialogs.answers = {Answer::Ok};
    action("DoCopy")->trigger();
    EXPECT_TRUE(clipboard.content.plainText.contains(QStringLiteral("Cellularité")));
    EXPECT_FALSE(clipboard.content.plainText.contains(QStringLiteral("EXEMPLE")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(clipboard.handOver); // the program serves the clipboard until it is taken over
    EXPECT_TRUE(folder.read("MEMO_LIGNE_SUPPR_DEBUT.TXT").contains("Dr Martin"));
    EXPECT_FALSE(folder.exists("MEMO_TITRES.TXT")) << "a list left as it was is not written";
}

// A folder with the ini file's name makes saving fail. With chk_Dialogs off, the only message is
// the question about quitting without saving. The fake's answer keeps the window open and hands no
// clipboard over.
TEST_F(MainWindowTest, AfterACopyTheUserMayStayWhenTheConfigurationCannotBeSaved) {
    start();
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("tavelorn.INI")));
    workspace->switches[QStringLiteral("chk_Dialogs")].checked = false;
    action("DoCopy")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("Quitter sans enregistrer")));
    EXPECT_TRUE(window->isVisible()); // cancelled: the window comes back
    EXPECT_FALSE(clipboard.handOver);
}

TEST_F(MainWindowTest, TheAutomaticCopyChosenFromItsItemCopiesAtTheNextStartAndCloses) {
    chooseTheAutomaticCopy();
    show(argument);
    expectTheAutomaticCopy();
}

// With the clipboard unavailable, a tick reads nothing. As soon as it becomes available the result
// is read and composed, the title is set and the preview is shown.
TEST_F(MainWindowTest, WhereTheClipboardComesWithTheFocusTheResultIsComposedAsItArrives) {
    clipboard.available = false; // a Wayland client before its window has the keyboard focus
    start();
    window->tick();
    EXPECT_TRUE(workspace->RTF_BODY.Text().isEmpty());
    EXPECT_TRUE(workspace->RTF.Text().isEmpty());
    clipboard.becomeAvailable();
    const QString text = workspace->RTF.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("EXEMPLE Jeanne"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cellularité"))) << text.toStdString();
    EXPECT_EQ(window->editPage().Combo_TITRE->currentText(), QStringLiteral("FROTTIS"));
    EXPECT_EQ(currentPage(), QStringLiteral("tab_Apercu"));
}

// The automatic copy makes no write and shows no message until the clipboard is available, then
// copies the result that arrives.
TEST_F(MainWindowTest, TheAutomaticCopyWaitsForTheClipboardAndCopiesTheResultThatArrives) {
    chooseTheAutomaticCopy();
    clipboard.available = false;
    show(argument);
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_TRUE(dialogs.messages.empty());
    clipboard.becomeAvailable();
    expectTheAutomaticCopy();
}

// The save button asks for a name, offering the title, and writes <name>.RTF. The header-and-body
// button writes @ENTETE.RTF and @CONTENU.RTF without asking.
TEST_F(MainWindowTest, TheSaveButtonsSaveTheFinalDocumentOrTheHeaderAndTheBody) {
    start();
    dialogs.fileNames = {folder.path("resultat")};
    QTest::mouseClick(window->previewPage().btn_SAVE, Qt::LeftButton);
    ASSERT_EQ(dialogs.saveBoxes.size(), 1u);
    EXPECT_EQ(dialogs.saveBoxes[0].value, QStringLiteral("FROTTIS"));
    EXPECT_TRUE(folder.read("resultat.RTF").contains("EXEMPLE"));
    EXPECT_FALSE(folder.exists("@CONTENU.RTF"));
    window->findChild<QToolButton*>(QStringLiteral("btn_SAVEALLRTF"))->click();
    EXPECT_TRUE(folder.exists("@ENTETE.RTF"));
    EXPECT_TRUE(folder.read("@CONTENU.RTF").contains("abondante"));
    EXPECT_EQ(dialogs.saveBoxes.size(), 1u);
}

// After Alt+C only the centre button is pressed, not the left-alignment button.
TEST_F(MainWindowTest, TheToolbarShowsTheAlignmentACommandJustGave) {
    start(QString());
    window->pages().showByCommand(1);
    body().setFocus();
    workspace->RTF_BODY.SetSelStart(0);
    QCoreApplication::processEvents();
    press(&body(), Qt::Key_C, Qt::AltModifier);
    QCoreApplication::processEvents();
    const auto pressed = [this](const char* button) {
        return window->findChild<QToolButton*>(QLatin1String(button))->isChecked();
    };
    EXPECT_TRUE(pressed("tbtn_center"));
    EXPECT_FALSE(pressed("tbtn_alignLeft")) << "only the paragraph's own alignment shows";
}

// The bold button shows the selection's look, checked here, while the bold command stays
// unchecked. A click inverts the command's state and applies it: checked keeps the text bold, and
// unchecked removes the bold.
TEST_F(MainWindowTest, TheBoldButtonInvertsTheCommandsStateNotTheLookItShows) {
    start(QString());
    window->pages().showByCommand(1);
    RichDocument& document = workspace->RTF_BODY;
    document.SelectAll();
    document.SelAttributes().SetStyle(FontStyle::Bold, true);
    document.SetSelStart(1);
    document.SelectAll();
    QCoreApplication::processEvents();
    auto* bold = window->findChild<QToolButton*>(QStringLiteral("tbtn_bold"));
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(bold->isChecked()); // the selection's look
    EXPECT_FALSE(action("bold")->isChecked());

    bold->click(); // the command's state becomes checked: the text stays bold
    EXPECT_TRUE(action("bold")->isChecked());
    EXPECT_TRUE(bold->isChecked());
    EXPECT_TRUE(document.SelAttributes().Style().testFlag(FontStyle::Bold));
    bold->click();
    EXPECT_FALSE(action("bold")->isChecked());
    EXPECT_FALSE(document.SelAttributes().Style().testFlag(FontStyle::Bold));
}

// A second click keeps arabic numbering instead of removing it.
TEST_F(MainWindowTest, NumberingTwiceLeavesTheParagraphNumbered) {
    start(QString());
    window->pages().showByCommand(1);
    auto* numbering = window->findChild<QToolButton*>(QStringLiteral("btn_num"));
    ASSERT_NE(numbering, nullptr);
    workspace->RTF_BODY.SetSelStart(0);
    numbering->click();
    numbering->click();
    EXPECT_EQ(workspace->RTF_BODY.Paragraph().Numbering(), Numbering::Arabic);
}

// The palette's last entry opens the colour dialog, answered by the fake. The colour goes to the
// header's selection, and the button shows it.
TEST_F(MainWindowTest, TheColourPaletteColoursTheSelectionOfTheEditorEnteredLast) {
    start(QString());
    window->pages().showByCommand(1);
    head().setFocus();
    workspace->RTF_HEAD.SetSelStart(0);
    workspace->RTF_HEAD.SetSelLength(7);
    dialogs.colors.push_back(QColor(0, 128, 255));
    QMenu* palette = window->editPage().ToolBar1->ColorText->menu();
    ASSERT_NE(palette, nullptr);
    palette->actions().constLast()->trigger(); // "&Other..."
    EXPECT_EQ(workspace->RTF_HEAD.SelAttributes().Color(), QColor(0, 128, 255));
    EXPECT_EQ(window->editPage().ToolBar1->ColorText->property("color").value<QColor>(),
              QColor(0, 128, 255));
}

// The base font goes to both documents, and both size trackers show 14. One step on JvTracker2
// changes only the body, so that tracker belongs to the body.
TEST_F(MainWindowTest, TheBaseFontGoesToBothEditorsAndTheTrackersFollow) {
    start(QString());
    window->pages().showByCommand(1);
    head().setFocus();
    CharAttributes chosen = workspace->RTF_BODY.Font();
    chosen.name = QStringLiteral("Courier New");
    chosen.size = 14;
    dialogs.fonts.push_back(chosen);
    window->findChild<QToolButton*>(QStringLiteral("tbtn_font"))->click();
    EXPECT_EQ(workspace->RTF_BODY.Font().name, QStringLiteral("Courier New"));
    EXPECT_EQ(workspace->RTF_HEAD.Font().name, QStringLiteral("Courier New"));
    EXPECT_EQ(window->editPage().JvTracker1->value(), 14);
    EXPECT_EQ(window->editPage().JvTracker2->value(), 14);

    window->editPage().JvTracker2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(workspace->RTF_BODY.Font().size, 15);
    EXPECT_EQ(workspace->RTF_HEAD.Font().size, 14);
}

// Each tracker moved to its maximum sets its document's base size and the size of its text. The
// first line is taller at once, without waiting for a paint.
TEST_F(MainWindowTest, ATrackerShowsItsEditorsPlainTextAtTheNewSizeAtOnce) {
    start(QString());
    window->pages().showByCommand(1);
    const std::pair<QSlider*, RichDocument*> trackers[] = {
        {window->editPage().JvTracker1, &workspace->RTF_HEAD},
        {window->editPage().JvTracker2, &workspace->RTF_BODY}};
    for (const auto& [tracker, document] : trackers) {
        SCOPED_TRACE(tracker->objectName().toStdString());
        QCoreApplication::processEvents();
        // The first block's layout is kept and read again after the change.
        const QTextLayout* firstLine = document->document().begin().layout();
        const qreal heightBefore = firstLine->lineAt(0).height();
        // Starting from the minimum makes the move to the maximum a real change of value.
        tracker->setValue(tracker->minimum());
        tracker->triggerAction(QAbstractSlider::SliderToMaximum);
        QCoreApplication::processEvents();
        EXPECT_EQ(document->Font().size, tracker->maximum());
        document->SetSelStart(1);
        EXPECT_EQ(document->SelAttributes().Size(), tracker->maximum());
        EXPECT_GT(firstLine->lineAt(0).height(), heightBefore);
    }
    // The editors' own font is not the documents' base font.
    body().setFont(QFont(QStringLiteral("Courier New"), 20));
    EXPECT_EQ(workspace->RTF_BODY.document().defaultFont().pointSize(), 18);
}

// The page tabs sit on the left with an icon each, in the fixed order that stored page numbers
// refer to.
TEST_F(MainWindowTest, EachPageTabHasItsIconOnTheLeft) {
    start();
    PageControl& pages = window->pages();
    EXPECT_EQ(pages.tabPosition(), QTabWidget::West);
    QStringList captions;
    for (int tab = 0; tab < pages.count(); ++tab)
        captions << pages.tabText(tab);
    // A new page comes last: the page indexes stored keep their meaning.
    EXPECT_EQ(captions, (QStringList{"Aperçu", "Edition", "Configuration", "Écarts"}));
    for (int tab = 0; tab < pages.count(); ++tab)
        EXPECT_FALSE(pages.tabIcon(tab).isNull()) << pages.tabText(tab).toStdString();
}

// Palette entries carry names, not "#rrggbb" codes. "Rouge" colours the selection pure red.
TEST_F(MainWindowTest, TheColourPaletteNamesItsColoursInFrench) {
    start(QString());
    window->pages().showByCommand(1);
    workspace->RTF_BODY.SelectAll();
    QMenu* palette = window->editPage().ToolBar1->ColorText->menu();
    ASSERT_NE(palette, nullptr);
    QAction* red = nullptr;
    for (QAction* entry : palette->actions()) {
        EXPECT_FALSE(entry->text().startsWith(u'#')) << entry->text().toStdString();
        if (entry->text() == QStringLiteral("Rouge"))
            red = entry;
    }
    ASSERT_NE(red, nullptr);
    red->trigger();
    EXPECT_EQ(workspace->RTF_BODY.SelAttributes().Color(), QColor(255, 0, 0));
}

// The list has no horizontal scroll bar, so a long address is read whole in the tooltip that a
// help event on its item shows.
TEST_F(MainWindowTest, TheRecipientListShowsALongAddressWholeInATooltip) {
    start();
    QListWidget* recipients = window->previewPage().ListBox_EMAIL;
    recipients->clear();
    const QString address = QStringLiteral("secretariat@cabinet.exemple-de-radiologie.fr");
    recipients->addItem(address);
    EXPECT_EQ(recipients->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QPoint where = recipients->visualItemRect(recipients->item(0)).center();
    QHelpEvent tip(QEvent::ToolTip, where, recipients->viewport()->mapToGlobal(where));
    QApplication::sendEvent(recipients->viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), address);
    QToolTip::hideText();
}

// A rule typed on the configuration page and text typed into the header are saved on closing. Both
// are there at the next start, with the header's previous text after "CABINET ".
TEST_F(MainWindowTest, RulesAndHeaderEditedByHandAreThereAtTheNextStart) {
    start(QString());
    typeRule("MEMO_LIGNE_SUPPR_DEBUT", QStringLiteral("Dr Martin"));
    window->pages().showByCommand(1);
    head().setFocus();
    workspace->RTF_HEAD.SetSelStart(0);
    QTest::keyClicks(&head(), QStringLiteral("CABINET "));
    closeWindow();

    start(QString());
    EXPECT_EQ(workspace->lineLists[QStringLiteral("MEMO_LIGNE_SUPPR_DEBUT")].lines,
              QStringList{QStringLiteral("Dr Martin")});
    const auto* rules = window->configurationPage().findChild<QPlainTextEdit*>(
        QStringLiteral("MEMO_LIGNE_SUPPR_DEBUT"));
    EXPECT_EQ(rules->toPlainText(), QStringLiteral("Dr Martin"));
    EXPECT_TRUE(workspace->RTF_HEAD.Text().startsWith(QStringLiteral("CABINET Imprimé par")))
        << workspace->RTF_HEAD.Text().toStdString();
}

// The page closed on is stored as 2, yet the window opens on the preview, and the configuration's
// inner tabs open on their first one.
TEST_F(MainWindowTest, TheWindowOpensOnThePreviewWhateverPageItWasClosedOn) {
    start();
    window->pages().showByCommand(2);
    auto* configurationPages = window->findChild<QTabWidget*>(QStringLiteral("PageControl_CONFIG"));
    ASSERT_NE(configurationPages, nullptr);
    configurationPages->setCurrentIndex(2);
    closeWindow();
    // Without an argument nothing is composed, which would show the preview.
    start(QString());
    EXPECT_EQ(workspace->pages[QStringLiteral("PageControl1")], 2)
        << "the page closed on is stored";
    EXPECT_EQ(currentPage(), QStringLiteral("tab_Apercu"));
    EXPECT_EQ(window->configurationPage()
                  .findChild<QTabWidget*>(QStringLiteral("PageControl_CONFIG"))
                  ->currentIndex(),
              0);
}

// Even when closed on the configuration page, the next start leaves that page unbuilt until it is
// shown.
TEST_F(MainWindowTest, TheStartLeavesTheConfigurationPageUnbuiltWhateverPageItClosedOn) {
    start();
    window->pages().showByCommand(2);
    closeWindow();
    start();
    const auto* page = window->findChild<ConfigurationPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isBuilt());
    window->pages().showByCommand(2);
    EXPECT_TRUE(page->isBuilt());
}

// A stored inner page of 2 is saved back as 0 when the configuration page was never shown. INI_GET
// then restores 2.
TEST_F(MainWindowTest, TheConfigurationsPagesOpenFirstAndAreSavedSoUntilTheyAreRestored) {
    const SettingsStore ini(folder.path(QStringLiteral("tavelorn.INI")));
    const QString section = QStringLiteral("PAGES");
    const QString styles = QStringLiteral("PageControl_STYLE");
    ini.WriteString(section, styles, QStringLiteral("2"));
    start();
    closeWindow(); // the configuration page never shown
    EXPECT_EQ(ini.ReadInteger(section, styles, -1), 0);

    ini.WriteString(section, styles, QStringLiteral("2"));
    start();
    action("INI_GET")->trigger();
    EXPECT_EQ(window->configurationPage().findChild<QTabWidget*>(styles)->currentIndex(), 2);
}

// INI_GET returns to the saved page, here the edit page, and the base font choice keeps the page
// too. Neither composes.
TEST_F(MainWindowTest, RestoringTheConfigurationOrChoosingTheBaseFontDoesNotCompose) {
    start();
    window->pages().showByCommand(1);
    action("ini_save")->trigger(); // remembers the "Edition" page
    window->pages().showByCommand(0);
    workspace->RTF.Clear();
    action("INI_GET")->trigger();
    EXPECT_EQ(currentPage(), QStringLiteral("tab_edit"));
    EXPECT_TRUE(workspace->RTF.Text().isEmpty());

    dialogs.fonts.push_back(workspace->RTF_BODY.Font());
    action("baseFont")->trigger();
    EXPECT_EQ(currentPage(), QStringLiteral("tab_edit"));
    EXPECT_TRUE(workspace->RTF.Text().isEmpty());
}

// The extra presses and releases are auto-repeats, marked by the last argument true, and they must
// not print again.
TEST_F(MainWindowTest, HoldingCtrlEnterPrintsOnce) {
    start();
    QSignalSpy prints(action("DoPrint"), &QAction::triggered);
    preview().setFocus();
    QTest::keyPress(&preview(), Qt::Key_Return, Qt::ControlModifier);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::ControlModifier, QString(), true);
        QApplication::sendEvent(&preview(), &release);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, QString(), true);
        QApplication::sendEvent(&preview(), &press);
    }
    QTest::keyRelease(&preview(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(prints.count(), 1);
}

// Ctrl goes up before Return. The print still happens once, and no line break is typed.
TEST_F(MainWindowTest, CtrlEnterPrintsWhenCtrlComesUpBeforeReturn) {
    start();
    QSignalSpy prints(action("DoPrint"), &QAction::triggered);
    const QString previewText = workspace->RTF.Text();
    preview().setFocus();
    // As an X server reports a press of Ctrl+Return let go in the order it was pressed.
    QTest::keyPress(&preview(), Qt::Key_Control);
    QTest::keyPress(&preview(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyRelease(&preview(), Qt::Key_Control);
    QTest::keyRelease(&preview(), Qt::Key_Return);
    EXPECT_EQ(prints.count(), 1);
    EXPECT_EQ(workspace->RTF.Text(), previewText);
}

// With the command panel hidden, Return from a button of the format panel does not reach the
// hidden print button.
TEST_F(MainWindowTest, EnterDoesNotPressAHiddenPrintButton) {
    start();
    QSignalSpy prints(action("DoPrint"), &QAction::triggered);
    action("chk_AffCommandes")->trigger();
    press(window->previewPage().Panel_Format->findChild<QPushButton*>(), Qt::Key_Return);
    EXPECT_EQ(prints.count(), 0);
}

// Text still in the cell editor when the window closes is saved as a rule with an empty
// replacement, stored as "ZZZ=".
TEST_F(MainWindowTest, ARuleStillBeingTypedIsSavedOnClosing) {
    start(QString());
    window->pages().showByCommand(2);
    auto* replacements = window->findChild<QTableWidget*>(QStringLiteral("LISTE_TEXTE_REMPLACE"));
    ASSERT_NE(replacements, nullptr);
    const int lastRow = replacements->rowCount() - 1;
    replacements->setCurrentCell(lastRow, 0);
    replacements->editItem(replacements->item(lastRow, 0));
    QWidget* cellEditor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(cellEditor));
    QTest::keyClicks(cellEditor, QStringLiteral("ZZZ"));
    closeWindow();

    start(QString());
    EXPECT_EQ(
        workspace->pairLists[QStringLiteral("LISTE_TEXTE_REMPLACE")].value(QStringLiteral("ZZZ")),
        QString());
    EXPECT_TRUE(workspace->pairLists[QStringLiteral("LISTE_TEXTE_REMPLACE")].lines().contains(
        QStringLiteral("ZZZ=")));
}

/// Counts the entries of a list when a window is first drawn.
class FirstPaintProbe : public QObject {
public:
    // Watches the window's events from construction on, so the first paint seen is the first one
    // made after that point.
    FirstPaintProbe(QWidget& window, const QListWidget& list)
        : window_(window)
        , list_(list) {
        window.installEventFilter(this);
    }

    // Stays -1 until the window's first paint sets it to the list's count at that moment.
    int entriesWhenDrawn = -1;

protected:
    // Records only the first paint and returns false, so the window still paints.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint && entriesWhenDrawn < 0)
            entriesWhenDrawn = static_cast<int>(list_.count());
        return false;
    }

private:
    const QWidget& window_;
    const QListWidget& list_;
};

// show() without waiting: the composition is done but the printer list is empty. The probe
// installed before exposure finds it still empty at the first paint, and the events run after that
// fill it.
TEST_F(MainWindowTest, TheWindowListsThePrintersOnceDrawnOrBeforeAPrintAtStart) {
    QListWidget* list = nullptr;
    show(argument);
    list = window->previewPage().ListBox_PRINTERS;
    const FirstPaintProbe firstPaint(*window, *list);
    EXPECT_TRUE(workspace->RTF.Text().contains(QStringLiteral("EXEMPLE")));
    EXPECT_EQ(list->count(), 0) << "the composed document shows first";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(firstPaint.entriesWhenDrawn, 0) << "drawn before the print system is asked";
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("PDF"));

    // With direct printing on, the next start prints at once, and the list is filled for that
    // print before any paint.
    action("chk_AutoPrint")->trigger();
    closeWindow();
    printers.printDialogAnswers = {QStringLiteral("PDF")};
    show(argument);
    list = window->previewPage().ListBox_PRINTERS;
    EXPECT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(list->count(), 1) << "listed for the print the start makes";
}

// Before any paint, the user's first key or click fills the printer list first.
TEST_F(MainWindowTest, TheUsersFirstKeyOrClickFindsThePrintersListedBeforeAnyPaint) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "a click" : "a key");
        show(argument);
        const QListWidget* list = window->previewPage().ListBox_PRINTERS;
        EXPECT_EQ(list->count(), 0);
        if (click)
            QTest::mouseClick(window->statusBar(), Qt::LeftButton);
        else
            QTest::keyClick(window.get(), Qt::Key_Shift);
        EXPECT_EQ(list->count(), 1);
    }
}

// The timer's first tick fills the list of a window that was never drawn.
TEST_F(MainWindowTest, AWindowNeverDrawnListsThePrintersAtTheTimersFirstTick) {
    show(argument);
    const QListWidget* list = window->previewPage().ListBox_PRINTERS;
    EXPECT_EQ(list->count(), 0);
    window->tick();
    EXPECT_EQ(list->count(), 1);
}

// Toggling direct printing does not print. At the next start the composed result prints once
// without a message. After Escape the timer reads the next result, composes and prints it. A tick
// with a full body reads nothing.
TEST_F(MainWindowTest, DirectPrintingPrintsTheResultReadAtStartOnceComposed) {
    start();
    action("chk_AutoPrint")->trigger();
    EXPECT_TRUE(printers.jobs.empty()); // a click only toggles
    closeWindow();
    printers.printDialogAnswers = {QStringLiteral("PDF")};
    start();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.jobs[0].text.contains(QStringLiteral("EXEMPLE")))
        << "printed after the command line composed it";
    EXPECT_TRUE(dialogs.messages.empty());

    // The next result, read by the timer after Escape, is composed and printed too.
    press(&preview(), Qt::Key_Escape);
    clipboard.content.plainText = QStringLiteral("HEMATOLOGIE\r\nHématies : 4,5");
    printers.printDialogAnswers = {QStringLiteral("PDF")};
    window->tick();
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_TRUE(printers.jobs[1].text.contains(QStringLiteral("HEMATOLOGIE")));
    window->tick();
    EXPECT_EQ(printers.jobs.size(), 2u) << "a full body is not read again";
}

// What each option of the "Outils" menu changes, seen through the window: a composition, the
// clipboard read by the timer, a print, the status bar, the copy's question.
TEST_F(MainWindowTest, EachProcessingOptionToggledFromItsMenuChangesWhatTheProgramDoes) {
    // Puts the text in the body, composes, and returns the RTF of the composition, so any change
    // of format counts.
    const auto composed = [this](const QString& result) {
        workspace->RTF_BODY.SetText(result);
        action("DoCompose")->trigger();
        return QString::fromLatin1(workspace->RTF.Rtf());
    };
    // Empties the body and ticks with a new result. It returns the body text joined to the number
    // of print jobs, so both reading and printing show.
    const auto readByTheTimer = [this] {
        workspace->RTF_BODY.Clear();
        clipboard.content.plainText = QStringLiteral("HEMATOLOGIE\r\nHématies : 4,5");
        printers.printDialogAnswers = {QStringLiteral("PDF")};
        window->tick();
        // Joining the text and the count lets one comparison tell reading from printing.
        return workspace->RTF_BODY.Text() + QString::number(printers.jobs.size());
    };
    struct Case {
        ProcessingOption option;
        std::function<QString()> outcome;
    };
    const Case cases[] = {
        {ProcessingOption::Dialogs,
         [this] {
             dialogs.messages.clear();
             // Cancel ends the copy at its question, so the window stays. The result is how many
             // messages were shown.
             dialogs.answers = {Answer::Cancel};
             action("DoCopy")->trigger();
             return QString::number(dialogs.messages.size());
         }},
        {ProcessingOption::ReadClipboard, readByTheTimer},
        {ProcessingOption::RemoveEmptyFields,
         [composed] { return composed(QStringLiteral("Résultat")); }},
        {ProcessingOption::AutoPrint, readByTheTimer},
        {ProcessingOption::PrintAndQuit,
         [this] {
             window->tick();
             return window->statusPanel(7)->text();
         }},
        {ProcessingOption::WrapTitles,
         [this, composed] {
             workspace->list(LineListId::Titles).lines = {QStringLiteral("HEMATOLOGIE")};
             return composed(QStringLiteral("avant\r\nHEMATOLOGIE\r\naprès"));
         }},
        {ProcessingOption::WrapSubtitles,
         [this, composed] {
             workspace->list(LineListId::Subtitles).lines = {QStringLiteral("Numération")};
             return composed(QStringLiteral("avant\r\nNumération\r\naprès"));
         }},
        {ProcessingOption::ReduceBlankLines,
         [composed] { return composed(QStringLiteral("avant\r\n\r\n\r\naprès")); }},
        {ProcessingOption::ProcessBody,
         [composed] { return composed(QStringLiteral("avant\r\n****FINFICHIER****\r\naprès")); }},
        {ProcessingOption::RegexStyles,
         [composed] { return composed(QStringLiteral("--- HEMATOLOGIE ---\r\naprès")); }},
    };
    std::vector<ProcessingOption> covered;
    for (const Case& c : cases) {
        const QString name = storedName(c.option);
        SCOPED_TRACE(name.toStdString());
        covered.push_back(c.option);
        // Each option from its built-in state: no configuration saved by the case before.
        window.reset();
        for (const QString& file : QDir(folder.folder()).entryList(QDir::Files))
            QFile::remove(folder.path(file));
        start();
        QAction* item = nullptr;
        // The item is the entry of the "Outils" menu whose object name is the option's stored
        // name. A later match replaces an earlier one.
        for (const QAction* menu : window->menuBar()->actions()) {
            if (menu->text() == QStringLiteral("Outils")) {
                for (QAction* entry : menu->menu()->actions())
                    item = entry->objectName() == name ? entry : item;
            }
        }
        ASSERT_NE(item, nullptr) << "the item is in the \"Outils\" menu";
        const bool before = workspace->isChecked(c.option);
        const QString outcomeBefore = c.outcome();
        item->trigger();
        // The trigger inverts the option in the workspace and changes the outcome, compared with
        // the outcome before the trigger in the same window.
        EXPECT_NE(workspace->isChecked(c.option), before);
        EXPECT_NE(c.outcome(), outcomeBefore);
    }
    // Every option shown as a toggle item must have a case above, so an option added without a
    // case fails here.
    for (const ProcessingOptionEntry& option : processingOptions()) {
        if (option.item == OptionItem::Toggle) {
            EXPECT_NE(std::find(covered.begin(), covered.end(), option.id), covered.end())
                << option.name;
        }
    }
}

TEST_F(MainWindowTest, ACaptureKeyOnThePreviewsSelectionMakesARuleAndComposes) {
    start();
    // Built before the capture, the page is shown the new rule.
    const ConfigurationPage& page = window->configurationPage();
    RichDocument& composed = workspace->RTF;
    const int at =
        static_cast<int>(composed.document().toPlainText().indexOf("Conclusion : normal"));
    ASSERT_GE(at, 0);
    composed.SetSelStart(at);
    // 19 is the length of "Conclusion : normal": 10 letters, then " : ", then 6 letters.
    composed.SetSelLength(19);
    preview().setFocus();
    press(&preview(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(workspace->lineLists["MEMO_LIGNE_SUPPR"].lines.last(), "Conclusion : normal");
    EXPECT_FALSE(composed.Text().contains("Conclusion : normal")) << "composed again";
    auto* editor = page.findChild<LineListEditor*>("MEMO_LIGNE_SUPPR");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->toPlainText().contains("Conclusion : normal")) << "the page shows the rule";

    // With an empty selection the capture adds no rule and asks for a line.
    composed.SetSelLength(0);
    press(&preview(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text, "Vous devez d'abord sélectionner une LIGNE");
}

TEST_F(MainWindowTest, EachCaptureCommandOfThePreviewAddsItsRuleAndTheDocumentShowsIt) {
    // For each capture command, the list it adds to and the text selected. lineGone tells whether
    // that rule takes the line out of the composition.
    const struct {
        const char* action;
        const char* list;
        const char* selection;
        bool lineGone; ///< the rule removes the selected line from the document
    } cases[] = {
        {"deleteWholeLine", "MEMO_LIGNE_SUPPR", "Cellularité : abondante", true},
        {"deleteLineStarting", "MEMO_LIGNE_SUPPR_DEBUT", "Cellularité", true},
        {"deleteLineContaining", "MEMO_LIGNE_SUPPR_CONTIENT", "larité : abon", true},
        {"deleteLineEnding", "MEMO_LIGNE_SUPPR_FIN", "abondante", true},
        {"styleTitle", "MEMO_TITRES", "Cellularité : abondante", false},
        {"styleSubtitle", "MEMO_SOUSTITRES", "Cellularité : abondante", false},
        {"styleHighlight", "MEMO_STABYLO", "Cellularité : abondante", false},
        {"FMT_InserePARA", "MEMO_PARA", "Cellularité : abondante", false},
        {"titleFromLine", "MEMO_TITRE_SiLigne", "Cellularité : abondante", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.action);
        // Each case starts from the default rules, not from those the last one saved.
        QDir data(folder.folder());
        // Removes the files the last case saved, so each case starts from the built-in lists.
        for (const QString& file : data.entryList(QDir::Files))
            data.remove(file);
        start();
        RichDocument& composed = workspace->RTF;
        const int at = static_cast<int>(composed.document().toPlainText().indexOf(test.selection));
        ASSERT_GE(at, 0);
        composed.SetSelStart(at);
        composed.SetSelLength(static_cast<int>(QString::fromUtf8(test.selection).size()));
        action(test.action)->trigger();
        // The selected text is the list's new last line, and the recomposition shows its effect at
        // once.
        EXPECT_EQ(workspace->lineLists[QLatin1String(test.list)].lines.last(), test.selection);
        EXPECT_EQ(composed.Text().contains("Cellularité : abondante"), !test.lineGone);
        // Built after the capture, the page shows the new rule too.
        const auto* editor =
            window->configurationPage().findChild<LineListEditor*>(QLatin1String(test.list));
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->toPlainText().contains(test.selection)) << "the page shows it";
        closeWindow();
    }
}

// Sorting the focused list editor drops the empty line and the duplicate "b", and leaves "a" and
// "A" together before "b", in the workspace and in the editor alike.
TEST_F(MainWindowTest, OrdonnerSortsTheListThatHasTheFocus) {
    start();
    window->pages().showByCommand(2);
    auto* editor = window->findChild<LineListEditor*>("MEMO_LIGNE_SUPPR");
    ASSERT_NE(editor, nullptr);
    editor->setPlainText("b\na\nb\n\nA");
    editor->setFocus();
    action("sortList")->trigger();
    EXPECT_EQ(workspace->lineLists["MEMO_LIGNE_SUPPR"].lines, (QStringList{"a", "A", "b"}));
    EXPECT_EQ(editor->toPlainText(), "a\nA\nb");
}

// A message file dropped on an editor is accepted and, after Ok, its sender is added to the
// recipients and to the list. The file name is not inserted into the editor as text.
TEST_F(MainWindowTest, AMessageDroppedOnTheWindowOffersItsSender) {
    start();
    folder.write("message.eml", "From: Secrétariat <secretariat@cabinet.fr>\r\n\r\nBonjour");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.path("message.eml"))});
    QWidget* target = &preview(); // an editor, which would take the drop as text
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    dialogs.answers = {Answer::Ok};
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(workspace->recipients.lines.contains("secretariat@cabinet.fr"));
    const QListWidget* list = window->previewPage().ListBox_EMAIL;
    EXPECT_FALSE(list->findItems("secretariat@cabinet.fr", Qt::MatchExactly).isEmpty())
        << "the list shows it";
    EXPECT_FALSE(preview().toPlainText().contains("message.eml"));
}

// Adds a "contains" deletion rule for "normal" before every start, so the composition deletes
// "Conclusion : normal" and the changes page has one deletion to show.
class ChangesInTheWindow : public MainWindowTest {
protected:
    ChangesInTheWindow() { folder.write("MEMO_LIGNE_SUPPR_CONTIENT.TXT", "normal\r\n"); }

    ChangesPage& page() const { return window->changesPage(); }
    QLabel& counts() const { return *window->statusPanel(MainWindow::changeCountPanel); }
    bool previewShows(const QString& line) const {
        return workspace->RTF.Lines().All().contains(line);
    }
    // The row of the first rule whose text starts with the summary, or -1 when none does.
    int ruleRow(const QString& summary) const {
        const QList<QListWidgetItem*> found =
            page().ListBox_REGLES->findItems(summary, Qt::MatchStartsWith);
        return found.isEmpty() ? -1 : page().ListBox_REGLES->row(found.constFirst());
    }
    // Whether line `line` of the marked result is struck through.
    bool struck(int line) const {
        // Lines count from 1 and blocks from 0. The cursor moves one character, because charFormat
        // gives the format of the character before the cursor.
        QTextCursor cursor(page().RTF_ECARTS->document()->findBlockByNumber(line - 1));
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().fontStrikeOut();
    }
};

// F8 opens the changes page. Its third line is the deleted one, struck through. The acting rule
// comes first with its count of lines, and the rule list has the focus.
TEST_F(ChangesInTheWindow, F8ShowsTheLineTheRuleDeletedStruckWithTheRuleThatActed) {
    start();
    EXPECT_FALSE(previewShows("Conclusion : normal"));
    EXPECT_EQ(counts().text(), "1 ligne supprimée");
    press(&preview(), Qt::Key_F8);
    EXPECT_EQ(currentPage(), "tab_Ecarts");
    EXPECT_EQ(page().RTF_ECARTS->document()->findBlockByNumber(2).text(), "Conclusion : normal");
    EXPECT_TRUE(struck(3));
    EXPECT_EQ(ruleRow("MEMO_LIGNE_SUPPR_CONTIENT « normal » : 1 ligne"), 0) << "it acted first";
    EXPECT_TRUE(page().ListBox_REGLES->hasFocus());
}

// The showChanges action is in the "Afficher" menu and in the preview's popup menu, and a click on
// the count panel also opens the page.
TEST_F(ChangesInTheWindow, TheViewMenuThePreviewsMenuAndTheCountPanelOpenThePage) {
    start();
    const auto holds = [this](const QMenu* menu) {
        return menu->actions().contains(action("showChanges"));
    };
    QMenu* view = nullptr;
    for (QAction* entry : window->menuBar()->actions()) {
        if (entry->text() == "Afficher")
            view = entry->menu();
    }
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(holds(view));
    EXPECT_TRUE(holds(window->findChild<QMenu*>("Popup_TEXTE")));
    EXPECT_EQ(action("showChanges")->text(), "Écarts");
    window->pages().showByCommand(0);
    QTest::mouseClick(&counts(), Qt::LeftButton);
    EXPECT_EQ(currentPage(), "tab_Ecarts");
}

// Taking the rule out after Yes empties its list, brings the line back into the preview and keeps
// the changes page open. The page, the count and the configuration page's editor all follow.
TEST_F(ChangesInTheWindow, TakingTheRuleOutBringsTheLineBackAndKeepsThePage) {
    start();
    const ConfigurationPage& configuration = window->configurationPage();
    action("showChanges")->trigger();
    page().ListBox_REGLES->setCurrentRow(ruleRow("MEMO_LIGNE_SUPPR_CONTIENT"));
    dialogs.answers = {Answer::Yes};
    page().btn_RETIRER->click();
    EXPECT_TRUE(workspace->list(LineListId::DeletedLinesWithin).lines.isEmpty());
    EXPECT_TRUE(previewShows("Conclusion : normal"));
    EXPECT_EQ(currentPage(), "tab_Ecarts");
    EXPECT_FALSE(struck(3));
    EXPECT_EQ(ruleRow("MEMO_LIGNE_SUPPR_CONTIENT"), -1);
    EXPECT_EQ(counts().text(), "Aucune suppression ni remplacement");
    auto* rules = configuration.findChild<QPlainTextEdit*>("MEMO_LIGNE_SUPPR_CONTIENT");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->toPlainText(), "") << "the configuration page shows the list without it";
}

// Text typed into the body before F5 shows the untraced panel. Recomposing from the received
// result after Yes hides it, and the deleted line is shown struck again.
TEST_F(ChangesInTheWindow, ABodyEditedByHandOffersToComposeFromTheResultReceived) {
    start();
    window->pages().showByCommand(1);
    press(&body(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&body(), "ajout a la main");
    press(&body(), Qt::Key_F5);
    action("showChanges")->trigger();
    EXPECT_FALSE(page().panel_NONTRACE->isHidden());
    dialogs.answers = {Answer::Yes};
    page().btn_RECOMPOSER->click();
    EXPECT_TRUE(page().panel_NONTRACE->isHidden());
    EXPECT_TRUE(struck(3));
    EXPECT_EQ(currentPage(), "tab_Ecarts");
}

// Escape on the rule list forgets the received result, so the page shows nothing and the count
// panel is empty.
TEST_F(ChangesInTheWindow, EscapeEmptiesThePageAndTheCount) {
    start();
    action("showChanges")->trigger();
    press(page().ListBox_REGLES, Qt::Key_Escape);
    EXPECT_TRUE(workspace->received.isEmpty());
    action("showChanges")->trigger();
    EXPECT_TRUE(page().RTF_ECARTS->document()->isEmpty());
    EXPECT_EQ(page().ListBox_REGLES->count(), 0);
    EXPECT_EQ(counts().text(), "");
}

} // namespace
} // namespace tavelorn
