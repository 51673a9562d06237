/*
 * The console side of the dialogs port. Messages go to the error stream with CRLF breaks made
 * single line feeds, and each confirmation prints its question and answers Cancel.
 */
#include "headlessports.h"

namespace tavelorn {

void ConsoleDialogs::message(MessageKind, const QString&, const QString& text) {
    QTextStream(stderr) << QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))
                        << Qt::endl;
}

Answer ConsoleDialogs::confirm(Question, const QString& caption, const QString& text) {
    message(MessageKind::Plain, caption, text);
    return Answer::Cancel;
}

} // namespace tavelorn
