#include "documentfonts.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace tavelorn {

namespace {

// Tahoma's free twin is installed outside the folders the font configuration searches
// (Debian's fonts-wine). Its bold file draws letters as thin as the regular ones: without it,
// bold Tahoma is drawn thicker from the regular letters.
const char* const privateFontFolders[] = {"/usr/share/wine/fonts"};
const char* const privateFontFiles[] = {"tahoma.ttf"};

struct StandIn {
    const char* family;
    const char* substitute;
};

// Same widths, letter by letter (Liberation 2, Comic Neue): text and tab stops fall where
// they do on Windows.
const StandIn standIns[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Comic Sans MS", "Comic Neue"},
};

} // namespace

void useDocumentFonts() {
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        for (const char* folder : privateFontFolders) {
            for (const char* file : privateFontFiles) {
                const QString path = QDir(QLatin1String(folder)).filePath(QLatin1String(file));
                if (QFile::exists(path))
                    QFontDatabase::addApplicationFont(path);
            }
        }
    }
    for (const StandIn& standIn : standIns) {
        const QString family = QLatin1String(standIn.family);
        const QString substitute = QLatin1String(standIn.substitute);
        if (!QFontDatabase::hasFamily(family) && QFontDatabase::hasFamily(substitute))
            QFont::insertSubstitution(family, substitute);
    }
}

} // namespace tavelorn
