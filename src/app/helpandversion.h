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

} // namespace tavelorn
