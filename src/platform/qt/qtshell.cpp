#include "qtshell.h"

#include "desktopentry.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace tavelorn {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// The id of the desktop entry of the program the desktop opens a type with, as the desktop's
// own tool says (it knows each desktop's way of storing it); empty when none.
QString defaultEntryFor(const QString& mimeType) {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    return QString::fromUtf8(query.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
}
#endif

} // namespace

bool QtShell::open(const QUrl& link) {
    return QDesktopServices::openUrl(link);
}

qsizetype QtShell::longestLink() const {
#ifdef Q_OS_WIN
    // The link reaches the mail program on its command line, at most 32,767 characters with
    // the program's own name and options.
    return 32000;
#else
    // The link is one argument of the programs that pass it on (xdg-open, the mail program):
    // Linux takes none over 128 KiB, its final NUL included (MAX_ARG_STRLEN).
    return 128 * 1024 - 1;
#endif
}

bool QtShell::openText(const QString& path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The desktop opens a file by its content's type, and an empty file has none that an
    // editor takes: the text editor is started with it directly.
    const std::optional<DesktopEntry> editor =
        DesktopEntry::find(defaultEntryFor(QStringLiteral("text/plain")));
    const QStringList command = editor ? editor->commandFor(path) : QStringList();
    return !command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1));
#else
    return open(QUrl::fromLocalFile(path));
#endif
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
