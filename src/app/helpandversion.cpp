#include "helpandversion.h"

#include "tavelornversion.h"

namespace tavelorn {

QString versionLine(const QString& program) {
    return program + u' ' + QLatin1String(versionText) + u'\n';
}

std::optional<QString> helpOrVersion(const QStringList& arguments, const QString& program,
                                     const QString& usage) {
    if (arguments == QStringList{QStringLiteral("--help")})
        return usage;
    if (arguments == QStringList{QStringLiteral("--version")})
        return versionLine(program);
    return std::nullopt;
}

} // namespace tavelorn
