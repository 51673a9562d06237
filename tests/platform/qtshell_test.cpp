/*
 * Checks QtShell's dealings with the operating system. It starts a detached program and fails for
 * a missing one, refuses to trash a missing file, finds programs on the search path and reports
 * the longest argument the system accepts. It also opens a text file with the editor the desktop
 * associates with text; that test builds a private XDG environment so the machine's own
 * associations take no part.
 */
#include "platform/qt/qtshell.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(QtShell, StartsAProgramThatGoesOnByItself) {
#ifndef Q_OS_UNIX
    GTEST_SKIP() << "the test program is a POSIX shell";
#endif
    TempFolder folder;
    QtShell shell;
    // $0 receives the marker path, the first argument after the -c script, so the started program
    // writes a file the test can poll for.
    ASSERT_TRUE(shell.start("/bin/sh", {"-c", "echo started > \"$0\"", folder.path("mark")}));
    QElapsedTimer waited;
    waited.start();
    // Polled with a ten-second ceiling, because the started program runs on by itself and may not
    // have written yet.
    while (!folder.exists("mark") && waited.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_TRUE(folder.exists("mark"));
    EXPECT_FALSE(shell.start(folder.path("no-such-program"), {}));
}

TEST(QtShell, MovingAMissingFileToTheTrashFails) {
    TempFolder folder;
    QtShell shell;
    EXPECT_FALSE(shell.moveToTrash(folder.path("missing.rtf")));
}

TEST(QtShell, FindsTheProgramsOnTheSearchPath) {
    const QtShell shell;
#ifdef Q_OS_UNIX
    EXPECT_TRUE(shell.isInstalled("sh"));
#endif
    EXPECT_FALSE(shell.isInstalled("no-such-program-anywhere"));
}

TEST(QtShell, ALinkAsLongAsItAcceptsCanBeHandedToAnotherProgram) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "the limit tried is Linux's";
#endif
    QtShell shell;
    const qsizetype longest = shell.longestLink();
    // A string of exactly longestLink characters must start and one longer must be refused, which
    // pins the reported limit to the system's.
    EXPECT_TRUE(shell.start("/bin/true", {QString(longest, u'a')}));
    EXPECT_FALSE(shell.start("/bin/true", {QString(longest + 1, u'a')}))
        << "the system would take a longer one: the limit is too low";
}

/// What an environment variable held, put back when the test ends.
class EnvironmentVariable {
public:
    // A null value unsets the variable, whereas an empty one would set it to the empty string.
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name)
        , old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentVariable() {
        if (old_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, old_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    QByteArray old_;
};

TEST(QtShell, AnEmptyTextOpensInTheEditorTheDesktopAssociatesWithTexts) {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    GTEST_SKIP() << "the desktop's associations are freedesktop.org's";
#endif
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
        GTEST_SKIP() << "xdg-mime is not installed (scripts/install-deps installs xdg-utils)";
    // A desktop of its own: the system's associations are not seen.
    TempFolder folder;
    QDir().mkpath(folder.path("data/applications"));
    QDir().mkpath(folder.path("config"));
    QDir().mkpath(folder.path("system"));
    const EnvironmentVariable data("XDG_DATA_HOME", QFile::encodeName(folder.path("data")));
    const EnvironmentVariable dataDirs("XDG_DATA_DIRS", QFile::encodeName(folder.path("system")));
    const EnvironmentVariable config("XDG_CONFIG_HOME", QFile::encodeName(folder.path("config")));
    const EnvironmentVariable configDirs("XDG_CONFIG_DIRS",
                                         QFile::encodeName(folder.path("system")));
    // Unset so that no desktop-specific association list is consulted.
    const EnvironmentVariable desktop("XDG_CURRENT_DESKTOP", QByteArray());
    // The editor script writes the path it was given into editor.opened next to itself.
    folder.write("editor", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.opened\"\n");
    QFile::setPermissions(folder.path("editor"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QtShell shell;
    folder.write("NOTES tavelorn.TXT", "");
    // With no association yet, openText must report failure rather than start something.
    EXPECT_FALSE(shell.openText(folder.path("NOTES tavelorn.TXT")))
        << "a desktop without a text editor starts none";

    folder.write("data/applications/test-editor.desktop",
                 "[Desktop Entry]\nType=Application\nName=Editeur\nExec=" +
                     QFile::encodeName(folder.path("editor")) + " %f\nMimeType=text/plain;\n");
    QProcess associate;
    // xdg-mime makes test-editor.desktop the default for text/plain within the private environment
    // set above.
    associate.start("xdg-mime", {"default", "test-editor.desktop", "text/plain"});
    ASSERT_TRUE(associate.waitForFinished(10000));
    ASSERT_EQ(associate.exitCode(), 0) << associate.readAllStandardError().toStdString();
    ASSERT_TRUE(shell.openText(folder.path("NOTES tavelorn.TXT")));
    QElapsedTimer waited;
    waited.start();
    while (folder.read("editor.opened").isEmpty() && waited.elapsed() < 10000)
        QThread::msleep(20);
    // The name has a space and an upper-case extension, and it must reach the editor as one whole
    // path.
    EXPECT_EQ(folder.read("editor.opened"), QFile::encodeName(folder.path("NOTES tavelorn.TXT")));
}

} // namespace
} // namespace tavelorn
