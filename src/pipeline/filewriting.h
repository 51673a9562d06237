#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavelorn {

/// Who may read a file that the program creates; a file that exists keeps its own mode.
enum class NewFileAccess {
    Everyone,  ///< as the user's file-creation mask allows (settings, rule lists)
    OwnerOnly, ///< the user alone (a patient's document)
};

/// Replaces a file's content all at once: a crash or a full disk leaves either the old file
/// or the new one, never half of it. A file that is read-only is left as it is. Returns the
/// system's reason when the file could not be written.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& content,
                                           NewFileAccess access = NewFileAccess::Everyone);

} // namespace tavelorn
