#include "app/workspace.h"
#include "config/filelocations.h"
#include "platform/qt/documentfonts.h"
#include "platform/qt/qtclipboard.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtprinters.h"
#include "platform/qt/qtshell.h"
#include "platform/qt/qttranslations.h"
#include "platform/qt/systemclock.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
