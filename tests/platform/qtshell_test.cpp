#include "platform/qt/qtshell.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QElapsedTimer>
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
    ASSERT_TRUE(shell.start("/bin/sh", {"-c", "echo started > \"$0\"", folder.path("mark")}));
    QElapsedTimer waited;
    waited.start();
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

} // namespace
} // namespace tavelorn
