#pragma once

#include "datafolderlock.h"

#include <QString>
#include <optional>

namespace tavelorn {

class IniValues;

/// Single values in INI files, as the practice's Windows programs read and write them. Every
/// call reads or writes its files at once; an empty file name means the main INI file. A file
/// keeps the encoding it was read in (Windows-1252, UTF-8, UTF-16 with a byte-order mark);
/// a value the encoding cannot hold turns the file to UTF-8 with a byte-order mark. Writes
/// are made under the lock of the main INI file's folder, the data folder.
class SettingsStore {
public:
    explicit SettingsStore(QString mainIniFile,
                           std::chrono::milliseconds lockWait = DataFolderLock::defaultWait);

    const QString& mainIniFile() const { return mainIniFile_; }

    /// Takes the data folder's lock, for a caller that writes more than INI values.
    DataFolderLock lock() const;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue,
                       const QString& file = {}) const;
    /// Throws "Impossible d'écrire dans %s" when the file cannot be written.
    void WriteString(const QString& section, const QString& key, const QString& value,
                     const QString& file = {}) const;
    /// Writes the values, each file read once and written once.
    void write(const IniValues& values) const;
    /// The same for a caller that holds the lock.
    void write(const IniValues& values, const DataFolderLock& held) const;
    /// Decimal, or hexadecimal after "0x" or "$"; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue,
                    const QString& file = {}) const;
    /// An integer, non-zero for true; anything else gives the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue,
                  const QString& file = {}) const;
    /// A number in the user's regional format (the default locale, which follows the system's).
    double ReadFloat(const QString& section, const QString& key, double defaultValue,
                     const QString& file = {}) const;

    /// Parses an integer the way `ReadInteger` does.
    static std::optional<int> parseInteger(QStringView text);

private:
    QString path(const QString& file) const { return file.isEmpty() ? mainIniFile_ : file; }
    std::optional<QString> readValue(const QString& section, const QString& key,
                                     const QString& file) const;

    QString mainIniFile_;
    std::chrono::milliseconds lockWait_;
};

} // namespace tavelorn
