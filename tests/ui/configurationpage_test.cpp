/*
 * Tests ConfigurationPage, which edits the Workspace's line lists, pair lists, fields, switches,
 * patterns and styles through child widgets found by object name. An edit made in a widget reaches
 * the workspace at once. showWorkspace copies the workspace into the widgets and must write
 * nothing back. The widgets are created by build, which the fixture calls up front and which
 * otherwise waits for the page's first show. Style bar clicks go through FakeDialogs, and the
 * Configuration saves STYLES.INI into the temporary folder.
 */
#include "app/configuration.h"
#include "app/workspace.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "tempfolder.h"
#include "ui/configurationpage.h"
#include "ui/contextmenus.h"
#include "ui/stylebar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

class ConfigurationPageTest : public testing::Test {
protected:
    // The program file is placed in the temporary folder, so files the configuration saves, such
    // as STYLES.INI, land there.
    ConfigurationPageTest()
        : configuration(workspace,
                        FileLocations::forProgramFile(folder.path("tavelorn"), {}, true, {}),
                        dialogs, clock)
        , page(workspace, configuration, dialogs, &memoMenu, &valueListMenu) {
        // Built at once so that every test can find the child widgets without showing the page.
        page.build();
    }

    // Finds a child by object name and records a failure when it is missing. It still returns null
    // in that case, so callers assert before using the result.
    template <typename W> W* child(const QString& name) {
        W* found = page.findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Edits a cell as the user does: opens its editor, types over its text, presses Enter.
    static void typeIntoCell(QTableWidget* table, int row, int column, const QString& text) {
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        // Relies on the open editor being the only line edit in the viewport.
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "no editor for cell " << row << "," << column;
        // Selecting all makes the typed text replace the cell's text instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits after the key, from the event loop.
        QCoreApplication::sendPostedEvents();
        // The plain flush skips deferred deletions, so this second flush destroys the closed
        // editor. Without it, the next cell's findChild could pick up the old editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns the texts of one column, with an empty string for any cell that has no item.
    static QStringList column(const QTableWidget* table, int index) {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (table->item(row, index) ? table->item(row, index)->text() : QString());
        return texts;
    }

    // Members are built in declaration order: the folder comes before the configuration that uses
    // its path, and the menus come before the page that takes their addresses.
    TempFolder folder;
    Workspace workspace;
    FakeDialogs dialogs;
    FakeClock clock;
    Configuration configuration;
    QMenu memoMenu;
    QMenu valueListMenu;
    ConfigurationPage page;
};

TEST_F(ConfigurationPageTest, EditedLineListTextBecomesTheEntries) {
    struct Case {
        QString text;
        QStringList entries;
    };
    // Splitting the text at newlines drops only one final empty piece. "FROTTIS\n" gives one
    // entry, "A\n\n" gives "A" plus one empty entry, and "\n" gives a single empty entry. Spaces
    // and non-breaking spaces are kept.
    const Case cases[] = {
        {"", {}},
        {"FROTTIS", {"FROTTIS"}},
        {"FROTTIS\n", {"FROTTIS"}},
        {"A\n\nB", {"A", "", "B"}},
        {"A\n\n", {"A", ""}},
        {"\n", {""}},
        {"  espacé  \nnon\u00a0sécable", {"  espacé  ", "non\u00a0sécable"}},
    };
    auto* editor = child<QPlainTextEdit>("MEMO_LIGNE_SUPPR");
    ASSERT_NE(editor, nullptr);
    // The encoding set here must survive each edit.
    workspace.lineLists["MEMO_LIGNE_SUPPR"].encoding = TextEncoding::Utf8;
    for (const Case& c : cases) {
        editor->selectAll();
        editor->insertPlainText(c.text);
        EXPECT_EQ(workspace.lineLists["MEMO_LIGNE_SUPPR"].lines, c.entries) << c.text.toStdString();
        EXPECT_EQ(workspace.lineLists["MEMO_LIGNE_SUPPR"].encoding, TextEncoding::Utf8);

        // Shown again and touched, the entries come back unchanged.
        page.showWorkspace();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClick(editor, Qt::Key_X);
        QTest::keyClick(editor, Qt::Key_Backspace);
        EXPECT_EQ(workspace.lineLists["MEMO_LIGNE_SUPPR"].lines, c.entries) << c.text.toStdString();
    }
}

TEST_F(ConfigurationPageTest, TypingInALineListReachesTheWorkspaceAtOnce) {
    auto* editor = child<QPlainTextEdit>("MEMO_TITRES");
    ASSERT_NE(editor, nullptr);
    // Each key press updates the list, not only leaving the editor.
    QTest::keyClicks(editor, "BIO");
    EXPECT_EQ(workspace.lineLists["MEMO_TITRES"].lines, QStringList{"BIO"});
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "HEMATO");
    EXPECT_EQ(workspace.lineLists["MEMO_TITRES"].lines, (QStringList{"BIO", "HEMATO"}));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(workspace.lineLists["MEMO_TITRES"].lines, (QStringList{"BIO", "HEMAT"}));
}

TEST_F(ConfigurationPageTest, EditingAPairListCellSetsThatRowOnly) {
    // Lines split at their first "=". "a=b=c" shows as "a" and "b=c", a line without "=" shows
    // whole as a key with no value, and a value keeps its leading space.
    workspace.pairLists["LISTE_TEXTE_REMPLACE"] =
        PairList::fromLines({"****FIN****= ^", "sans égal", "a=b=c"});
    page.showWorkspace();
    auto* table = child<QTableWidget>("LISTE_TEXTE_REMPLACE");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Si le mot ... est trouvé");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Il sera remplacer par ...");
    // One extra empty row follows the list's own rows.
    EXPECT_EQ(column(table, 0), (QStringList{"****FIN****", "sans égal", "a", ""}));
    EXPECT_EQ(column(table, 1), (QStringList{" ^", "", "b=c", ""}));

