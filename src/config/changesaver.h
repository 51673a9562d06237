#pragma once

#include "inivalues.h"
#include "pipeline/rulelists.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <vector>

namespace tavelorn {

class SettingsStore;

/// Everything a configuration save stores, as a run holds it at one moment.
struct StoredFiles {
    struct List {
        QString path;
        LineList list;
    };

    IniValues ini;
    std::vector<List> lists; ///< in the order they are saved
    QString headerPath;
    QByteArray header; ///< the header document, as RTF
};

/// Saves so that programs sharing the data folder do not undo each other's work: a save
/// writes only what this run changed since it last read or wrote the files, merged into the
/// files as they are on disk then, under the folder's lock. A run that changed nothing
/// writes nothing.
class ChangeSaver {
public:
    explicit ChangeSaver(const SettingsStore& store);

    /// Takes `files` as what the data folder holds. The files named in `unreadable` exist but
    /// could not be read: they are never written.
    void remember(const StoredFiles& files, QSet<QString> unreadable);
    /// Writes what `current` changed from what was remembered or last saved: the INI values
    /// first, then the header, then the lists. Throws a UserError when a write fails or a
    /// list file that was changed cannot be read; what was written before stays written.
    void save(const StoredFiles& current);

private:
    bool writable(const QString& path) const { return !unreadable_.contains(path); }
    void saveList(const StoredFiles::List& current);
    void saveHeader(const StoredFiles& current);

    const SettingsStore& store_;
    IniValues ini_;
    QHash<QString, LineList> lists_;
    QByteArray header_;
    QSet<QString> unreadable_;
};

/// The message for a file that exists but could not be read, and is left as it is.
QString unreadableFileMessage(const QString& path);

} // namespace tavelorn
