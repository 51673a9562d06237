#include "app/helpandversion.h"
#include "app/workspace.h"
#include "config/filelocations.h"
#include "platform/qt/displayplatform.h"
#include "platform/qt/documentfonts.h"
#include "platform/qt/qtclipboard.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtprinters.h"
#include "platform/qt/qtshell.h"
#include "platform/qt/qttranslations.h"
#include "platform/qt/systemclock.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QTextStream>

namespace {

const QString usageText = QStringLiteral(
    "Usage : tavelorn [CHAMPS]\n"
    "Met en forme le résultat que le dossier patient a placé dans le presse-papiers.\n"
    "  CHAMPS     les renseignements du patient et du médecin : "
    "\"NOM=valeur;PRENOM=valeur;…\"\n"
    "  --help     affiche cette aide\n"
    "  --version  affiche la version\n");

} // namespace

int main(int argc, char** argv) {
    // Answered before any window or display is needed. The records program's particulars
    // always hold a "=", so neither option can be one of them.
    QStringList options;
    for (int i = 1; i < argc; ++i)
        options << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<QString> answer =
            tavelorn::helpOrVersion(options, QStringLiteral("tavelorn"), usageText)) {
        QTextStream(stdout) << *answer;
        return 0;
    }

    const std::optional<QByteArray> platform =
        tavelorn::preferredDisplayPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (platform)
        qputenv("QT_QPA_PLATFORM", *platform);
    QApplication app(argc, argv);
    // Asked of Qt alone: the programs the window starts (mail, word processor) choose their own.
    if (platform)
        qunsetenv("QT_QPA_PLATFORM");
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The caption of message boxes; the window's own caption stays exactly its title.
    QApplication::setApplicationName(QStringLiteral("Tavelorn"));
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral(TAVELORN_DESKTOP_ID));
    const tavelorn::QtTranslations qtTranslations;
    tavelorn::useDocumentFonts();

    using namespace tavelorn;
    Workspace workspace;
    QtClipboard clipboard;
    QtDialogs dialogs;
    QtPrinters printers;
    QtShell shell;
    SystemClock clock;
    const QStringList arguments = QApplication::arguments();
    MainWindow window(workspace, FileLocations::ofThisProgram(),
                      {clipboard, dialogs, printers, shell, clock}, arguments.value(1));
    dialogs.setParent(&window);
    printers.setParent(&window);
    window.show();
    return QApplication::exec();
}