    // Setting one cell rewrites only that row's line and leaves the others as they were.
    typeIntoCell(table, 0, 1, "FIN");
    EXPECT_EQ(workspace.pairLists["LISTE_TEXTE_REMPLACE"].lines(),
              (QStringList{"****FIN****=FIN", "sans égal", "a=b=c"}));
    typeIntoCell(table, 2, 0, "x");
    EXPECT_EQ(workspace.pairLists["LISTE_TEXTE_REMPLACE"].lines(),
              (QStringList{"****FIN****=FIN", "sans égal", "x=b=c"}));
    // A line without "=" shows whole as its key; given a value it becomes a row of both.
    typeIntoCell(table, 1, 1, "avec");
    EXPECT_EQ(workspace.pairLists["LISTE_TEXTE_REMPLACE"].lines(),
              (QStringList{"****FIN****=FIN", "sans égal=avec", "x=b=c"}));
}

TEST_F(ConfigurationPageTest, TypingInTheEmptyLastRowAddsARow) {
    auto* table = child<QTableWidget>("LISTE_TITRES_SiTexte");
    ASSERT_NE(table, nullptr);
    // An empty list shows just its empty last row.
    ASSERT_EQ(table->rowCount(), 1);
    // Typing a key in the empty row makes the entry "key=" and adds a new empty row below it.
    typeIntoCell(table, 0, 0, "cellularite abondante");
    EXPECT_EQ(workspace.pairLists["LISTE_TITRES_SiTexte"].lines(),
              QStringList{"cellularite abondante="});
    ASSERT_EQ(table->rowCount(), 2);
    typeIntoCell(table, 0, 1, "frottis");
    // A value typed alone in the new row gives an entry with an empty key.
    typeIntoCell(table, 1, 1, "BIOPSIE");
    EXPECT_EQ(workspace.pairLists["LISTE_TITRES_SiTexte"].lines(),
              (QStringList{"cellularite abondante=frottis", "=BIOPSIE"}));
    EXPECT_EQ(table->rowCount(), 3);
}

