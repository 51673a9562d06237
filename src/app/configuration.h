#pragma once

#include "catalogue.h"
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

/// The help pages whose address the settings may give.
enum class HelpPage { Introduction, CommandLine };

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
    /// INI_GET but for the system's printer list, which asks the print system and can wait
    /// until the window shows (listPrinters).
    void loadFiles();
    /// The system's printers, the current one selected; with none, says so and offers the
    /// printer set-up dialog.
    void listPrinters(Printers& printers);
    /// All of it but the printers, for programs that do not print.
    void loadSettings();
    /// "Enregistrer la configuration": writes what this run changed since the last load or
    /// save (ChangeSaver); a write that fails stops the save with its message.
    void ini_save();

    /// The sender of the e-mails, empty until the user gives it.
    QString senderAddress() const;
    /// Stores the sender at once; throws "Impossible d'écrire dans %s" when it cannot.
    void setSenderAddress(const QString& address) const;
    /// The folder a document was last saved in, or `fallback`.
    QString saveFolder(const QString& fallback) const;
    /// Stores the folder at once; throws "Impossible d'écrire dans %s" when it cannot.
    void setSaveFolder(const QString& folder) const;
    /// The address the settings give for a help page, or `installed`.
    QString helpAddress(HelpPage page, const QString& installed) const;
    /// The header panel's height as the last save stored it, or `fallback`.
    int storedHeadPanelHeight(int fallback) const;
    /// Writes the style to the styles file at once, as a click on its bar changed it.
    void writeStyle(StyleId style) const;

    const FileLocations& locations() const { return locations_; }
    /// The header document's file, `@ENTETE.RTF`.
    QString headerFile() const;

private:
    void removeAbandonedWrites();
    void loadFonts();
    void loadHeader();
    void loadComponents();
    void loadPrinterNames();
    std::optional<LineList> readList(const QString& path);
    /// Takes what the Workspace now holds as what the files hold.
    void remember();
    /// What the save stores, as the Workspace holds it now.
    StoredFiles storedFiles() const;
    IniValues iniValues() const;
    void addComponentValues(IniValues& values) const;
    QString listFile(const QString& component) const;
    QString stylesFile() const;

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
