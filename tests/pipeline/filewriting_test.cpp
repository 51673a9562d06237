/*
 * Tests writeFileOrThrow, readFailureReason and removeAbandonedTemporaryFiles on real files in a
 * TempFolder. A write either replaces the file whole or throws a user error built from the failure
 * format, the path and a French reason, and a failed write leaves the folder as it was. A new
 * file's mode follows NewFileAccess, while a file that already exists keeps its own mode. Cases
 * that need chmod, umask, symbolic links or utime are skipped outside POSIX.
 */
#include "expectusererror.h"
#include "filesizelimit.h"
#include "pipeline/filewriting.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <utime.h>
#endif

namespace tavelorn {
namespace {

// What a caller says when the write fails, around the file and the reason.
const QString failure = QStringLiteral("Échec de l'écriture de « %1 » : %2");

// Builds the message expectUserError must see: the failure format filled in with the path in
// native separators and the reason.
QString failureOf(const QString& path, const QString& reason) {
    return failure.arg(QDir::toNativeSeparators(path), reason);
}

// Lists everything in the folder, hidden and system entries included, sorted by name, so a stray
// temporary file or link would show up.
QStringList entriesOf(const TempFolder& folder) {
    return QDir(folder.folder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

#ifdef Q_OS_UNIX
// Returns the permission bits of path, such as 0644, or -1 when stat fails.
int modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

/// The file-creation mask of a user whose files others may read, while the test runs.
class OpenMask {
public:
    // umask sets the new mask and returns the old one, which the destructor puts back so that
    // later tests see the mask they started with.
    OpenMask()
        : saved_(::umask(022)) {}
    ~OpenMask() { ::umask(saved_); }
    OpenMask(const OpenMask&) = delete;
    OpenMask& operator=(const OpenMask&) = delete;

private:
    mode_t saved_;
};

#endif

TEST(FileWriting, ANewFileIsPrivateWhenAskedAndAFileThatExistsKeepsItsMode) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "file modes are POSIX";
#else
    struct Case {
        const char* what;
        int existingMode; ///< -1: no file yet
        NewFileAccess access;
        int expectedMode;
    };
    // Under the 022 mask, a new file for everyone ends at 0644 and an OwnerOnly one at 0600. A
    // file already there keeps the mode chmod gave it, whatever access is asked for.
    const Case cases[] = {
        {"a new patient's document is the owner's alone", -1, NewFileAccess::OwnerOnly, 0600},
        {"a new setting file follows the creation mask", -1, NewFileAccess::Everyone, 0644},
        {"a document the practice shares stays shared", 0644, NewFileAccess::OwnerOnly, 0644},
        {"a private setting file stays private", 0600, NewFileAccess::Everyone, 0600},
    };
    // The mask is set once for all rows, so the 0644 row does not depend on the user's own mask.
    const OpenMask mask;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.path("doc.rtf");
        if (c.existingMode >= 0) {
            folder.write("doc.rtf", "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(c.existingMode)), 0);
        }
        EXPECT_NO_THROW(writeFileOrThrow(path, "new", c.access, failure));
        EXPECT_EQ(folder.read("doc.rtf"), "new");
        EXPECT_EQ(modeOf(path), c.expectedMode);
        EXPECT_EQ(entriesOf(folder), QStringList{"doc.rtf"}) << "no temporary file is left";
    }
#endif
}

// Each failure leaves the earlier file byte for byte, says why in French, and leaves nothing
// beside it.
TEST(FileWriting, AWriteThatCannotFinishLeavesTheOldFileWholeAndSaysWhy) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "links, file modes and size limits are POSIX";
#else
    const QByteArray old = "[OPTIONS]\r\nFROM=secretariat@cabinet.fr\r\n";
    // Smaller than the file's buffer, so that the disk fills only when the buffer is written.
    const QByteArray large(8 * 1024, 'x');
    struct Case {
        const char* what;
        QByteArray content;
        std::function<void(TempFolder&)> prepare;
        QString reason;
        bool diskFull = false;
    };
    // Each row builds what stands at tavelorn.INI before the write. The link rows point it at
    // bash_login, whether that file exists or not, and a write through the link would change
    // bash_login.
    const Case cases[] = {
        {"a disk that fills up during the write", large,
         [&](TempFolder& f) { f.write("tavelorn.INI", old); }, "fichier trop grand", true},
        {"a folder in the file's place", old,
         [](TempFolder& f) { QDir(f.folder()).mkdir("tavelorn.INI"); }, "c'est un dossier"},
        {"a link to another file in the file's place", "new",
         [&](TempFolder& f) {
             f.write("bash_login", old);
             QFile::link(f.path("bash_login"), f.path("tavelorn.INI"));
         },
         "c'est un lien symbolique"},
        {"a link to a file that does not exist yet", "new",
         [](TempFolder& f) { QFile::link(f.path("bash_login"), f.path("tavelorn.INI")); },
         "c'est un lien symbolique"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.prepare(folder);
        const QStringList before = entriesOf(folder);
        // Both names are read before the write, so each can be compared with what is there after
        // the failure.
        const QByteArray oldTarget = folder.read("bash_login");
        const QByteArray oldFile = folder.read("tavelorn.INI");
        const QString path = folder.path("tavelorn.INI");
        {
            // Only the disk-full row sets a 1024-byte limit, below the 8 KiB content. The braces
            // end the limit before the folder is checked.
            std::optional<FileSizeLimit> limit;
            if (c.diskFull)
                limit.emplace(1024);
            expectUserError(
                [&] { writeFileOrThrow(path, c.content, NewFileAccess::Everyone, failure); },
                failureOf(path, c.reason));
        }
        EXPECT_EQ(entriesOf(folder), before) << "nothing created, nothing left";
        EXPECT_EQ(folder.read("tavelorn.INI"), oldFile);
        EXPECT_EQ(folder.read("bash_login"), oldTarget) << "a link's target is never written";
    }
#endif
}

TEST(FileWriting, AReadOnlyFileIsRefusedAndLeftWhole) {
    TempFolder folder;
    folder.write("doc.rtf", "old");
    // Only the owner's read bit is left. A user for whom the file still reads as writable, such as
    // root, cannot test the refusal.
    QFile::setPermissions(folder.path("doc.rtf"), QFileDevice::ReadOwner);
    if (QFileInfo(folder.path("doc.rtf")).isWritable())
        GTEST_SKIP() << "this user may write read-only files (root)";
    const QString path = folder.path("doc.rtf");
    expectUserError([&] { writeFileOrThrow(path, "new", NewFileAccess::OwnerOnly, failure); },
                    failureOf(path, QStringLiteral("accès refusé")));
    EXPECT_EQ(folder.read("doc.rtf"), "old");
}

TEST(FileWriting, AFileInAFolderThatDoesNotExistIsRefused) {
    TempFolder folder;
    const QString path = folder.path("missing/doc.rtf");
    // A missing folder gives a reason of its own, distinct from a missing file.
    expectUserError([&] { writeFileOrThrow(path, "new", NewFileAccess::Everyone, failure); },
                    failureOf(path, QStringLiteral("dossier introuvable")));
}

TEST(FileWriting, AFileThatCannotBeReadSaysWhyInFrench) {
    TempFolder folder;
    QDir(folder.folder()).mkdir("letters");
    struct Case {
        const char* what;
        QString name;
        QString reason;
    };
    const Case cases[] = {
        {"a file that is not there", "absent.eml", "fichier introuvable"},
        {"a folder", "letters", "c'est un dossier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(folder.path(c.name));
        // Each open must fail first. readFailureReason then turns the failed QFile into a French
        // reason.
        ASSERT_FALSE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(readFailureReason(file), c.reason);
    }
}

TEST(FileWriting, OnlyTheTemporaryFilesOfWritesThatDiedBeforeTheStartAreRemoved) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "file times are set with POSIX calls here";
#else
    struct Case {
        const char* name;
        bool olderThanStart;
        bool removed;
    };
    // A name counts as a temporary only when it is a stored file's name followed by a dot and six
    // characters, and only when it is older than the start. "tavelorn.INI.aZ09xQ" is newer, so it
    // may belong to a write that is still running.
    const Case cases[] = {
        {"tavelorn.INI.aZ09xY", true, true},
        {"MEMO_LIGNE_SUPPR.TXT.Qw3rTy", true, true},
        {"@ENTETE.RTF.abcdef", true, true},
        {"tavelorn.INI.aZ09xQ", false, false},  // a write of another window, still going
        {"tavelorn.INI", true, false},          // the file itself
        {"notes.backup", true, false},          // not a stored file's temporary
        {"MEMO_TITRES.TXT.abcde", true, false}, // five characters: not one of ours
        {"compte-rendu.pdf.abcdef", true, false},
    };
    TempFolder folder;
    const QDateTime start = QDateTime::currentDateTime();
    for (const Case& c : cases) {
        folder.write(c.name, "x");
        // Each file is dated 60 seconds before or after start, well clear of the second in which
        // start was taken.
        const time_t time = start.toSecsSinceEpoch() + (c.olderThanStart ? -60 : 60);
        // utimbuf sets the access time and the modification time to the same value.
        const utimbuf times{time, time};
        ASSERT_EQ(::utime(QFile::encodeName(folder.path(c.name)).constData(), &times), 0);
    }
    removeAbandonedTemporaryFiles(folder.folder(), start);
    for (const Case& c : cases)
        EXPECT_EQ(folder.exists(c.name), !c.removed) << c.name;
#endif
}

} // namespace
} // namespace tavelorn
