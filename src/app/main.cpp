// Until the window and the composer arrive, the program opens documents headless: it reads
// each file given (RTF, or plain text in any of the practice's encodings) the way the
// window will, and shows its text.
#include "app/headlessapplication.h"
#include "pipeline/richdocument.h"
#include "pipeline/usererror.h"

#include <QTextStream>

int main(int argc, char* argv[])
{
    tavelorn::HeadlessApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        err << "usage: tavelorn FILE...\n";
        return 2;
    }
    int status = 0;
    for (const QString& file : files) {
        tavelorn::RichDocument document;
        try {
            document.Lines().LoadFromFile(file);
            out << document.Text() << Qt::endl;
        } catch (const tavelorn::UserError& error) {
            err << file << ": " << error.message() << Qt::endl;
            status = 1;
        }
    }
    return status;
}
