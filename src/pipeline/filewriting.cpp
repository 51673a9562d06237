#include "filewriting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace tavelorn {

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& content,
                                           NewFileAccess access) {
    const QFileInfo info(path);
    // The new content replaces the file by renaming, which a read-only file would not stop.
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return QCoreApplication::translate("tavelorn", "Permission denied");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const auto cancel = [&file] {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    };
    // The content goes to a new file beside the target, which then takes its place: that file
    // is made private before it holds anything.
    if (!info.exists() && access == NewFileAccess::OwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return cancel();
    if (file.write(content) != content.size())
        return cancel();
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tavelorn
