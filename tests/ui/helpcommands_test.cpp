/*
 * Checks the help commands against fakes for the shell, clipboard, dialogs and clock. The notes
 * command opens a notes file beside the program in the text editor, creating it empty when
 * missing. Help addresses, from the installed help folder or from the settings, reach the shell as
 * links. The example command line goes to the workspace and the clipboard, and the about box
 * reports the program file's modification time. The fixture lays out a temporary folder with a
 * program file and an installed help page. Each test builds a fresh HelpCommands through help(),
 * so settings written between two commands are in place for the second.
 */
#include "app/configuration.h"
#include "app/workspace.h"
#include "config/settingsstore.h"
#include "fakes/fakeclipboard.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeshell.h"
#include "qtprinters.h"
#include "tempfolder.h"
#include "ui/helpcommands.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// Every test shares one temporary folder, and its settings store and configuration point at files
// in that folder.
class HelpCommandsTest : public testing::Test {
protected:
    // The program file "abc" and help/introduction.html make the temporary folder look like an
    // installed program, so installedHelpFolder finds the "help" folder beside it.
    HelpCommandsTest() {
        folder.write("abc", "program");
        QDir().mkpath(folder.path("help"));
        folder.write("help/introduction.html", "<html></html>");
    }

    // An empty programFile means the fixture's "abc", so only the about box test has to name
    // another path. Each call builds a new object over the same fakes, so what the fakes recorded
    // adds up across calls within a test.
    HelpCommands help(const QString& programFile = {}) {
        return HelpCommands(workspace, configuration, shell, clipboard, dialogs, clock,
                            programFile.isEmpty() ? folder.path("abc") : programFile,
                            installedHelpFolder(folder.folder()));
    }

    TempFolder folder;
    // The locations are derived from the program path, so MainIniFile lies in the temporary
    // folder. The store is declared after them because members are initialised in declaration
    // order.
    FileLocations locations = FileLocations::forProgramFile(folder.path("abc"), {}, true, {});
    // The store writes the ini file the help commands read, which is how a test names other help
    // pages.
    SettingsStore store{locations.MainIniFile()};
    Workspace workspace;
    FakeShell shell;
    FakeClipboard clipboard;
    FakeDialogs dialogs;
    FakeClock clock;
    // Declared last because it takes references to workspace, locations, dialogs and clock, which
    // must already be built.
    Configuration configuration{workspace, locations, dialogs, clock};
};

// The first call finds no notes file, creates it empty as NOTES_<program name>.TXT in the
// program's folder, and opens it in the text editor rather than through the desktop.
TEST_F(HelpCommandsTest, NotesOpenInTheTextEditorCreatedEmptyWhenMissing) {
    help().notes();
    EXPECT_TRUE(shell.opened.empty()) << "an empty file has no type the desktop opens";
    ASSERT_EQ(shell.textsOpened.size(), 1u);
    EXPECT_EQ(QFileInfo(shell.textsOpened[0]).fileName(), "NOTES_abc.TXT");
    EXPECT_EQ(QFileInfo(shell.textsOpened[0]).absolutePath(),
              QFileInfo(folder.path("abc")).absolutePath());
    EXPECT_TRUE(folder.exists("NOTES_abc.TXT"));
    EXPECT_TRUE(folder.read("NOTES_abc.TXT").isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());

    // With text in the file, a second call opens it again without emptying it.
    folder.write("NOTES_abc.TXT", "rappeler le labo");
    help().notes();
    EXPECT_EQ(shell.textsOpened.size(), 2u);
    EXPECT_EQ(folder.read("NOTES_abc.TXT"), "rappeler le labo") << "an existing file is left as is";
}

// A shell that reports failure makes the command show one plain message instead of opening
// anything.
TEST_F(HelpCommandsTest, AnEditorThatCannotStartIsReported) {
    shell.opens = false;
    help().notes();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Plain);
    EXPECT_EQ(dialogs.messages[0].text, "Erreur ouverture Notes");
}

// Without a setting the installed page is opened as a local file link. Once the "AIDE" section
// names a web address, that address is opened instead.
TEST_F(HelpCommandsTest, HelpPagesAreTheInstalledOnesUnlessTheSettingsNameOthers) {
    help().introduction();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(folder.path("help/introduction.html")));

    store.WriteString("AIDE", "LIGNE_COMMANDE", "https://cabinet.example/aide.html");
    help().commandLineHelp();
    EXPECT_EQ(shell.opened[1], QUrl("https://cabinet.example/aide.html"));
}

