#pragma once

#include <QLockFile>
#include <chrono>

namespace tavelorn {

/// Keeps two programs from writing the data folder's files at the same time: a lock file in
/// the folder, held from construction to destruction. A holder that died leaves a lock the
/// next one takes over. A folder that cannot take the lock file (missing, read-only, full)
/// cannot take the data files either: then nothing is held, and each write that follows
/// fails with its file's name and the reason.
class DataFolderLock {
public:
    /// Long enough for another program's save to end, short enough for someone closing a window.
    static constexpr std::chrono::milliseconds defaultWait{5000};

    /// Waits at most `wait` for the lock. Throws a UserError naming the folder when another
    /// holder keeps it that long.
    DataFolderLock(const QString& folder, std::chrono::milliseconds wait);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    QLockFile file_;
};

} // namespace tavelorn
