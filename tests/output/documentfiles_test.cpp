/*
 * Tests DocumentFiles, which writes documents to disk: the final document under a name the user
 * picks, as RTF or as PDF; the header and body as fixed files beside the configuration; and copies
 * of these for a word processor, which can be read back. Three temporary folders stand for the
 * data folder that holds the configuration, the desktop proposed first and the place where the
 * user saves. The folder last used is kept in the main settings file and read back through
 * SettingsStore. A failed write raises a UserError whose text saveError builds, and several tests
 * require files that only the owner can read and write.
 */
#include "app/configuration.h"
#include "app/workspace.h"
#include "config/settingsstore.h"
#include "expectusererror.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "fakes/fakeshell.h"
#include "fakes/fakeview.h"
#include "filesizelimit.h"
#include "output/documentfiles.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace tavelorn {
namespace {

/// The message of a document that could not be written to `path`, and why.
QString saveError(const QString& path, const char* reason) {
    // The path is shown with native separators, and the reason is the text DocumentFiles gives.
    return QStringLiteral("Erreur à l'enregistrement du flux dans \"%1\" : %2")
        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(reason));
}

/// A view in which the header holds the focus or not.
class FocusView : public FakeView {
public:
    // Compares addresses, so only the very object pointed to counts as focused, not an equal one.
    bool hasFocus(const RichDocument& document) const override { return &document == focused; }
    const RichDocument* focused = nullptr;
};

/// Whether only the owner may read and write the file (always true where modes are unknown).
bool ownerOnly(const QString& path) {
#ifdef Q_OS_UNIX
    // The mask drops the file type bits, so 0600 means read and write for the owner alone; a
    // failed stat counts as not owner-only.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
           (status.st_mode & 0777) == 0600;
#else
    // Only existence is checked where modes are unknown.
    return QFile::exists(path);
#endif
}

class DocumentFilesTest : public testing::Test {
protected:
    // The title becomes the proposed file name, and the header keeps a placeholder so that saved
    // text can be told from composed text.
    DocumentFilesTest() {
        ws.title = QStringLiteral("FROTTIS");
        ws.RTF.SetText(QStringLiteral("document final"));
        ws.RTF_HEAD.SetText(QStringLiteral("entête <NOM>"));
        ws.RTF_BODY.SetText(QStringLiteral("contenu"));
    }

    // "<absent>" as the default separates a missing key from an empty one.
    QString storedFolder() const {
        return SettingsStore(configuration.locations().MainIniFile())
            .ReadString(QStringLiteral("DOSSIERS"), QStringLiteral("SAVEAS"),
                        QStringLiteral("<absent>"));
    }
    // Loads the file as a document, so tests compare text and not RTF bytes.
    static QString textOf(const QString& path) {
        RichDocument document;
        document.Lines().LoadFromFile(path);
        return document.Text();
    }

    TempFolder data;
    TempFolder desktop;
    TempFolder elsewhere;
    Workspace ws;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeShell shell;
    FocusView view;
    // The program file lies in data, so the settings and the header and body files are written
    // there, and the desktop is the desktop folder.
    Configuration configuration{
        ws, FileLocations::forProgramFile(data.path("tavelorn"), {}, true, {}), dialogs, clock};
    DocumentFiles files{ws, configuration, dialogs, shell, view, desktop.path(QString())};
};

// A name without an extension gets ".RTF" appended, the file is owner-only, and its folder is
// stored with native separators.
TEST_F(DocumentFilesTest, SavingProposesTheTitleOnTheDesktopThenTheFolderLastUsed) {
    dialogs.fileNames = {elsewhere.path("FROTTIS"), elsewhere.path("second.rtf")};
    files.saveDocument();
    ASSERT_EQ(dialogs.saveBoxes.size(), 1u);
    EXPECT_EQ(dialogs.saveBoxes[0].caption, QStringLiteral("Enregistrer le DOCUMENT sous ..."));
    EXPECT_EQ(QDir(dialogs.saveBoxes[0].label), QDir(desktop.path(QString())));
    EXPECT_EQ(dialogs.saveBoxes[0].value, QStringLiteral("FROTTIS"));
    EXPECT_EQ(textOf(elsewhere.path("FROTTIS.RTF")), QStringLiteral("document final"));
    EXPECT_TRUE(ownerOnly(elsewhere.path("FROTTIS.RTF")));
    const QString folder = QDir::toNativeSeparators(QDir(elsewhere.path(QString())).path());
    EXPECT_EQ(storedFolder(), folder);

    // The next start reads the folder from the file.
    Workspace next;
    // A fresh workspace and configuration on the same files stand for the next start, which must
    // read the stored folder; "second.rtf" shows that an RTF extension in any case is kept as it
    // is.
    Configuration restarted(next, configuration.locations(), dialogs, clock);
    DocumentFiles nextFiles{next, restarted, dialogs, shell, view, desktop.path(QString())};
    nextFiles.saveDocument();
    ASSERT_EQ(dialogs.saveBoxes.size(), 2u);
    EXPECT_EQ(dialogs.saveBoxes[1].label, folder);
    EXPECT_TRUE(elsewhere.exists("second.rtf"));
    EXPECT_FALSE(elsewhere.exists("second.rtf.RTF"));
}

