#include "settingsstore.h"

#include "inifile.h"
#include "pipeline/filewriting.h"
#include "pipeline/textcodec.h"
#include "pipeline/usererror.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace tavelorn {

namespace {

struct LoadedIni {
    IniFile ini;
    TextEncoding encoding;
};

// A missing or unreadable file reads as an empty one, as with the Windows functions.
LoadedIni load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {IniFile(), TextEncoding::Windows1252};
    const DecodedText decoded = decodeText(file.readAll());
    return {IniFile(decoded.text), decoded.encoding};
}

} // namespace

SettingsStore::SettingsStore(QString mainIniFile)
    : mainIniFile_(std::move(mainIniFile)) {}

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
    const QString target = path(file);
    LoadedIni loaded = load(target);
    loaded.ini.setValue(section, key, value);
    const QByteArray bytes = encodeTextLosslessly(loaded.ini.text(), loaded.encoding);
    if (const std::optional<QString> reason = writeFileAtomically(target, bytes))
        throw UserError(
            QStringLiteral("Impossible d'écrire dans %1 : %2")
                .arg(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath()), *reason));
}

std::optional<int> SettingsStore::parseInteger(QStringView text) {
    bool ok = false;
    if (text.startsWith(u'$') ||
        (text.size() > 2 && (text.startsWith(u"0x") || text.startsWith(u"0X")))) {
        // Hexadecimal spells the 32 bits, so FFFFFFFF is -1, as colours are stored.
        const qulonglong value = text.sliced(text.startsWith(u'$') ? 1 : 2).toULongLong(&ok, 16);
        if (!ok || value > 0xFFFFFFFFULL)
            return std::nullopt;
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

void SettingsStore::WriteInteger(const QString& section, const QString& key, int value,
                                 const QString& file) const {
    WriteString(section, key, QString::number(value), file);
}

bool SettingsStore::ReadBool(const QString& section, const QString& key, bool defaultValue,
                             const QString& file) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0, file) != 0;
}

void SettingsStore::WriteBool(const QString& section, const QString& key, bool value,
                              const QString& file) const {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"), file);
}

double SettingsStore::ReadFloat(const QString& section, const QString& key, double defaultValue,
                                const QString& file) const {
    const std::optional<QString> text = readValue(section, key, file);
    if (!text)
        return defaultValue;
    bool ok = false;
    const double value = QLocale().toDouble(*text, &ok);
    return ok ? value : defaultValue;
}

void SettingsStore::WriteFloat(const QString& section, const QString& key, double value,
                               const QString& file) const {
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', QLocale().decimalPoint());
    WriteString(section, key, text, file);
}

} // namespace tavelorn
