#include "filewriting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace tavelorn {

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& content) {
    const QFileInfo info(path);
    // The new content replaces the file by renaming, which a read-only file would not stop.
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return QCoreApplication::translate("tavelorn", "Permission denied");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tavelorn
