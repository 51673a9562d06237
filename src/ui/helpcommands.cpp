/*
 * Carries out the "?" menu's commands: opening the notes text file, opening help pages, putting an
 * example command line on the clipboard, and showing the about box. Files and pages are opened
 * through Shell and messages are shown through Dialogs, using the folders from the configuration's
 * FileLocations. installedHelpFolder finds the pages shipped with the program. openHelpPage passes
 * their location to Configuration::helpAddress as the default, and the configuration may give
 * another address instead.
 */
#include "helpcommands.h"

#include "app/configuration.h"
#include "app/workspace.h"
#include "pipeline/textutils.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "tavelornversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace tavelorn {

// Tries "help" beside the program first, then "../share/tavelorn/help"; a folder counts only if it
// holds introduction.html. For program folder "/opt/bin", the second candidate gives the cleaned
// path "/opt/share/tavelorn/help".
QString installedHelpFolder(const QString& programFolder) {
    const QDir program(programFolder);
    for (const QString& candidate :
         {QStringLiteral("help"), QStringLiteral("../share/tavelorn/help")}) {
        if (program.exists(candidate + QStringLiteral("/introduction.html")))
            return QDir::cleanPath(program.filePath(candidate));
    }
    return {};
}

HelpCommands::HelpCommands(Workspace& workspace, const Configuration& configuration, Shell& shell,
                           Clipboard& clipboard, Dialogs& dialogs, const Clock& clock,
                           QString programFile, QString helpFolder)
    : workspace_(workspace)
    , configuration_(configuration)
    , locations_(configuration.locations())
    , shell_(shell)
    , clipboard_(clipboard)
    , dialogs_(dialogs)
    , clock_(clock)
    , programFile_(std::move(programFile))
    , helpFolder_(std::move(helpFolder)) {}

// The file is named "NOTES_" + the program name + ".TXT" and lives in a folder chosen by
// locations_.
void HelpCommands::notes() {
    const QString path = locations_.file(QStringLiteral("NOTES_") + locations_.ProgramName() +
                                         QStringLiteral(".TXT"));
    // The desktop's text editors open an existing file; they do not offer to create one.
    if (!QFileInfo::exists(path)) {
        QFile created(path);
        // Opening it write-only creates the empty file, and the QFile closes it when it goes out
        // of scope.
        created.open(QIODevice::WriteOnly);
    }
    if (!shell_.openText(path))
        dialogs_.message(MessageKind::Plain, QString(), QStringLiteral("Erreur ouverture Notes"));
}

void HelpCommands::introduction() {
    openHelpPage(HelpPage::Introduction, QStringLiteral("introduction.html"));
}

void HelpCommands::commandLineHelp() {
    openHelpPage(HelpPage::CommandLine, QStringLiteral("ligne-de-commande.html"));
}

// The installed page is passed as a file URL, or as an empty string when no help folder was found;
// helpAddress then chooses the address, and an empty result opens nothing.
void HelpCommands::openHelpPage(HelpPage page, const QString& installedPage) {
    const QString installed =
        helpFolder_.isEmpty()
            ? QString()
            : QUrl::fromLocalFile(QDir(helpFolder_).filePath(installedPage)).toString();
    const QString address = configuration_.helpAddress(page, installed);
    if (address.isEmpty())
        return;
    // An address that names no scheme ("C:" is a drive) is a file, relative to the data
    // folder: handed over as a link, it can never pass for an option of the program that
    // opens it.
    const QUrl link(address);
    // A relative address such as "aide/page.html" is resolved against locations_.ProgramFolder();
    // an absolute path is kept as it is.
    shell_.open(
        link.isValid() && link.scheme().size() > 1
            ? link
            : QUrl::fromLocalFile(QDir(locations_.ProgramFolder()).absoluteFilePath(address)));
}

QString HelpCommands::exampleCommandLine() {
    return QString::fromUtf16(
        u"\"CIVILITE=£[SG:civilité]#;NOM=£[SG : nom]#;PRENOM=£[SG:prénom]#;DDN=£[SG : date de "
        u"naissance]#;AGE=£[SG : age]#;ADRESSE=£[SG:adresse]#;CP=£[SG:code postal]#;VILLE=£[SG:"
        u"ville]#;TEL1=£[SG:téléphone 1]#;SECU=£[SG : no securite sociale]#;MED_NOM=£[MR : "
        u"nom]#;MED_PRENOM=£[MR : prenom]#;MED_TITRE=£[MR : titre]#;MED_ADRESSE=£[MR : "
        u"adresse]#;MED_CODE=£[MR : code postal]#;MED_VILLE=£[MR : ville]#;MED_TEL=£[MR : "
        u"telephone 1]#\"");
}

void HelpCommands::commandLineExample() {
    const QString example = exampleCommandLine();
    // The example is kept in the workspace as well as put on the clipboard.
    workspace_.commandLineText = example;
    clipboard_.write(QByteArray(), example);
    dialogs_.message(
        MessageKind::Plain, QString(),
        QStringLiteral("La ligne de commande est dans le presse papier !\r\n\r\nCollez "
                       "la dans la zone \"PARAMETRES\" du raccourci/passerelle de "
                       "Korvil\r\n\r\n") +
            example);
}

// The program's name is the running file's base name in upper-case ASCII, and the version is
// versionMajor.versionMinor, e.g. 2 and 5 give "2.5". The build time shown is the file's last
// modification time, written out by the clock, or nothing when QFileInfo has no valid time.
void HelpCommands::about() {
    const QFileInfo program(programFile_);
    const QDateTime built = program.lastModified();
    dialogs_.message(MessageKind::Information, QString(),
                     QStringLiteral("%1 : %2 Version : %3")
                             .arg(UpperAsciiLetters(program.completeBaseName()),
                                  QStringLiteral("Ostrane ***{:-"),
                                  QStringLiteral("%1.%2").arg(versionMajor).arg(versionMinor)) +
                         QString::fromUtf16(u"\r\n\r\nDernière compilation : ") +
                         (built.isValid() ? clock_.inWords(built) : QString()));
}

} // namespace tavelorn
