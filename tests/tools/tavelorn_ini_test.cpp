// The INI tool's command-line contract, on the real program.
#include "programrun.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

class IniCommand : public testing::Test {
protected:
    // Runs the INI tool with the fixture's temporary folder as working folder.
    ProgramRun ini(const QStringList& arguments) {
        return runProgram(QStringLiteral(TAVELORN_INI_PATH), arguments, folder.folder());
    }

    TempFolder folder;
};

TEST_F(IniCommand, WritesAValueAndReadsItBack) {
    const QString file = folder.path("tavelorn.INI");
    // The value is read back exactly as written, followed by a newline.
    ASSERT_EQ(ini({"write", file, "OPTIONS", "FROM", "dr.martin@cabinet.example"}).exitCode, 0);
    const ProgramRun read = ini({"read", file, "OPTIONS", "FROM"});
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_EQ(read.out, "dr.martin@cabinet.example\n");
}

TEST_F(IniCommand, RefusesToWriteAValueBeginningWithTwoDashes) {
    folder.write("tavelorn.INI", "[OPTIONS]\r\nFROM=kept\r\n");
    // Every value starting with "--", including "--" alone, is refused with exit code 2 and the
    // same message, and the file keeps its earlier content byte for byte.
    const char* values[] = {"--int", "--help", "--", "--dr.martin"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const ProgramRun run =
            ini({"write", folder.path("tavelorn.INI"), "OPTIONS", "FROM", value});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, QStringLiteral("tavelorn-ini : une valeur ne peut pas commencer par "
                                          "« -- » (elle serait lue comme une option) : ") +
                               value + '\n');
        EXPECT_EQ(folder.read("tavelorn.INI"), "[OPTIONS]\r\nFROM=kept\r\n");
    }
}

TEST_F(IniCommand, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    QDir(folder.folder()).mkdir("taken.INI");
    // A path under a missing folder and a path taken by a folder both fail with exit code 1.
    const char* targets[] = {"missing/tavelorn.INI", "taken.INI"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        const ProgramRun run = ini({"write", folder.path(target), "OPTIONS", "FROM", "x"});
        EXPECT_EQ(run.exitCode, 1);
        // The message names the path with the platform's native separators.
        EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(folder.path(target))))
            << run.err.toStdString();
    }
    // The tool does not create the missing folder.
    EXPECT_FALSE(folder.exists("missing"));
}

} // namespace
} // namespace tavelorn
