#include "filewriting.h"

#include "usererror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#else
#include <QSaveFile>
#endif

namespace tavelorn {

const QString fileCreationError = QStringLiteral("Impossible de créer le fichier \"%1\" : %2");

namespace {

const QString isAFolder = QStringLiteral("c'est un dossier");
const QString isALink = QStringLiteral("c'est un lien symbolique");
const QString accessDenied = QStringLiteral("accès refusé");

/// The write of `path` failed: the caller's message says which file and why.
class WriteFailure {
public:
    WriteFailure(const QString& path, const QString& message)
        : path_(path)
        , message_(message) {}

    [[noreturn]] void operator()(const QString& reason) const {
        throw UserError(QString(message_).arg(QDir::toNativeSeparators(path_), reason));
    }

private:
    const QString& path_;
    const QString& message_;
};

#ifdef Q_OS_UNIX

// "NAME.XXXXXX": six letters or digits after a stored file's name.
QString temporaryName(const QString& path) {
    static constexpr char alphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = path + u'.';
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    return name;
}

QString reasonOf(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("disque plein");
    case EDQUOT:
        return QStringLiteral("quota de disque dépassé");
    case EFBIG:
        return QStringLiteral("fichier trop grand");
    case EACCES:
    case EPERM:
        return accessDenied;
    case EROFS:
        return QStringLiteral("disque en lecture seule");
    case EISDIR:
        return isAFolder;
    case ELOOP:
        return isALink;
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("dossier introuvable");
    case ENAMETOOLONG:
        return QStringLiteral("nom trop long");
    case EIO:
        return QStringLiteral("erreur de lecture ou d'écriture du disque");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    default:
        return QStringLiteral("erreur système %1").arg(error);
    }
}

/// The new content's file beside the target: removed unless it takes the target's place.
class TemporaryFile {
public:
    TemporaryFile(const QString& target, mode_t mode) {
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            name_ = QFile::encodeName(temporaryName(target));
            fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         mode);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0)
            name_.clear();
    }
    ~TemporaryFile() {
        const int saved = errno;
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.isEmpty())
            ::unlink(name_.constData());
        errno = saved;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }

    bool write(const QByteArray& content) {
        const char* data = content.constData();
        qsizetype left = content.size();
        while (left > 0) {
            const ssize_t written = ::write(fd_, data, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data += written;
            left -= written;
        }
        return true;
    }

    /// Puts the bytes on the disk, then the file in the target's place. `rename` replaces
    /// whatever the target's name holds, a link included, and never follows it.
    bool replace(const QByteArray& target) {
        if (::fsync(fd_) != 0)
            return false;
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0)
            return false;
        if (::rename(name_.constData(), target.constData()) != 0)
            return false;
        name_.clear();
        return true;
    }

private:
    QByteArray name_;
    int fd_ = -1;
};

// The rename is on the disk only once the folder is.
bool syncFolderOf(const QByteArray& target) {
    const QByteArray folder =
        QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return synced;
}

} // namespace

void writeFileOrThrow(const QString& path, const QByteArray& bytes, NewFileAccess access,
                      const QString& message) {
    const WriteFailure fail(path, message);
    const QByteArray target = QFile::encodeName(path);
    struct stat existing {};
    const bool exists = ::lstat(target.constData(), &existing) == 0;
    if (exists && S_ISLNK(existing.st_mode))
        fail(isALink);
    if (exists && S_ISDIR(existing.st_mode))
        fail(isAFolder);
    // The new content replaces the file by renaming, which a read-only file would not stop.
    if (exists && !S_ISREG(existing.st_mode))
        fail(accessDenied);
    if (exists && ::access(target.constData(), W_OK) != 0)
        fail(reasonOf(errno));
    // A new file is made under the user's creation mask, or private; it is private before it
    // holds anything, and takes an existing file's mode once written.
    const mode_t creationMode = exists || access == NewFileAccess::OwnerOnly ? 0600 : 0666;
    TemporaryFile file(path, creationMode);
    if (!file.isOpen())
        fail(reasonOf(errno));
    if (exists && ::fchmod(file.descriptor(), existing.st_mode & 07777) != 0)
        fail(reasonOf(errno));
    if (!file.write(bytes) || !file.replace(target))
        fail(reasonOf(errno));
    if (!syncFolderOf(target))
        fail(reasonOf(errno));
}

#else

// Qt's own texts would come in the system's language, and name no cause the user can act on.
QString reasonOf(const QFileDevice& file) {
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return accessDenied;
    case QFileDevice::ResourceError:
        return QStringLiteral("ressources du système épuisées");
    case QFileDevice::WriteError:
        return QStringLiteral("erreur d'écriture, le disque est peut-être plein");
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return QStringLiteral("le fichier ne peut pas être remplacé");
    default:
        return QStringLiteral("le fichier ne peut pas être écrit");
    }
}

} // namespace

void writeFileOrThrow(const QString& path, const QByteArray& bytes, NewFileAccess access,
                      const QString& message) {
    const WriteFailure fail(path, message);
    const QFileInfo info(path);
    if (info.isSymLink())
        fail(isALink);
    if (info.isDir())
        fail(isAFolder);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        fail(accessDenied);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(reasonOf(file));
    const auto cancel = [&file, &fail] {
        const QString reason = reasonOf(file);
        file.cancelWriting();
        fail(reason);
    };
    if (!info.exists() && access == NewFileAccess::OwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        cancel();
    // The data is buffered: a full disk shows only when it is flushed, before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush())
        cancel();
    if (!file.commit())
        fail(reasonOf(file));
}

#endif

QString readFailureReason(const QFile& file) {
    if (file.isOpen())
        return QStringLiteral("erreur de lecture du disque");
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return isAFolder;
    if (!info.exists())
        return QStringLiteral("fichier introuvable");
    if (!info.isReadable())
        return accessDenied;
    return QStringLiteral("le fichier ne peut pas être ouvert");
}

void removeAbandonedTemporaryFiles(const QString& folder, const QDateTime& startedAt) {
    static const QRegularExpression abandoned(
        QStringLiteral("^.+\\.(txt|ini|rtf)\\.[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (!entry.isSymLink() && abandoned.match(entry.fileName()).hasMatch() &&
            entry.lastModified() < startedAt)
            QFile::remove(entry.filePath());
    }
}

} // namespace tavelorn
