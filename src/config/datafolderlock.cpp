/*
 * Takes the data folder's lock file for the object's lifetime, and throws only when another holder
 * keeps it past the wait.
 */
#include "datafolderlock.h"

#include "pipeline/usererror.h"

#include <QDir>

namespace tavelorn {

namespace {
const QString lockFileName = QStringLiteral("tavelorn.lock");
}

DataFolderLock::DataFolderLock(const QString& folder, std::chrono::milliseconds wait)
    : file_(QDir(folder).filePath(lockFileName)) {
    // Any other failure, such as a folder that cannot hold the lock file, returns without the lock
    // and without an error.
    if (file_.tryLock(wait) || file_.error() != QLockFile::LockFailedError)
        return;
    throw UserError(QStringLiteral("Le dossier \"%1\" est occupé par un autre enregistrement de la "
                                   "configuration (une autre fenêtre ou un autre poste). "
                                   "Réessayez dans un instant.")
                        .arg(QDir::toNativeSeparators(QDir(folder).absolutePath())));
}

} // namespace tavelorn
