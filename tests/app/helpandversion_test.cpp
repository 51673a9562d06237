// Every program answers --help and --version alone, on the real programs.
#include "programrun.h"
#include "qtprinters.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

struct Program {
    const char* name;
    const char* path;
    const char* usageStart;
};

void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

class HelpAndVersion : public testing::TestWithParam<Program> {};

TEST_P(HelpAndVersion, HelpPrintsTheUsageAndVersionTheProjectsVersion) {
    const Program& program = GetParam();
    const QString path = QString::fromUtf8(program.path);
    const ProgramRun help = runProgram(path, {"--help"}, QDir::tempPath());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(program.usageStart)) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const ProgramRun version = runProgram(path, {"--version"}, QDir::tempPath());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QByteArray(program.name) + ' ' + TAVELORN_VERSION + '\n');
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgram, HelpAndVersion,
    testing::Values(Program{"tavelorn", TAVELORN_PROGRAM_PATH, "Usage : tavelorn [CHAMPS]"},
                    Program{"tavelorn-compose", TAVELORN_COMPOSE_PATH, "Usage: "},
                    Program{"tavelorn-ini", TAVELORN_INI_PATH, "usage: tavelorn-ini"},
                    Program{"tavelorn-rtf", TAVELORN_RTF_PATH, "usage: tavelorn-rtf"}),
    [](const testing::TestParamInfo<Program>& program) {
        std::string name = program.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace tavelorn
