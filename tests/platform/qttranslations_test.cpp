/*
 * Checks that QtTranslations installs translations so Qt's own widgets speak the user's language.
 * This covers standard buttons for several locales, with French for a locale that names no
 * language, and the French titles and captions of Qt's stock dialogs. It also covers French for
 * printer-properties texts and print-dialog messages, which must not appear for English. Each test
 * holds a QtTranslations object for its whole body, and the widgets are built while it is alive.
 */
#include "platform/qt/qttranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tavelorn {
namespace {

/// Whether the system holds Qt's translation into `language` (Debian's qt6-translations-l10n).
bool hasTranslation(const char* language) {
    // Looks for qtbase_<language>.qm in Qt's translations folder; a test needing a catalogue that
    // is absent is skipped rather than failed.
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_%1.qm").arg(QLatin1StringView(language)));
}

struct LocaleCase {
    const char* name;
    QLocale system;
    const char* translation; ///< the translation file's language, when one is needed
    const char* cancel;      ///< the standard Cancel button's text
};

// Makes gtest print a case by its name instead of its bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

class StandardButtonTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(StandardButtonTest, SpeaksTheUsersLanguageAndFrenchWhereTheSystemNamesNone) {
    const LocaleCase& c = GetParam();
    // An empty translation means the locale needs no catalogue, as with English, whose texts are
    // Qt's source ones.
    if (*c.translation && !hasTranslation(c.translation))
        GTEST_SKIP() << "Qt's translation '" << c.translation
                     << "' is not installed (scripts/install-deps installs qt6-translations-l10n)";
    // userLocale maps the system locale to the one used; C and POSIX are expected to come out
    // French.
    const QtTranslations translations(userLocale(c.system));
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, StandardButtonTest,
    testing::Values(
        LocaleCase{"C", QLocale::c(), "fr", "Annuler"},
        LocaleCase{"POSIX", QLocale(QStringLiteral("POSIX")), "fr", "Annuler"},
        LocaleCase{"French", QLocale(QLocale::French, QLocale::France), "fr", "Annuler"},
        LocaleCase{"German", QLocale(QLocale::German, QLocale::Germany), "de", "Abbrechen"},
        LocaleCase{"AmericanEnglish", QLocale(QLocale::English, QLocale::UnitedStates), "",
                   "Cancel"}),
    [](const testing::TestParamInfo<LocaleCase>& param) { return std::string(param.param.name); });

/// Every caption a dialog shows: labels, buttons and group titles.
QStringList captions(const QWidget& dialog) {
    QStringList texts;
    // findChildren searches recursively by default, so nested labels, buttons and group boxes are
    // included.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        texts << group->title();
    return texts;
}

struct DialogCase {
    const char* name;
    // Takes the printer because the print and page set-up dialogs are built on one; the other
    // dialogs ignore it.
    std::function<std::unique_ptr<QDialog>(QPrinter&)> make;
    const char* title;
    const char* caption; ///< one of its labels, buttons or group titles
};

TEST(QtTranslations, QtsOwnDialogsReadFrench) {
    if (!hasTranslation("fr"))
        GTEST_SKIP() << "Qt's French translation is not installed (scripts/install-deps installs "
                        "qt6-translations-l10n)";
    const DialogCase cases[] = {
        {"font", [](QPrinter&) { return std::make_unique<QFontDialog>(); }, "Choisir une police",
         "&Police"},
        {"colour", [](QPrinter&) { return std::make_unique<QColorDialog>(); },
         "Sélectionner une couleur", "Couleurs de &base"},
        {"print", [](QPrinter& printer) { return std::make_unique<QPrintDialog>(&printer); },
         "Imprimer", "Im&primer"},
        {"page set-up",
         [](QPrinter& printer) { return std::make_unique<QPageSetupDialog>(&printer); },
         "Mise en page", "Paysage"},
        {"file", [](QPrinter&) { return std::make_unique<QFileDialog>(); }, "Ouvrir",
         "&Nom de fichier :"},
    };
    const QtTranslations translations(QLocale(QLocale::French, QLocale::France));
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh printer for each case, declared before the dialog so that it outlives the
        // dialog.
        QPrinter printer;
        const std::unique_ptr<QDialog> dialog = c.make(printer);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        const QStringList texts = captions(*dialog);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.caption))) << texts.join(u'|').toStdString();
        // Every stock dialog must also show a translated Cancel.
        EXPECT_TRUE(texts.contains(QStringLiteral("Annuler"))) << texts.join(u'|').toStdString();
    }
}

/// The printer's properties as the print dialog's "Propriétés" opens them: the dialog's title,
/// its tabs and its captions.
QStringList printerPropertiesTexts() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // Found by object name; when the dialog has no such button an empty list is returned, which
    // the callers treat as failure.
    auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    if (!properties)
        return {};
    QStringList texts;
    // The properties are a modal dialog of their own: they are read while they are open.
    QTimer::singleShot(0, [&texts] {
        QWidget* opened = QApplication::activeModalWidget();
        if (!opened)
            return;
        // The window title goes first, which the tests read through texts.first().
        texts << opened->windowTitle();
        for (const QTabWidget* tabs : opened->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        texts << captions(*opened);
        opened->close();
    });
    properties->click();
    return texts;
}

// Unlike the stock-dialog test, this has no skip: these French texts are expected even without
// Qt's French catalogue installed.
TEST(QtTranslations, ThePrintersPropertiesReadFrenchWhereQtsCatalogueLacksThem) {
    const QtTranslations translations(QLocale(QLocale::French, QLocale::France));
    const QStringList texts = printerPropertiesTexts();
    ASSERT_FALSE(texts.isEmpty()) << "the print dialog's \"Propriétés\" opened nothing";
    EXPECT_EQ(texts.first(), QStringLiteral("Propriétés de l'imprimante"));
    for (const char* text : {"Avancé", "Des options sont incompatibles. Veuillez les corriger."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << texts.join(u'|').toStdString();
    for (const char* english : {"Printer Properties", "Advanced"})
        EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
}

TEST(QtTranslations, ThePrintDialogsWarningsAndHintsReadFrench) {
    struct Case {
        const char* context;
        const char* source;
        const char* french;
    };
    const Case cases[] = {
        {"QPrintPropertiesDialog", "Advanced Option Conflicts",
         "Conflit dans les options avancées"},
        {"QPrintPropertiesDialog",
         "There are conflicts in page setup options. Do you want to fix them?",
         "Des options de la mise en page sont incompatibles. Voulez-vous les corriger ?"},
        {"QPrintDialog", "Duplex Settings Conflicts", "Conflit dans l'impression recto verso"},
    };
    const QtTranslations translations(QLocale(QLocale::French, QLocale::France));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Looked up by context and source text through whichever translators are installed.
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.french));
    }
    QPrinter printer;
    const QPrintDialog dialog(&printer);
    const auto* pages = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    ASSERT_NE(pages, nullptr);
    // Only the start of the hint is compared, so the test does not depend on the rest of it.
    EXPECT_TRUE(pages->toolTip().startsWith(QStringLiteral("Indiquez des pages")))
        << pages->toolTip().toStdString();
}

TEST(QtTranslations, OurFrenchIsNotForAnotherLanguage) {
    // With an English locale the program's French must stay out, so Qt's English source title
    // shows.
    const QtTranslations translations(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList texts = printerPropertiesTexts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), QStringLiteral("Printer Properties"));
}

} // namespace
} // namespace tavelorn