TEST_F(ConfigurationPageTest, CtrlDeleteRemovesTheCurrentRowButNotTheEmptyOne) {
    workspace.pairLists["LISTE_LIAISONS"] = PairList::fromLines({"Endo=col", "Hyper=tension"});
    page.showWorkspace();
    auto* table = child<QTableWidget>("LISTE_LIAISONS");
    ASSERT_NE(table, nullptr);
    table->setCurrentCell(0, 0);
    // Ctrl+Delete on row 0 removes that entry and its row.
    QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(workspace.pairLists["LISTE_LIAISONS"].lines(), QStringList{"Hyper=tension"});
    EXPECT_EQ(column(table, 0), (QStringList{"Hyper", ""}));
    // Row 1 is now the empty last row, so Ctrl+Delete there changes nothing and both rows stay.
    table->setCurrentCell(1, 0);
    QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(workspace.pairLists["LISTE_LIAISONS"].lines(), QStringList{"Hyper=tension"});
    EXPECT_EQ(table->rowCount(), 2);
}

TEST_F(ConfigurationPageTest, FieldValuesAreEditableAndNamesAreNot) {
    workspace.fields.assign({"NOM=DUPONT", "PRENOM=Jean Pierre", "DDN=01/02/1960"});
    workspace.commandLineText = "NOM=DUPONT;PRENOM=Jean Pierre;DDN=01/02/1960";
    page.showWorkspace();
    EXPECT_EQ(child<QLineEdit>("Edit_CMD")->text(), workspace.commandLineText);
    auto* table = child<QTableWidget>("ValueListEditor1");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(column(table, 0), (QStringList{"NOM", "PRENOM", "DDN"}));
    EXPECT_EQ(column(table, 1), (QStringList{"DUPONT", "Jean Pierre", "01/02/1960"}));

    // A value containing "=" is kept whole after the entry's first "=".
    typeIntoCell(table, 1, 1, "Paul=Marie");
    EXPECT_EQ(workspace.fields.entries(),
              (QStringList{"NOM=DUPONT", "PRENOM=Paul=Marie", "DDN=01/02/1960"}));

    for (int row = 0; row < table->rowCount(); ++row)
        EXPECT_FALSE(table->item(row, 0)->flags() & Qt::ItemIsEditable) << row;
    table->setCurrentCell(0, 0);
    QTest::keyClicks(table, "X");
    EXPECT_EQ(table->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(workspace.fields.name(0), "NOM");
    EXPECT_EQ(table->rowCount(), 3);
}

TEST_F(ConfigurationPageTest, ShowingTheWorkspaceWritesNothingBack) {
    // These are entries without "=", a lone "=", trailing empty lines and a cleared switch, all of
    // which showing must leave unchanged.
    workspace.fields.assign({"SANS_EGAL", "NOM=DUPONT", "="});
    workspace.lineLists["MEMO_PARA"].lines = {"Conclusion", "", ""};
    workspace.lineLists["MEMO_PARA"].encoding = TextEncoding::Utf8;
    workspace.pairLists["LISTE_REGEX"] = PairList::fromLines({"ligne seule", "=", "\\d=chiffre"});
    workspace.switches["chk_REGEX_NOM"].checked = false;
    workspace.patterns["Edit_REGEX_NOM"].text = "(M|Mme) \\w+";
    const QStringList fields = workspace.fields.entries();
    const LineList para = workspace.lineLists["MEMO_PARA"];
    const PairList help = workspace.pairLists["LISTE_REGEX"];

    page.showWorkspace();

    EXPECT_EQ(workspace.fields.entries(), fields);
    EXPECT_EQ(workspace.lineLists["MEMO_PARA"], para);
    EXPECT_EQ(workspace.pairLists["LISTE_REGEX"], help);
    EXPECT_FALSE(workspace.switches["chk_REGEX_NOM"].checked);
    EXPECT_FALSE(child<QCheckBox>("chk_REGEX_NOM")->isChecked());
    EXPECT_EQ(child<QLineEdit>("Edit_REGEX_NOM")->text(), "(M|Mme) \\w+");
    // The help pair list shows its three entries plus the empty row, while the field table shows
    // no empty row.
    EXPECT_EQ(child<QTableWidget>("LISTE_REGEX")->rowCount(), 4);
    EXPECT_EQ(child<QTableWidget>("ValueListEditor1")->rowCount(), 3);
}

TEST_F(ConfigurationPageTest, ItsControlsAreBuiltTheFirstTimeItShows) {
    // A page that has not been built yet has no child widgets at all.
    ConfigurationPage later(workspace, configuration, dialogs, &memoMenu, &valueListMenu);
    EXPECT_FALSE(later.isBuilt());
    EXPECT_EQ(later.findChild<QTabWidget*>(), nullptr);
    // Showing the workspace and toggling the regex pages before the first show do not build the
    // page.
    later.showWorkspace();
    later.setRegexPagesVisible(true);
    EXPECT_EQ(later.findChild<QWidget*>(), nullptr) << "nothing built before it shows";

    // Showing the page builds it, and its top tab widget becomes visible.
    later.show();
    EXPECT_TRUE(later.isBuilt());
    auto* top = later.findChild<QTabWidget*>(QStringLiteral("PageControl_CONFIG"));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
}

TEST_F(ConfigurationPageTest, BuiltLaterItShowsTheWorkspaceAsItIsThenAndWritesNothingBack) {
    // This page is built only after the workspace is set up, including which tab pages to open and
    // whether the regex pages are visible.
    ConfigurationPage later(workspace, configuration, dialogs, &memoMenu, &valueListMenu);
    workspace.commandLineText = "NOM=DUPONT";
    workspace.fields.assign({"NOM=DUPONT", "PRENOM=Jeanne"});
    workspace.lineLists["MEMO_PARA"].lines = {"Conclusion", ""};
    workspace.pairLists["LISTE_TEXTE_REMPLACE"] = PairList::fromLines({"ENDO=Endo"});
    workspace.switches["chk_REGEX_NOM"].checked = false;
    workspace.patterns["Edit_REGEX_NOM"].text = "(M|Mme) \\w+";
    workspace.pages["PageControl_STYLE"] = 2;
    workspace.pages["PageControl_CONTENU"] = 3;
    later.setRegexPagesVisible(true);
    const QStringList fields = workspace.fields.entries();
    const LineList para = workspace.lineLists["MEMO_PARA"];
    const PairList replacements = workspace.pairLists["LISTE_TEXTE_REMPLACE"];

    later.build();

    const auto find = [&later](const char* name) {
        QWidget* found = later.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    EXPECT_EQ(qobject_cast<QLineEdit*>(find("Edit_CMD"))->text(), "NOM=DUPONT");
    EXPECT_EQ(column(qobject_cast<QTableWidget*>(find("ValueListEditor1")), 1),
              (QStringList{"DUPONT", "Jeanne"}));
    // The fixture's page was built before these values were set; it is shown now so that both
    // pages' MEMO_PARA text can be compared.
    page.showWorkspace(); // built at once, as the window used to
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(find("MEMO_PARA"))->toPlainText(),
              child<QPlainTextEdit>("MEMO_PARA")->toPlainText());
    EXPECT_EQ(column(qobject_cast<QTableWidget*>(find("LISTE_TEXTE_REMPLACE")), 1).first(), "Endo");
    EXPECT_FALSE(qobject_cast<QCheckBox*>(find("chk_REGEX_NOM"))->isChecked());
    EXPECT_EQ(qobject_cast<QLineEdit*>(find("Edit_REGEX_NOM"))->text(), "(M|Mme) \\w+");
    EXPECT_FALSE(find("PageControl_RegExpr")->isHidden());
    // Each tab widget opens on the page the workspace remembers, and the top one opens on its
    // first page.
    EXPECT_EQ(qobject_cast<QTabWidget*>(find("PageControl_STYLE"))->currentIndex(), 2);
    EXPECT_EQ(qobject_cast<QTabWidget*>(find("PageControl_CONTENU"))->currentIndex(), 3);
    EXPECT_EQ(qobject_cast<QTabWidget*>(find("PageControl_CONFIG"))->currentIndex(), 0);

    // Building wrote nothing back to the workspace.
    EXPECT_EQ(workspace.fields.entries(), fields);
    EXPECT_EQ(workspace.lineLists["MEMO_PARA"], para);
    EXPECT_EQ(workspace.pairLists["LISTE_TEXTE_REMPLACE"], replacements);
    EXPECT_FALSE(workspace.switches["chk_REGEX_NOM"].checked);
}

TEST_F(ConfigurationPageTest, AClickOnAStyleBarEditsTheStyleAndWritesTheStylesFile) {
    auto* bar = child<StyleBar>("STYLE_TITRE");
    ASSERT_NE(bar, nullptr);
    page.resize(800, 600);
    // Sized so that the pixel at (1, 1) lies on the bar's background.
    bar->resize(300, bar->sizeHint().height());
    EXPECT_EQ(bar->grab().toImage().pixelColor(1, 1), QColor(0, 0, 255));

    // The fake dialog will answer the next color request with red.
    dialogs.colors.push_back(QColor(255, 0, 0));
    QTest::mouseClick(bar, Qt::RightButton);
    // The right click opens the color dialog on the current background. The chosen red is stored
    // as 255, and the styles file is saved with its section header ending in CRLF.
    EXPECT_EQ(dialogs.colorsShown, std::vector<QColor>{QColor(0, 0, 255)});
    EXPECT_EQ(workspace.styles["STYLE_TITRE"].background, 255);
    EXPECT_TRUE(folder.read("STYLES.INI").contains("[STYLE_TITRE]\r\n"));
    EXPECT_TRUE(folder.read("STYLES.INI").contains("\r\ncolor=255\r\n"));
    EXPECT_EQ(bar->grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));

    // The left click opens the font dialog, and the queued answer sets size 14 and italic without
    // bold.
    dialogs.fonts.push_back(CharAttributes{"Arial", 14, QColor(0, 128, 0), {}, FontStyle::Italic});
    QTest::mouseClick(bar, Qt::LeftButton);
    ASSERT_EQ(dialogs.fontsShown.size(), 1u);
    // The font dialog opens with white as the current text color.
    EXPECT_EQ(dialogs.fontsShown[0].color, QColor(Qt::white));
    EXPECT_EQ(workspace.styles["STYLE_TITRE"].font.size, 14);
    EXPECT_TRUE(folder.read("STYLES.INI").contains("font.Name=Arial\r\nfsBold=0\r\nfsItalic=1"));
}

