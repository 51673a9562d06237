// tavelorn-compose: composes a document without a window, exactly as the program does, from
// a body (a file, or standard input) and the records program's fields argument.
//   tavelorn-compose [BODY] [--fields ARG] [--dir DIR] [--body-only] [--to rtf|txt|html|pdf]
//                    [-o FILE|-]
#include "app/composer.h"
#include "app/configuration.h"
#include "app/headlessapplication.h"
#include "app/headlessports.h"
#include "app/helpandversion.h"
#include "app/workspace.h"
#include "output/pdfdocument.h"
#include "pipeline/filewriting.h"
#include "pipeline/usererror.h"
#include "platform/qt/systemclock.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>

using namespace tavelorn;

namespace {

constexpr int failure = 1;
constexpr int usageError = 2;

QByteArray readBody(const QString& path) {
    QFile file(path);
    const bool fromInput = path.isEmpty() || path == QLatin1String("-");
    const bool opened =
        fromInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    const QByteArray data = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError)
        throw UserError(
            QStringLiteral("Impossible de lire le contenu « %1 » : %2")
                .arg(fromInput ? QStringLiteral("entrée standard") : path, file.errorString()));
    return data;
}

QByteArray render(const Workspace& workspace, const QString& format) {
    const RichDocument& document = workspace.RTF;
    if (format == QLatin1String("txt"))
        return document.Text().toUtf8();
    if (format == QLatin1String("html"))
        return document.document().toHtml().toUtf8();
    if (format == QLatin1String("pdf"))
        return pdfOf(document, static_cast<int>(std::lround(workspace.margin)));
    return document.Rtf();
}

void writeOutput(const QByteArray& bytes, const QString& path) {
    if (path.isEmpty() || path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            throw UserError(
                QStringLiteral("Impossible d'écrire le document sur la sortie standard"));
        return;
    }
    if (const std::optional<QString> reason = writeFileAtomically(path, bytes))
        throw UserError(
            QStringLiteral("Impossible de créer le fichier \"%1\" : %2").arg(path, *reason));
}

} // namespace

int main(int argc, char* argv[]) {
    HeadlessApplication app(argc, argv);
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Composes a result as Tavelorn does, without a window."));
    const QCommandLineOption fields(QStringLiteral("fields"),
                                    QStringLiteral("The fields argument of the records program."),
                                    QStringLiteral("ARG"));
    const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("The configuration folder."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption bodyOnly(QStringLiteral("body-only"),
                                      QStringLiteral("Leave the header out, as the copy does."));
    const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("rtf, txt, html or pdf."),
                                QStringLiteral("FORMAT"), QStringLiteral("rtf"));
    const QCommandLineOption output(QStringLiteral("o"),
                                    QStringLiteral("The output file (standard output: -)."),
                                    QStringLiteral("FILE"));
    parser.addOptions({fields, dir, bodyOnly, to, output});
    parser.addPositionalArgument(QStringLiteral("BODY"),
                                 QStringLiteral("The result's text or RTF (standard input: -)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const bool parsed = parser.parse(app.arguments());
    if (parsed && (parser.isSet(help) || parser.isSet(version))) {
        QTextStream(stdout) << (parser.isSet(help)
                                    ? parser.helpText()
                                    : versionLine(QStringLiteral("tavelorn-compose")));
        return 0;
    }
    const QString format = parsed ? parser.value(to) : QString();
    const QStringList formats{QStringLiteral("rtf"), QStringLiteral("txt"), QStringLiteral("html"),
                              QStringLiteral("pdf")};
    if (!formats.contains(format) || parser.positionalArguments().size() > 1) {
        err << (parser.errorText().isEmpty() ? QString() : parser.errorText() + u'\n')
            << parser.helpText();
        return usageError;
    }

    Workspace workspace;
    ConsoleDialogs dialogs;
    HeadlessView view;
    NoClipboard clipboard;
    const SystemClock clock;
    try {
        // The program's own files, so that the composer sees what the window sees.
        const QString program = QStringLiteral("tavelorn");
        const FileLocations locations =
            parser.isSet(dir) ? FileLocations::forProgramFile(program, parser.value(dir), true, {})
                              : FileLocations::ofProgramBeside(program);
        Configuration(workspace, locations, dialogs, clock).loadSettings();
        workspace.RTF_BODY.Lines().LoadFromData(readBody(parser.positionalArguments().value(0)));
        Composer composer(workspace, clipboard, view, dialogs, clock);
        if (parser.isSet(bodyOnly)) {
            workspace.fields.assign(FieldList::splitArgument(parser.value(fields)));
            composer.composeBodyOnly();
        } else {
            composer.start(parser.value(fields));
            if (parser.value(fields).isEmpty())
                composer.DoCompose(); // the program composes on request; here it is the request
        }
        writeOutput(render(workspace, format), parser.value(output));
    } catch (const UserError& error) {
        err << error.message() << Qt::endl;
        return failure;
    }
    return 0;
}
