/*
 * Tracks what the data folder held when last read or written, and on save writes only the
 * differences. These are the changed INI values, the header when its bytes differ, and the list
 * files whose lines differ, each merged with the file's disk state. remember sets this baseline,
 * and save compares against it and advances it for each part written, so a later save repeats
 * nothing already stored. Files recorded as unreadable are left out of every comparison.
 */
#include "changesaver.h"

#include "listmerge.h"
#include "lists.h"
#include "pipeline/filewriting.h"
#include "pipeline/richdocument.h"
#include "pipeline/usererror.h"
#include "settingsstore.h"

#include <QDir>
#include <QFileInfo>

namespace tavelorn {

QString unreadableFileMessage(const QString& path) {
    return QStringLiteral("Le fichier \"%1\" n'a pas pu être lu : il ne sera pas modifié.")
        .arg(QDir::toNativeSeparators(path));
}

ChangeSaver::ChangeSaver(const SettingsStore& store)
    : store_(store) {}

// Replaces the whole baseline: a list path not in files compares later as an empty list.
void ChangeSaver::remember(const StoredFiles& files, QSet<QString> unreadable) {
    ini_ = files.ini;
    lists_.clear();
    for (const StoredFiles::List& list : files.lists)
        lists_.insert(list.path, list.list);
    header_ = files.header;
    unreadable_ = std::move(unreadable);
}

void ChangeSaver::save(const StoredFiles& current) {
    const IniValues ini = current.ini.changedSince(ini_);
    const bool headerChanged = current.header != header_ && writable(current.headerPath);
    std::vector<const StoredFiles::List*> lists;
    for (const StoredFiles::List& list : current.lists) {
        if (writable(list.path) && lists_.value(list.path) != list.list)
            lists.push_back(&list);
    }
    // With nothing changed, the lock is not taken and no file is touched.
    if (ini.isEmpty() && !headerChanged && lists.empty())
        return;

    // The lock lives until the function returns and covers every write; a lock failure throws
    // before anything is written.
    const DataFolderLock lock = store_.lock();
    store_.write(ini, lock);
    // The baseline advances only after the write returns, so values from a failed INI write are
    // written again at the next save.
    ini_.setAll(ini);
    if (headerChanged)
        saveHeader(current);
    for (const StoredFiles::List* list : lists)
        saveList(*list);
}

void ChangeSaver::saveHeader(const StoredFiles& current) {
    writeFileOrThrow(current.headerPath, current.header, NewFileAccess::Everyone,
                     documentFileError);
    header_ = current.header;
}

// Each list is remembered as soon as it is written: a save that stops on a later file must
// not merge this one's changes a second time.
void ChangeSaver::saveList(const StoredFiles::List& current) {
    // The file is reread under the lock so that lines other programs changed since this run read
    // it survive the merge.
    const std::optional<LineList> disk = readListFile(current.path);
    // A missing file is created from the merge alone; one that exists but cannot be read stops the
    // save.
    if (!disk && QFileInfo::exists(current.path))
        throw UserError(unreadableFileMessage(current.path));
    writeListFile(current.path, mergedList(disk, lists_.value(current.path), current.list));
    lists_.insert(current.path, current.list);
}

} // namespace tavelorn
