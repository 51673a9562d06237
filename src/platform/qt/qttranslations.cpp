#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstring>

namespace tavelorn {

namespace {

struct Translation {
    const char* context;
    const char* source;
    const char16_t* french;
};

// What Qt's French catalogue lacks among the texts its print dialogs show: the printer's
// properties (from the CUPS print dialog) and the warnings about options in conflict.
constexpr Translation printDialogTexts[] = {
    {"QPrintPropertiesDialog", "Printer Properties", u"Propriétés de l'imprimante"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", u"Conflit dans la mise en page"},
    {"QPrintPropertiesDialog",
     "There are conflicts in page setup options. Do you want to fix them?",
     u"Des options de la mise en page sont incompatibles. Voulez-vous les corriger ?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", u"Conflit dans les options avancées"},
    {"QPrintPropertiesDialog",
     "There are conflicts in some advanced options. Do you want to fix them?",
     u"Des options avancées sont incompatibles. Voulez-vous les corriger ?"},
    {"QPrintPropertiesWidget", "Advanced", u"Avancé"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     u"Des options sont incompatibles. Veuillez les corriger."},
    {"QPrintDialog", "Duplex Settings Conflicts", u"Conflit dans l'impression recto verso"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     u"Des réglages de l'impression recto verso sont incompatibles. Voulez-vous les corriger ?"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
     "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"Indiquez des pages ou des séries de pages séparées par des virgules. Une série s'écrit "
     u"avec deux numéros séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, "
     u"7 et 9."},
};

// A catalogue in code: a handful of texts, no file to build or install.
class PrintDialogFrench : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        for (const Translation& text : printDialogTexts) {
            if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, source) == 0)
                return QString::fromUtf16(text.french);
        }
        return {};
    }
};

} // namespace

QtTranslations::QtTranslations(const QLocale& locale) {
    // Every Qt module the program uses is in qtbase: its catalogue is all Qt's dialogs need.
    if (translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
    if (locale.language() == QLocale::French) {
        missingFromQt_ = std::make_unique<PrintDialogFrench>();
        QCoreApplication::installTranslator(missingFromQt_.get());
    }
}

QtTranslations::~QtTranslations() = default;

} // namespace tavelorn
