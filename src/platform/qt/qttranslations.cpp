#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tavelorn {

QtTranslations::QtTranslations(const QLocale& locale) {
    // Every Qt module the program uses is in qtbase: its catalogue is all Qt's dialogs need.
    if (translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
}

} // namespace tavelorn