TEST_F(ConfigurationPageTest, BarsAreDrawnInTheirStylesBackground) {
    struct Case {
        const char* style;
        QColor background;
    };
    // Backgrounds given as named colors or stored numbers go through resolveColor before they are
    // compared.
    const Case cases[] = {
        {"STYLE_STABYLO", QColor(255, 255, 0)},
        {"STYLE_REGEX_PATHO", QColor(255, 0, 0)},
        {"STYLE_REGEX_VALEUR", resolveColor(colors::activeCaption)},
        {"STYLE_REGEX_LIEU", resolveColor(13041663)},
    };
    for (const Case& c : cases) {
        auto* bar = child<StyleBar>(c.style);
        ASSERT_NE(bar, nullptr);
        bar->resize(200, bar->sizeHint().height());
        EXPECT_EQ(bar->grab().toImage().pixelColor(1, 1), c.background) << c.style;
    }
}

TEST_F(ConfigurationPageTest, TheLineStyleBarsHaveAHelpButton) {
    for (const char* style : {"STYLE_TITRE", "STYLE_SOUSTITRE", "STYLE_STABYLO"}) {
        auto* help = child<StyleBar>(style)->findChild<QToolButton*>();
        ASSERT_NE(help, nullptr) << style;
        // Messages are cleared so each bar's click is counted on its own.
        dialogs.messages.clear();
        QTest::mouseClick(help, Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1u) << style;
        EXPECT_EQ(dialogs.messages[0].text,
                  "Cliquer DROIT ou GAUCHE sur la barre pour modifier le FOND ou le TEXTE");
        // The help button shows its message without opening the color dialog.
        EXPECT_TRUE(dialogs.colorsShown.empty());
    }
    // Pattern style bars have no help button.
    EXPECT_EQ(child<StyleBar>("STYLE_REGEX_GRAS")->findChild<QToolButton*>(), nullptr);
}

