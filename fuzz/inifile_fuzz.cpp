// Feeds arbitrary text to the INI reader and writer: a value written must read back as
// written (after the writer's own rules), and no other key may change.
#include "config/inifile.h"
#include "pipeline/textcodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavelorn;
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniFile ini(decodeText(input).text);
    const QString section = QStringLiteral("Section");
    const QString before =
        ini.value(QStringLiteral("Other"), QStringLiteral("k")).value_or(QString());
    ini.value(section, QStringLiteral("key"));
    ini.setValue(section, QStringLiteral("Key"), QStringLiteral("value"));
    IniFile reread(ini.text());
    if (reread.value(section, QStringLiteral("KEY")) != QStringLiteral("value"))
        std::abort();
    if (reread.value(QStringLiteral("Other"), QStringLiteral("k")).value_or(QString()) != before)
        std::abort();
    return 0;
}
