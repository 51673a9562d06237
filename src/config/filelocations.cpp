/*
 * Works out the data folder, the program's base name and the main INI file's path. ofThisProgram
 * and ofProgramBeside gather the facts from the running process and the environment.
 * forProgramFile chooses between the override, the program folder and the user folder, and
 * ofProgramBeside then creates the chosen folder. The folder is always absolute, in native form,
 * and ends with a separator.
 */
#include "filelocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavelorn {

namespace {

// On Windows, "C:/Data" becomes "c:\data\"; only ASCII capitals are lowered, so accented letters
// keep their case.
QString withSeparator(const QString& folder) {
    QString native = QDir::toNativeSeparators(QDir(folder).absolutePath());
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
#ifdef Q_OS_WIN
    // The practice's programs spell the folder in lower case (A to Z only).
    for (QChar& c : native) {
        if (c >= u'A' && c <= u'Z')
            c = c.toLower();
    }
#endif
    return native;
}

} // namespace

FileLocations FileLocations::forProgramFile(const QString& programFile,
                                            const QString& folderOverride,
                                            bool programFolderWritable, const QString& userFolder) {
    const QFileInfo program(programFile);
    // The extension is what follows the last dot of the name; without one ".INI" is added.
    const QString fileName = program.fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    FileLocations locations;
    // A dot at position 0 does not start an extension: ".tool" keeps its whole name, while
    // "tavelorn.bin" gives "tavelorn".
    locations.name_ = dot > 0 ? fileName.first(dot) : fileName;
    // A non-empty override wins even over a writable program folder.
    if (!folderOverride.isEmpty())
        locations.folder_ = withSeparator(folderOverride);
    else if (programFolderWritable)
        locations.folder_ = withSeparator(program.absolutePath());
    else
        locations.folder_ = withSeparator(userFolder);
    // The suffix is always upper-case, so the name "tavelorn" gives "tavelorn.INI" in the data
    // folder.
    locations.mainIniFile_ = locations.folder_ + locations.name_ + QStringLiteral(".INI");
    return locations;
}

bool FileLocations::programFolderHoldsData(const QString& programFolder) {
    // An installed program's folder is the system's (/usr/bin), even for root who may write it.
    const bool installed = QDir(programFolder).exists(QStringLiteral("../share/tavelorn"));
    return !installed && QFileInfo(programFolder).isWritable();
}

FileLocations FileLocations::ofThisProgram() {
    return ofProgramBeside(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

FileLocations FileLocations::ofProgramBeside(const QString& programName) {
    const QString programFile = QCoreApplication::applicationDirPath() + u'/' + programName;
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/tavelorn");
    const bool holdsData = programFolderHoldsData(QFileInfo(programFile).absolutePath());
    // An unset or empty variable leaves the choice to the program-folder test.
    const QString override = qEnvironmentVariable("TAVELORN_DIR");
    FileLocations locations = forProgramFile(programFile, override, holdsData, userFolder);
    // Creates the folder when it is missing; the result of mkpath is not checked here.
    QDir().mkpath(locations.folder_);
    return locations;
}

} // namespace tavelorn