TEST_F(ConfigurationPageTest, ThePatientRuleBarsDoNotOpenDialogs) {
    // A color is queued, yet clicks on these two bars must not ask for it.
    dialogs.colors.push_back(QColor(255, 0, 0));
    QTest::mouseClick(child<StyleBar>("STYLE_REGEX_NOM"), Qt::RightButton);
    QTest::mouseClick(child<StyleBar>("STYLE_REGEX_LIEU"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.colorsShown.empty());
    EXPECT_TRUE(dialogs.fontsShown.empty());
}

TEST_F(ConfigurationPageTest, PatternEditsShowTheirRulesLookFromTheLastLoad) {
    PatternField& patho = workspace.patterns["Edit_REGEX_PATHO"];
    // Set by hand to check that showWorkspace applies the pattern's stored font and colors. The
    // background 255 and the text color 65535 must show as the base and text colors checked below.
    patho.font = StyleFont{"Courier New", 14, 65535, false, true, false, false};
    patho.background = 255;
    page.showWorkspace();
    auto* edit = child<QLineEdit>("Edit_REGEX_PATHO");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), patho.text);
    EXPECT_EQ(edit->font().family(), "Courier New");
    EXPECT_EQ(edit->font().pointSize(), 14);
    EXPECT_TRUE(edit->font().italic());
    EXPECT_FALSE(edit->font().bold());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(255, 255, 0));

    // A style edited by click shows on its pattern only from the next load.
    dialogs.colors.push_back(QColor(0, 255, 0));
    // Clicking the style bar changes the stored style but not the edit's look.
    QTest::mouseClick(child<StyleBar>("STYLE_REGEX_PATHO"), Qt::RightButton);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 0, 0));
    // Only reloading the settings and showing again applies the new style. The reload also
    // replaces the hand-set font with the loaded one.
    configuration.loadSettings();
    page.showWorkspace();
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(edit->font().family(), "Tahoma");
}

