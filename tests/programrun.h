#pragma once

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace tavelorn {

/// How a program run ended: its exit code and what it wrote.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

/// Runs `program` with `arguments` in `folder`, giving it `input` on its standard input.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             const QString& folder, const QByteArray& input = {}) {
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(folder);
    process.setArguments(arguments);
    process.start();
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace tavelorn
