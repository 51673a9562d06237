// Until the window and the composer arrive, the program opens documents headless: it reads
// each file given, or standard input, as RTF or as plain text in the practice's encodings,
// the way the window will, and shows its text.
#include "app/headlessapplication.h"
#include "pipeline/richdocument.h"
#include "pipeline/usererror.h"

#include <QTextStream>

int main(int argc, char* argv[]) {
    tavelorn::HeadlessApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList files = app.arguments().mid(1);
    if (files.isEmpty())
        files << QStringLiteral("/dev/stdin");
    int status = 0;
    for (const QString& file : files) {
        tavelorn::RichDocument document;
        try {
            document.Lines().LoadFromFile(file);
            out << document.Text().replace(QLatin1String("\r\n"), QLatin1String("\n")) << Qt::endl;
        } catch (const tavelorn::UserError& error) {
            err << file << ": " << error.message() << Qt::endl;
            status = 1;
        }
    }
    return status;
}
