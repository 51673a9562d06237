/*
 * Builds the texts that the command-line programs print for --help, for --version and for wrong
 * arguments.
 */
#include "helpandversion.h"

#include "tavelornversion.h"

namespace tavelorn {

QString versionLine(const QString& program) {
    return program + u' ' + QLatin1String(versionText) + u'\n';
}

std::optional<QString> helpOrVersion(const QStringList& arguments, const QString& program,
                                     const QString& usage) {
    // Only an argument list that is exactly this one option matches; "--help --version", or any
    // second argument, gives nothing.
    if (arguments == QStringList{QStringLiteral("--help")})
        return usage;
    if (arguments == QStringList{QStringLiteral("--version")})
        return versionLine(program);
    return std::nullopt;
}

QString usageError(const QString& program, const QString& synopsis, const QString& reason) {
    // For example, program "x" and reason "r" give "x : r", then the synopsis, then the pointer to
    // "x --help". The synopsis is placed as given, with no break added after it.
    return QStringLiteral("%1 : %2\n%3Saisissez « %1 --help » pour plus d'informations.\n")
        .arg(program, reason, synopsis);
}

} // namespace tavelorn
