#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QFile;

namespace tavelorn {

/// Who may read a file that the program creates; a file that exists keeps its own mode.
enum class NewFileAccess {
    Everyone,  ///< as the user's file-creation mask allows (settings, rule lists)
    OwnerOnly, ///< the user alone (a patient's document)
};

/// Replaces a file's content all at once: the bytes go to a new file beside the target, which
/// takes the target's place only once every byte is on the disk, so that a full disk, a crash
/// or a power cut leaves either the old file or the new one, never an empty or torn one.
/// A read-only file, a folder and a symbolic link in the target's place are refused and left
/// as they are. When the file cannot be written, the old file is whole, no temporary file is
/// left, and a UserError says `message` with the file (%1) and the reason in French (%2:
/// "disque plein", "accès refusé", "c'est un lien symbolique"…).
void writeFileOrThrow(const QString& path, const QByteArray& bytes, NewFileAccess access,
                      const QString& message);

/// What a write says when it cannot create or replace a file of its own.
extern const QString fileCreationError;

/// Why `file` could not be opened or read, in French, as far as the file system tells.
QString readFailureReason(const QFile& file);

/// Removes from a folder the temporary files ("NAME.XXXXXX" beside a ".TXT", ".INI" or ".RTF"
/// file) that a write killed half-way left behind, when they are older than `startedAt`.
void removeAbandonedTemporaryFiles(const QString& folder, const QDateTime& startedAt);

} // namespace tavelorn
