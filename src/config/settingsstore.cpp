/*
 * Reads single INI values by loading and decoding the whole file on each call, and writes batches
 * of values under the data folder's lock. Each file becomes an IniFile paired with the encoding it
 * was found in; a write sets values in that parsed text and encodes it back in the same encoding.
 * Reads treat a missing or unreadable file as empty, while writes refuse a file that exists but
 * cannot be read. The integer, boolean and float readers all go through one string lookup and fall
 * back to the caller's default.
 */
#include "settingsstore.h"

#include "inifile.h"
#include "inivalues.h"
#include "pipeline/filewriting.h"
#include "pipeline/textcodec.h"
#include "pipeline/usererror.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace tavelorn {

namespace {

// A parsed file and the encoding it is written back in.
struct LoadedIni {
    IniFile ini;
    TextEncoding encoding;
};

const QString writeError = QStringLiteral("Impossible d'écrire dans %1 : %2");

// The message names the file whole, wherever the program was started from.
QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

std::optional<LoadedIni> loadReadable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const DecodedText decoded = decodeText(file.readAll());
    return LoadedIni{IniFile(decoded.text), decoded.encoding};
}

// A missing or unreadable file reads as an empty one, as with the Windows functions.
LoadedIni load(const QString& path) {
    return loadReadable(path).value_or(LoadedIni{IniFile(), TextEncoding::Windows1252});
}

// A file that exists but cannot be read is not replaced by one that holds only the values
// being written.
LoadedIni loadForWriting(const QString& path) {
    if (std::optional<LoadedIni> loaded = loadReadable(path))
        return std::move(*loaded);
    // Only a path that is not an existing regular file starts empty, in Windows-1252; one that
    // exists but could not be opened stops the whole write with a UserError.
    if (QFileInfo(path).isFile())
        throw UserError(writeError.arg(QDir::toNativeSeparators(absolute(path)),
                                       QStringLiteral("accès refusé")));
    return {IniFile(), TextEncoding::Windows1252};
}

} // namespace

SettingsStore::SettingsStore(QString mainIniFile, std::chrono::milliseconds lockWait)
    : mainIniFile_(std::move(mainIniFile))
    , lockWait_(lockWait) {}

DataFolderLock SettingsStore::lock() const {
    return DataFolderLock(QFileInfo(mainIniFile_).absolutePath(), lockWait_);
}

std::optional<QString> SettingsStore::readValue(const QString& section, const QString& key,
                                                const QString& file) const {
    return load(path(file)).ini.value(section, key);
}

QString SettingsStore::ReadString(const QString& section, const QString& key,
                                  const QString& defaultValue, const QString& file) const {
    return readValue(section, key, file).value_or(defaultValue);
}

void SettingsStore::WriteString(const QString& section, const QString& key, const QString& value,
                                const QString& file) const {
    IniValues values;
    values.setString(section, key, value, file);
    write(values);
}

void SettingsStore::write(const IniValues& values) const {
    // An empty set of values takes no lock and touches no file.
    if (!values.isEmpty())
        write(values, lock());
}

void SettingsStore::write(const IniValues& values, const DataFolderLock&) const {
    // The few files, in the order of their first value; each is read before any is written.
    std::vector<std::pair<QString, LoadedIni>> files;
    for (const IniValues::Value& value : values.values()) {
        const QString target = path(value.file);
        auto file = std::find_if(files.begin(), files.end(),
                                 [&](const auto& loaded) { return loaded.first == target; });
        if (file == files.end())
            file = files.insert(files.end(), {target, loadForWriting(target)});
        file->second.ini.setValue(value.section, value.key, value.value);
    }
    // Runs only after every file was loaded, so a file refused by loadForWriting throws before any
    // file on disk is changed.
    for (const auto& [target, loaded] : files) {
        writeFileOrThrow(absolute(target), encodeTextLosslessly(loaded.ini.text(), loaded.encoding),
                         NewFileAccess::Everyone, writeError);
    }
}

std::optional<int> SettingsStore::parseInteger(QStringView text) {
    bool ok = false;
    // The "0x" prefix needs at least one character after it: "0x" alone falls to the decimal parse
    // and fails, while "$" alone leaves an empty hexadecimal string that also fails.
    if (text.startsWith(u'$') ||
        (text.size() > 2 && (text.startsWith(u"0x") || text.startsWith(u"0X")))) {
        // Hexadecimal spells the 32 bits, so FFFFFFFF is -1, as colours are stored.
        const qulonglong value = text.sliced(text.startsWith(u'$') ? 1 : 2).toULongLong(&ok, 16);
        if (!ok || value > 0xFFFFFFFFULL)
            return std::nullopt;
        // For example "$FFFFFFFF" gives 4294967295, whose 32 bits read as -1; "0x100000000"
        // exceeds 32 bits and gives nothing.
        return static_cast<int>(static_cast<quint32>(value));
    }
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int SettingsStore::ReadInteger(const QString& section, const QString& key, int defaultValue,
                               const QString& file) const {
    const std::optional<QString> text = readValue(section, key, file);
    return text ? parseInteger(*text).value_or(defaultValue) : defaultValue;
}

bool SettingsStore::ReadBool(const QString& section, const QString& key, bool defaultValue,
                             const QString& file) const {
    // The default goes in as 1 or 0, so a stored "2" or "$FF" reads true, "0" reads false, and
    // text that is not an integer returns the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0, file) != 0;
}

double SettingsStore::ReadFloat(const QString& section, const QString& key, double defaultValue,
                                const QString& file) const {
    const std::optional<QString> text = readValue(section, key, file);
    if (!text)
        return defaultValue;
    bool ok = false;
    // In a French locale "1,5" reads as 1.5; text the locale cannot parse returns the default.
    const double value = QLocale().toDouble(*text, &ok);
    return ok ? value : defaultValue;
}

} // namespace tavelorn
