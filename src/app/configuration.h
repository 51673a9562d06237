#pragma once

#include "config/changesaver.h"
#include "config/filelocations.h"
#include "config/settingsstore.h"

#include <QDateTime>
#include <QStringList>

namespace tavelorn {

class Clock;
class Dialogs;
class Printers;
class Workspace;

/// Moves the whole configuration between the Workspace and the files of the data folder:
/// the main INI file, the styles and patterns, the list files and the header document.
class Configuration {
public:
    /// `lockWait`: how long a save waits for another program writing the data folder.
    Configuration(Workspace& workspace, FileLocations locations, Dialogs& dialogs,
                  const Clock& clock,
                  std::chrono::milliseconds lockWait = DataFolderLock::defaultWait);

    /// "Restaurer la configuration": loads every setting, list, style and pattern, the
    /// header document, and the printers. Absent files and keys leave what is there. A file
    /// that exists but cannot be read is reported, after everything else has loaded, and is
    /// never written back. The temporary files of writes killed before this run started
    /// are removed first.
    void INI_GET(Printers& printers);
    /// All of it but the printers, for programs that do not print.
    void loadSettings();
    /// "Enregistrer la configuration": writes what this run changed since the last load or
    /// save (ChangeSaver); a write that fails stops the save with its message.
    void ini_save();

    const FileLocations& locations() const { return locations_; }
    const SettingsStore& store() const { return store_; }
    QString stylesFile() const;
    /// The header document's file, `@ENTETE.RTF`.
    QString headerFile() const;

private:
    void removeAbandonedWrites();
    void loadFonts();
    void loadHeader();
    void loadComponents();
    void loadPrinters(Printers& printers);
    std::optional<LineList> readList(const QString& path);
    /// Takes what the Workspace now holds as what the files hold.
    void remember();
    /// What the save stores, as the Workspace holds it now.
    StoredFiles storedFiles() const;
    IniValues iniValues() const;
    void addComponentValues(IniValues& values) const;
    QString listFile(const QString& component) const;

    Workspace& workspace_;
    FileLocations locations_;
    SettingsStore store_;
    Dialogs& dialogs_;
    const Clock& clock_;
    ChangeSaver saver_;
    QDateTime startedAt_;
    QStringList unreadable_; ///< the files the last load could not read, in its order
};

} // namespace tavelorn
