#include "qtshell.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tavelorn {

bool QtShell::open(const QString& target) {
    // A path names a document; anything else (mailto:, http:) is a link as it stands.
    const QUrl url =
        QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target, QUrl::TolerantMode);
    return QDesktopServices::openUrl(url);
}

bool QtShell::start(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool QtShell::moveToTrash(const QString& path) {
    return QFile::moveToTrash(path);
}

bool QtShell::isInstalled(const QString& program) const {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QStringList QtShell::currentDesktops() const {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
}

} // namespace tavelorn
