#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tavelorn {

/// "PROGRAM VERSION", what every program answers to `--version`.
QString versionLine(const QString& program);

/// What a program prints when `--help` or `--version` is its only argument: its usage or its
/// version line; nothing for any other arguments.
std::optional<QString> helpOrVersion(const QStringList& arguments, const QString& program,
                                     const QString& usage);

/// What a program prints on the error stream when its arguments are wrong: the reason, its
/// synopsis (the "Usage :" lines of its help) and where to read the rest.
QString usageError(const QString& program, const QString& synopsis, const QString& reason);

} // namespace tavelorn