// Slash, backslash, colon, star, question mark, quote, angle brackets, bar, tab, CR, LF and DEL
// each become "-"; spaces, accents, brackets, commas, "&" and "+" stay.
TEST_F(DocumentFilesTest, TheProposedNameIsTheTitleWithoutWhatAFileNameCannotHold) {
    struct Case {
        const char16_t* title;
        const char16_t* name;
    };
    const Case cases[] = {
        {u"FROTTIS 10/12/2026", u"FROTTIS 10-12-2026"},
        {u"Bilan\\rénal: K+ * ? \"<>\" |", u"Bilan-rénal- K+ - - ---- -"},
        {u"ECHO\tREINS\r\nSUITE\u007f", u"ECHO-REINS--SUITE-"},
        {u"Créatinine (12,5 µmol/l) & DFG", u"Créatinine (12,5 µmol-l) & DFG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.title).toStdString());
        ws.title = QString::fromUtf16(c.title);
        // No file name is queued, so each save is cancelled, no folder gets stored and the desktop
        // stays the one proposed.
        dialogs.saveBoxes.clear();
        files.saveDocument();
        ASSERT_EQ(dialogs.saveBoxes.size(), 1u);
        EXPECT_EQ(dialogs.saveBoxes[0].value, QString::fromUtf16(c.name));
        EXPECT_EQ(QDir(dialogs.saveBoxes[0].label), QDir(desktop.path(QString())));
    }
}

// The stored folder has a non-ASCII name and is removed after the first save, so the second save
// proposes the desktop again.
TEST_F(DocumentFilesTest, AFolderLastUsedThatIsGoneGivesWayToTheDesktop) {
    QDir().mkpath(elsewhere.path("clé"));
    dialogs.fileNames = {elsewhere.path("clé/FROTTIS")};
    files.saveDocument();
    ASSERT_TRUE(QDir(elsewhere.path("clé")).removeRecursively());
    files.saveDocument();
    ASSERT_EQ(dialogs.saveBoxes.size(), 2u);
    EXPECT_EQ(QDir(dialogs.saveBoxes[1].label), QDir(desktop.path(QString())));
}

// Replacing keeps the file's earlier mode, readable by others here, rather than making it
// owner-only.
TEST_F(DocumentFilesTest, SavingOverAFileReplacesItWithoutAQuestionAndKeepsItsMode) {
    elsewhere.write("FROTTIS.RTF", "old");
    QFile::setPermissions(elsewhere.path("FROTTIS.RTF"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther);
    dialogs.fileNames = {elsewhere.path("FROTTIS.RTF")};
    files.saveDocument();
    EXPECT_EQ(textOf(elsewhere.path("FROTTIS.RTF")), QStringLiteral("document final"));
    EXPECT_TRUE(QFile::permissions(elsewhere.path("FROTTIS.RTF")) & QFileDevice::ReadOther);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A ".pdf" ending in any case writes a PDF without appending ".RTF"; the second name fails on its
// missing folder, and the error quotes it unchanged.
TEST_F(DocumentFilesTest, ANameEndingInPdfIsSavedAsAPdfPrivately) {
    ws.margin = 20;
    dialogs.fileNames = {elsewhere.path("FROTTIS.Pdf"), elsewhere.path("missing/x.pdf")};
    files.saveDocument();
    const QByteArray pdf = elsewhere.read("FROTTIS.Pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << "not RTF: " << pdf.left(20).toStdString();
    EXPECT_FALSE(elsewhere.exists("FROTTIS.Pdf.RTF"));
    EXPECT_TRUE(ownerOnly(elsewhere.path("FROTTIS.Pdf")));
    expectUserError([&] { files.saveDocument(); },
                    saveError(elsewhere.path("missing/x.pdf"), "dossier introuvable"));
}

// With no name queued, the save dialog is cancelled.
TEST_F(DocumentFilesTest, CancellingTheSaveWritesNothing) {
    files.saveDocument();
    EXPECT_EQ(dialogs.saveBoxes.size(), 1u);
    EXPECT_EQ(storedFolder(), QStringLiteral("<absent>"));
    EXPECT_TRUE(QDir(elsewhere.path(QString())).isEmpty());
}

// The error quotes the name with ".RTF" already appended, and the folder is stored only after a
// successful write.
TEST_F(DocumentFilesTest, AFileThatCannotBeWrittenFailsWithTheSaveMessageAndStoresNoFolder) {
    dialogs.fileNames = {elsewhere.path("missing/FROTTIS")};
    expectUserError([&] { files.saveDocument(); },
                    saveError(elsewhere.path("missing/FROTTIS.RTF"), "dossier introuvable"));
    EXPECT_EQ(storedFolder(), QStringLiteral("<absent>"));
}

// The fixed file names sit in the data folder; the body file is checked as owner-only, the header
// only for its text.
TEST_F(DocumentFilesTest, HeaderAndBodyAreSavedBesideTheConfigurationTheBodyPrivately) {
    files.saveAllRtf();
    EXPECT_EQ(textOf(data.path("@ENTETE.RTF")), QStringLiteral("entête <NOM>"));
    EXPECT_EQ(textOf(data.path("@CONTENU.RTF")), QStringLiteral("contenu"));
    EXPECT_TRUE(ownerOnly(data.path("@CONTENU.RTF")));
    ws.RTF_BODY.SetText(QStringLiteral("changé"));
    files.BODY_SAVE();
    EXPECT_EQ(textOf(data.path("@CONTENU.RTF")), QStringLiteral("changé"));
    ws.RTF_HEAD.SetText(QStringLiteral("autre entête"));
    files.HEAD_SAVE();
    EXPECT_EQ(textOf(data.path("@ENTETE.RTF")), QStringLiteral("autre entête"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The first edit finds no earlier file and trashes nothing; after that the earlier file is trashed
// before the new one is written and opened by its file URL.
TEST_F(DocumentFilesTest, TheWordProcessorGetsTheDocumentAndTheEarlierFileGoesToTheTrash) {
    files.editBodyInWordProcessor();
    EXPECT_TRUE(shell.trashed.empty());
    ws.RTF_BODY.SetText(QStringLiteral("deuxième"));
    files.editBodyInWordProcessor();
    const QString body = data.path("@CONTENU.RTF");
    EXPECT_EQ(shell.trashed, std::vector<QString>{body});
    EXPECT_EQ(textOf(body), QStringLiteral("deuxième"));
    EXPECT_TRUE(ownerOnly(body));
    EXPECT_EQ(shell.opened,
              (std::vector<QUrl>{QUrl::fromLocalFile(body), QUrl::fromLocalFile(body)}));

    data.write("@ENTETE.RTF", "{\\rtf1 ancienne}");
    files.editHeaderInWordProcessor();
    EXPECT_EQ(shell.trashed.back(), data.path("@ENTETE.RTF"));
    EXPECT_EQ(textOf(data.path("@ENTETE.RTF")), QStringLiteral("entête <NOM>"));
    EXPECT_EQ(shell.opened.back(), QUrl::fromLocalFile(data.path("@ENTETE.RTF")));
}

// FakeShell neither removes nor keeps the file when the trash refuses it, and the body copy is
// written over it all the same.
TEST_F(DocumentFilesTest, AFileTheTrashRefusesIsReplacedAllTheSame) {
    data.write("@CONTENU.RTF", "{\\rtf1 ancien}");
    shell.keepsInTrash = false;
    files.editBodyInWordProcessor();
    EXPECT_EQ(textOf(data.path("@CONTENU.RTF")), QStringLiteral("contenu"));
}

// The program comes first from lowriter, then from libreoffice with "--writer", and only without
// either does the shell open the file with its associated program.
TEST_F(DocumentFilesTest, TheBasicWordProcessorTakesTheFocusedHeaderElseTheBody) {
    struct Case {
        const char* what;
        bool headerFocused;
        QSet<QString> installed;
        QString program; ///< empty: the associated program opens the file
        QStringList arguments;
        const char* file;
    };
    const Case cases[] = {
        {"the body goes to Writer",
         false,
         {"lowriter", "libreoffice"},
         "lowriter",
         {},
         "@CONTENU.RTF"},
        {"the focused header goes to Writer", true, {"lowriter"}, "lowriter", {}, "@ENTETE.RTF"},
        {"LibreOffice opens it as a text document",
         false,
         {"libreoffice"},
         "libreoffice",
         {"--writer"},
         "@CONTENU.RTF"},
        {"without LibreOffice the associated program opens it",
         false,
         {},
         QString(),
         {},
         "@CONTENU.RTF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only this header object counts as focused; null leaves the body.
        view.focused = c.headerFocused ? &ws.RTF_HEAD : nullptr;
        shell.installed = c.installed;
        shell.started.clear();
        shell.opened.clear();
        files.openInWordProcessor();
        const QString path = data.path(QLatin1String(c.file));
        EXPECT_TRUE(QFile::exists(path));
        if (c.program.isEmpty()) {
            EXPECT_TRUE(shell.started.empty());
            EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(path)});
        } else {
            ASSERT_EQ(shell.started.size(), 1u);
            EXPECT_EQ(shell.started[0].program, c.program);
            // The file path always follows the program's own arguments.
            EXPECT_EQ(shell.started[0].arguments, c.arguments + QStringList{path});
            EXPECT_TRUE(shell.opened.empty());
        }
    }
}

// With no files written yet, reloading leaves both texts; after that the RTF escapes come back as
// accented letters, each paragraph mark as CRLF, and the reloaded body also fills the received
// lines.
TEST_F(DocumentFilesTest, ReloadingBringsBackTheEditedFileAndWithoutOneDoesNothing) {
    files.reloadBody();
    files.reloadHeader();
    EXPECT_EQ(ws.RTF_BODY.Text(), QStringLiteral("contenu"));
    EXPECT_EQ(ws.RTF_HEAD.Text(), QStringLiteral("entête <NOM>"));
    data.write("@CONTENU.RTF", "{\\rtf1 corrig\\'e9 dans le traitement de texte\\par}");
    data.write("@ENTETE.RTF", "{\\rtf1 nouvelle ent\\'eate\\par}");
    files.reloadBody();
    files.reloadHeader();
    EXPECT_EQ(ws.RTF_BODY.Text(), QStringLiteral("corrigé dans le traitement de texte\r\n"));
    EXPECT_EQ(ws.RTF_HEAD.Text(), QStringLiteral("nouvelle entête\r\n"));
    EXPECT_EQ(ws.received.lines(),
              QStringList{QStringLiteral("corrigé dans le traitement de texte")})
        << "a body reloaded is the result received";
}

// The patient's earlier document stays whole and the folder last used stays the folder used
// before, whichever way the write fails.
TEST_F(DocumentFilesTest, ASaveThatCannotBeWrittenKeepsTheEarlierDocumentAndFolder) {
#ifndef Q_OS_UNIX
    // Symbolic links and RLIMIT_FSIZE come from POSIX.
    GTEST_SKIP() << "links and size limits are POSIX";
#else
    // An earlier document, a link to it and a stored folder, which each failing case below must
    // leave as they were.
    elsewhere.write("FROTTIS.RTF", "{\\rtf1 compte rendu d'hier\\par}");
    const QByteArray earlier = elsewhere.read("FROTTIS.RTF");
    ASSERT_TRUE(QFile::link(elsewhere.path("FROTTIS.RTF"), elsewhere.path("LIEN.RTF")));
    SettingsStore(configuration.locations().MainIniFile())
        .WriteString(QStringLiteral("DOSSIERS"), QStringLiteral("SAVEAS"),
                     QStringLiteral("/dossier/d'hier"));
    struct Case {
        const char* what;
        const char* name;
        rlim_t diskLimit;
        const char* reason;
    };
    const Case cases[] = {
        {"a full disk", "FROTTIS.RTF", 16, "fichier trop grand"},
        {"a full disk, as a PDF", "FROTTIS.pdf", 16, "fichier trop grand"},
        {"a link planted under the name", "LIEN.RTF", RLIM_INFINITY, "c'est un lien symbolique"},
    };
    // After each case the folder holds only the document and the link, so no partial file remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.fileNames = {elsewhere.path(c.name)};
        {
            // Scoped so the limit is lifted before the reads below; RLIM_INFINITY leaves the link
            // case unlimited, and FileSizeLimit ignores SIGXFSZ so the write fails instead of
            // ending the test.
            const FileSizeLimit disk(c.diskLimit);
            expectUserError([&] { files.saveDocument(); },
                            saveError(elsewhere.path(c.name), c.reason));
        }
        EXPECT_EQ(elsewhere.read("FROTTIS.RTF"), earlier);
        EXPECT_EQ(storedFolder(), QStringLiteral("/dossier/d'hier"));
        EXPECT_EQ(QDir(elsewhere.folder()).entryList(QDir::Files | QDir::System).size(), 2)
            << "nothing left beside the document";
    }
#endif
}

// A folder stands at the body file's path and the trash refuses it, so both the word processor
// copy and BODY_SAVE fail, and nothing is opened.
TEST_F(DocumentFilesTest, AWordProcessorCopyThatCannotBeWrittenFailsAndOpensNothing) {
    ASSERT_TRUE(QDir(data.path(QString())).mkdir(QStringLiteral("@CONTENU.RTF")));
    shell.keepsInTrash = false;
    const QString error = saveError(data.path("@CONTENU.RTF"), "c'est un dossier");
    expectUserError([&] { files.editBodyInWordProcessor(); }, error);
    expectUserError([&] { files.BODY_SAVE(); }, error);
    EXPECT_TRUE(shell.opened.empty());
}

} // namespace
} // namespace tavelorn