TEST_F(ConfigurationPageTest, TypingAPatternReachesTheWorkspace) {
    auto* edit = child<QLineEdit>("Edit_REGEX_NORMAL");
    ASSERT_NE(edit, nullptr);
    // Clearing the edit empties the stored pattern, and the placeholder then shows "normal".
    edit->clear();
    EXPECT_EQ(workspace.patterns["Edit_REGEX_NORMAL"].text, "");
    EXPECT_EQ(edit->placeholderText(), "normal");
    QTest::keyClicks(edit, "[Nn]ormale?");
    EXPECT_EQ(workspace.patterns["Edit_REGEX_NORMAL"].text, "[Nn]ormale?");
}

TEST_F(ConfigurationPageTest, CheckBoxesToggleTheirSwitches) {
    // Each box starts checked, and each click flips its switch.
    for (const char* name : {"chk_REGEX_GRAS", "chk_REGEX_LIEU", "chk_PATHO_AlignRight"}) {
        auto* box = child<QCheckBox>(name);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isChecked()) << name;
        box->click();
        EXPECT_FALSE(workspace.switches[name].checked) << name;
        box->click();
        EXPECT_TRUE(workspace.switches[name].checked) << name;
    }
    EXPECT_EQ(child<QCheckBox>("chk_PATHO_AlignRight")->text(), "Pointer la ligne pathologique");
}

