#include "pipeline/filewriting.h"
#include "tempfolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace tavelorn {
namespace {

#ifdef Q_OS_UNIX
int modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

/// The file-creation mask of a user whose files others may read, while the test runs.
class OpenMask {
public:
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
    const Case cases[] = {
        {"a new patient's document is the owner's alone", -1, NewFileAccess::OwnerOnly, 0600},
        {"a new setting file follows the creation mask", -1, NewFileAccess::Everyone, 0644},
        {"a document the practice shares stays shared", 0644, NewFileAccess::OwnerOnly, 0644},
        {"a private setting file stays private", 0600, NewFileAccess::Everyone, 0600},
    };
    const OpenMask mask;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.path("doc.rtf");
        if (c.existingMode >= 0) {
            folder.write("doc.rtf", "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(c.existingMode)), 0);
        }
        EXPECT_EQ(writeFileAtomically(path, "new", c.access), std::nullopt);
        EXPECT_EQ(folder.read("doc.rtf"), "new");
        EXPECT_EQ(modeOf(path), c.expectedMode);
    }
#endif
}

TEST(FileWriting, AReadOnlyFileIsRefusedAndLeftWhole) {
    TempFolder folder;
    folder.write("doc.rtf", "old");
    QFile::setPermissions(folder.path("doc.rtf"), QFileDevice::ReadOwner);
    if (QFileInfo(folder.path("doc.rtf")).isWritable())
        GTEST_SKIP() << "this user may write read-only files (root)";
    const std::optional<QString> reason =
        writeFileAtomically(folder.path("doc.rtf"), "new", NewFileAccess::OwnerOnly);
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_EQ(folder.read("doc.rtf"), "old");
}

} // namespace
} // namespace tavelorn
