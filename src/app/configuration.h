#pragma once

#include "config/filelocations.h"
#include "config/inivalues.h"
#include "config/settingsstore.h"

namespace tavelorn {

class Clock;
class Dialogs;
class Printers;
class Workspace;

/// Moves the whole configuration between the Workspace and the files of the data folder:
/// the main INI file, the styles and patterns, the list files and the header document.
class Configuration {
public:
    Configuration(Workspace& workspace, FileLocations locations, Dialogs& dialogs,
                  const Clock& clock);

    /// "Restaurer la configuration": loads every setting, list, style and pattern, the
    /// header document, and the printers. Absent files and keys leave what is there.
    void INI_GET(Printers& printers);
    /// All of it but the printers, for programs that do not print.
    void loadSettings();
    /// "Enregistrer la configuration": writes every file and key, whether changed or not,
    /// under the data folder's lock, each INI file once; a write that fails stops the save
    /// with its message.
    void ini_save();

    const FileLocations& locations() const { return locations_; }
    const SettingsStore& store() const { return store_; }
    QString stylesFile() const;
    /// The header document's file, `@ENTETE.RTF`.
    QString headerFile() const;

private:
    void loadFonts();
    void loadHeader();
    void loadComponents();
    void loadPrinters(Printers& printers);
    IniValues iniValues() const;
    void addComponentValues(IniValues& values) const;
    QString listFile(const QString& component) const;

    Workspace& workspace_;
    FileLocations locations_;
    SettingsStore store_;
    Dialogs& dialogs_;
    const Clock& clock_;
};

} // namespace tavelorn