TEST_F(ConfigurationPageTest, RegexPagesFollowTheViewOption) {
    auto* regex = child<QTabWidget>("PageControl_RegExpr");
    ASSERT_NE(regex, nullptr);
    EXPECT_TRUE(regex->isHidden()); // the option is off until the practice turns it on
    page.setRegexPagesVisible(true);
    EXPECT_FALSE(regex->isHidden());
    page.setRegexPagesVisible(false);
    EXPECT_TRUE(regex->isHidden());
    // Hiding the pages keeps all four tabs.
    EXPECT_EQ(regex->count(), 4);
}

TEST_F(ConfigurationPageTest, WithTheRegexPagesHiddenTheirLinesStayTogetherAtTheTop) {
    auto* regex = child<QTabWidget>("PageControl_RegExpr");
    ASSERT_NE(regex, nullptr);
    QWidget* regexPage = regex->parentWidget();
    QList<QLabel*> lines;
    // Takes only the page's direct label children, not labels inside the tab widget.
    for (QLabel* line : regexPage->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        lines << line;
    ASSERT_EQ(lines.size(), 3);
    regexPage->resize(600, 500);
    regexPage->show();
    // Lets the layout place the labels after the show.
    QCoreApplication::processEvents();
    // The last label must end within about four label heights of the top, so the hidden tabs leave
    // no gap above it.
    EXPECT_LT(lines.last()->geometry().bottom(), 4 * lines.first()->sizeHint().height() + 40);
}

TEST_F(ConfigurationPageTest, ListsHaveTheirContextMenus) {
    // Every line list widget opens the memo menu, and every pair list widget, like the field
    // table, opens the value list menu.
    for (const auto& [name, list] : workspace.lineLists)
        EXPECT_EQ(contextMenuOf(child<QWidget>(name)), &memoMenu) << name.toStdString();
    for (const auto& [name, list] : workspace.pairLists)
        EXPECT_EQ(contextMenuOf(child<QWidget>(name)), &valueListMenu) << name.toStdString();
    EXPECT_EQ(contextMenuOf(child<QWidget>("ValueListEditor1")), &valueListMenu);
    auto* tagged = child<QTabWidget>("PageControl4");
    EXPECT_EQ(contextMenuOf(tagged), &valueListMenu);
    // The tagged-text tab widget carries the value list menu itself and holds that list among its
    // children.
    EXPECT_NE(tagged->findChild<QWidget*>("LISTE_SUPPRIME_TEXTE_BALISE_SANS"), nullptr);
}

TEST_F(ConfigurationPageTest, EveryPageControlIsOneTheConfigurationRemembers) {
    QStringList remembered;
    for (const auto& [name, index] : workspace.pages)
        remembered << name;
    remembered.removeOne("PageControl1"); // the window's own
    QStringList found;
    for (const QTabWidget* pages : page.findChildren<QTabWidget*>())
        found << pages->objectName();
    found.sort();
    remembered.sort();
    // Every tab widget on the page has a remembered page index, and nothing is remembered that is
    // not on the page.
    EXPECT_EQ(found, remembered);

    auto* top = child<QTabWidget>("PageControl_CONFIG");
    ASSERT_EQ(top->count(), 4);
    EXPECT_EQ(top->tabText(3), "Expr.Régulières");
    // The first top tab is at least 100 pixels wide.
    EXPECT_GE(top->tabBar()->tabRect(0).width(), 100);
    EXPECT_EQ(child<QTabWidget>("PageControl_STYLE")->count(), 4);
    EXPECT_EQ(child<QTabWidget>("PageControl_CONTENU")->tabText(3), "A_x_C");
}

} // namespace
} // namespace tavelorn