TEST_F(HelpCommandsTest, AHelpAddressIsAlwaysHandedOverAsALink) {
    struct Case {
        const char* what;
        QString address;
        QUrl link;
    };
    // Relative and option-like addresses are resolved against this folder. For example,
    // "--version" becomes a file link to the program folder followed by "--version".
    const QString data = locations.ProgramFolder();
    const Case cases[] = {
        {"a web page stays as it is", "https://cabinet.example/aide.html?page=2#notes",
         QUrl("https://cabinet.example/aide.html?page=2#notes")},
        {"a file link stays as it is", "file:///srv/aide/index.html",
         QUrl::fromLocalFile("/srv/aide/index.html")},
        {"an address like an option is a file of the data folder", "--version",
         QUrl::fromLocalFile(data + "--version")},
        {"a relative path is a file of the data folder", "-aide/index.html",
         QUrl::fromLocalFile(data + "-aide/index.html")},
        {"an absolute path is that file", "/srv/aide/Mode d'emploi.html",
         QUrl::fromLocalFile("/srv/aide/Mode d'emploi.html")},
    };
    // Each case writes the INTRODUCTION address, then opens the introduction from a fresh
    // HelpCommands.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.WriteString("AIDE", "INTRODUCTION", c.address);
        // Cleared so that index 0 holds this case's link and not one from the case before.
        shell.opened.clear();
        help().introduction();
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened[0], c.link);
        // No link handed to the shell begins with '-', so none can be read as an option.
        EXPECT_FALSE(shell.opened[0].toString(QUrl::FullyEncoded).startsWith(u'-'));
        // Every address, even a bare path, gets a scheme once turned into a link.
        EXPECT_FALSE(shell.opened[0].scheme().isEmpty());
    }
}

// A help folder with no pages and no address in the settings leave commandLineHelp nothing to
// open, so the shell receives nothing.
TEST_F(HelpCommandsTest, WithoutAnAddressNothingOpens) {
    const TempFolder noHelp;
    HelpCommands withoutPages(workspace, configuration, shell, clipboard, dialogs, clock,
                              folder.path("abc"), installedHelpFolder(noHelp.folder()));
    withoutPages.commandLineHelp();
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(HelpCommandsTest, TheHelpFolderIsBesideTheProgramOrUnderItsSharedFolder) {
    // The first place looked at is "help" beside the program folder, given as a cleaned path.
    EXPECT_EQ(installedHelpFolder(folder.folder()), QDir::cleanPath(folder.path("help")));
    // Lays out an installation where the program sits in "bin" and the help pages sit under
    // share/tavelorn/help beside it.
    TempFolder installed;
    QDir().mkpath(installed.path("bin"));
    QDir().mkpath(installed.path("share/tavelorn/help"));
    installed.write("share/tavelorn/help/introduction.html", "<html></html>");
    EXPECT_EQ(installedHelpFolder(installed.path("bin")),
              QDir::cleanPath(installed.path("share/tavelorn/help")));
    const TempFolder empty;
    // A folder with neither layout yields an empty string.
    EXPECT_EQ(installedHelpFolder(empty.folder()), QString());
}

TEST_F(HelpCommandsTest, TheExampleCommandLineGoesToTheCommandBoxAndTheClipboard) {
    // The field list is filled beforehand so the test can check that the example leaves it as it
    // was.
    workspace.fields.assign({"NOM=DUPONT"});
    help().commandLineExample();
    const QString example = HelpCommands::exampleCommandLine();
    EXPECT_TRUE(example.startsWith("\"CIVILITE=£[SG:civilité]#;NOM=£[SG : nom]#;"));
    EXPECT_TRUE(example.endsWith(";MED_TEL=£[MR : telephone 1]#\""));
    // Sixteen separators inside the quotes mean seventeen "NAME=value" entries in the example.
    EXPECT_EQ(example.count(';'), 16);
    EXPECT_EQ(workspace.commandLineText, example);
    EXPECT_EQ(workspace.fields.entries(), QStringList{"NOM=DUPONT"});
    EXPECT_EQ(clipboard.content.plainText, example);
    // Only plain text is put on the clipboard, with no RTF version alongside.
    EXPECT_TRUE(clipboard.content.rtf.isEmpty());
    // One message tells the user where the line went and repeats the example after two CRLF pairs.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "La ligne de commande est dans le presse papier !\r\n\r\nCollez la dans la zone "
              "\"PARAMETRES\" du raccourci/passerelle de Korvil\r\n\r\n" +
                  example);
}

// The build time shown is the program file's last modification time, put into words by the fake
// clock.
TEST_F(HelpCommandsTest, TheAboutBoxNamesTheProgramItsVersionAndWhenItWasBuilt) {
    help().about();
    const QDateTime built = QFileInfo(folder.path("abc")).lastModified();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(dialogs.messages[0].text,
              "ABC : Ostrane ***{:- Version : 1.19\r\n\r\nDernière compilation : " +
                  clock.inWords(built));

    // For a program file that does not exist the date is left out, and the text ends right after
    // its label.
    help(folder.path("missing")).about();
    EXPECT_TRUE(dialogs.messages[1].text.endsWith("Dernière compilation : "));
}

} // namespace
} // namespace tavelorn
