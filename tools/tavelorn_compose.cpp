// tavelorn-compose: composes a document without a window, exactly as the program does, from
// a body (a file, or standard input) and the records program's fields argument. Its help below
// says the rest; the manual page tavelorn-compose(1) says the same at more length.
#include "app/changereport.h"
#include "app/composer.h"
#include "app/configuration.h"
#include "app/headlessapplication.h"
#include "app/headlessports.h"
#include "app/helpandversion.h"
#include "app/workspace.h"
#include "output/pdfdocument.h"
#include "pipeline/filewriting.h"
#include "pipeline/usererror.h"
#include "platform/qt/qttranslations.h"
#include "platform/qt/systemclock.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>

using namespace tavelorn;

namespace {

const QString toolName = QStringLiteral("tavelorn-compose");

constexpr int failure = 1;
constexpr int wrongArguments = 2;

const QString synopsis = QStringLiteral("Usage : tavelorn-compose [OPTION]... [CONTENU]\n");

const QString helpText =
    synopsis +
    QStringLiteral(
        "Met en forme un résultat comme le fait Tavelorn, sans fenêtre : CONTENU, texte\n"
        "ou RTF, sous l'en-tête rempli des renseignements du patient et du médecin,\n"
        "selon la configuration du programme, qui n'est jamais écrite.\n"
        "Sans CONTENU, ou quand CONTENU est -, lit l'entrée standard.\n"
        "\n"
        "  --fields CHAMPS  les renseignements du patient et du médecin, comme le\n"
        "                     dossier patient les passe : \"NOM=valeur;PRENOM=valeur;…\"\n"
        "  --dir DOSSIER    lit la configuration dans DOSSIER plutôt que dans le dossier\n"
        "                     de données du programme\n"
        "  --body-only      laisse l'en-tête de côté, comme la commande « Copier »\n"
        "  --to FORMAT      écrit le document en rtf (par défaut), txt, html ou pdf\n"
        "  -o FICHIER       écrit le document dans FICHIER plutôt que sur la sortie\n"
        "                     standard (-)\n"
        "  --explain        dit sur la sortie d'erreur chaque changement que les règles\n"
        "                     ont fait : ligne du CONTENU, nature, règle, texte\n"
        "  --explain-to FICHIER  écrit ces changements dans FICHIER (et seulement\n"
        "                     alors dans un fichier : il contient des données du patient)\n"
        "  --explain-format FORMAT  text (par défaut) ou json (un objet par ligne)\n"
        "  --help           affiche cette aide et quitte\n"
        "  --version        affiche la version et quitte\n"
        "\n"
        "Exemples :\n"
        "  tavelorn-compose resultat.txt --fields \"NOM=DUPONT;PRENOM=Jeanne\" -o doc.rtf\n"
        "  tavelorn-compose --body-only --to txt < resultat.txt\n"
        "  tavelorn-compose resultat.txt --explain -o doc.rtf\n"
        "\n"
        "Code de sortie :\n"
        "  0  le document est écrit\n"
        "  1  le contenu, la configuration ou la sortie pose problème : un message dit\n"
        "     lequel, et rien n'est écrit\n"
        "  2  les arguments sont incorrects\n");

QByteArray readBody(const QString& path) {
    QFile file(path);
    const bool fromInput = path.isEmpty() || path == QLatin1String("-");
    const bool opened =
        fromInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    const QByteArray data = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError)
        throw UserError(QStringLiteral("Impossible de lire le contenu « %1 » : %2")
                            .arg(fromInput ? QStringLiteral("entrée standard") : path,
                                 readFailureReason(file)));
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
    writeFileOrThrow(path, bytes, NewFileAccess::Everyone, fileCreationError);
}

// The changes go to standard error, or to a file only when the user names one: they quote
// the patient's result.
void writeExplanation(const QByteArray& explanation, const QString& path) {
    if (!path.isEmpty()) {
        writeFileOrThrow(path, explanation, NewFileAccess::OwnerOnly, fileCreationError);
        return;
    }
    QFile err;
    if (!err.open(stderr, QIODevice::WriteOnly) || err.write(explanation) != explanation.size())
        throw UserError(
            QStringLiteral("Impossible d'écrire les changements sur la sortie d'erreur"));
}

} // namespace

int main(int argc, char* argv[]) {
    HeadlessApplication app(argc, argv);
    QTextStream err(stderr);
    if (const std::optional<QString> answer =
            helpOrVersion(app.arguments().mid(1), toolName, helpText)) {
        QTextStream(stdout) << *answer;
        return 0;
    }
    const QtTranslations qtTranslations; // the parser's own errors, in the user's language
    QCommandLineParser parser;
    const QCommandLineOption fields(QStringLiteral("fields"), {}, QStringLiteral("CHAMPS"));
    const QCommandLineOption dir(QStringLiteral("dir"), {}, QStringLiteral("DOSSIER"));
    const QCommandLineOption bodyOnly(QStringLiteral("body-only"));
    const QCommandLineOption to(QStringLiteral("to"), {}, QStringLiteral("FORMAT"),
                                QStringLiteral("rtf"));
    const QCommandLineOption output(QStringLiteral("o"), {}, QStringLiteral("FICHIER"));
    const QCommandLineOption explain(QStringLiteral("explain"));
    const QCommandLineOption explainTo(QStringLiteral("explain-to"), {}, QStringLiteral("FICHIER"));
    const QCommandLineOption explainFormat(QStringLiteral("explain-format"), {},
                                           QStringLiteral("FORMAT"), QStringLiteral("text"));
    parser.addOptions({fields, dir, bodyOnly, to, output, explain, explainTo, explainFormat});
    const QStringList formats{QStringLiteral("rtf"), QStringLiteral("txt"), QStringLiteral("html"),
                              QStringLiteral("pdf")};
    const QStringList explanationFormats{QStringLiteral("text"), QStringLiteral("json")};
    QString wrong;
    if (!parser.parse(app.arguments()))
        wrong = parser.errorText();
    else if (!formats.contains(parser.value(to)))
        wrong =
            QStringLiteral("format inconnu « %1 » (rtf, txt, html ou pdf)").arg(parser.value(to));
    else if (!explanationFormats.contains(parser.value(explainFormat)))
        wrong = QStringLiteral("format d'explication inconnu « %1 » (text ou json)")
                    .arg(parser.value(explainFormat));
    else if (parser.positionalArguments().size() > 1)
        wrong = QStringLiteral("un seul CONTENU à la fois, pas aussi « %1 »")
                    .arg(parser.positionalArguments().at(1));
    if (!wrong.isEmpty()) {
        err << usageError(toolName, synopsis, wrong);
        return wrongArguments;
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
        workspace.received.receive(workspace.RTF_BODY);
        Composer composer(workspace, clipboard, view, dialogs, clock);
        const bool explaining =
            parser.isSet(explain) || parser.isSet(explainTo) || parser.isSet(explainFormat);
        composer.setRecording(explaining);
        if (parser.isSet(bodyOnly)) {
            workspace.fields.assign(FieldList::splitArgument(parser.value(fields)));
            composer.composeBodyOnly();
        } else {
            composer.start(parser.value(fields));
            if (parser.value(fields).isEmpty())
                composer.DoCompose(); // the program composes on request; here it is the request
        }
        writeOutput(render(workspace, parser.value(to)), parser.value(output));
        if (explaining)
            writeExplanation(explanationOf(workspace.changes.changes(),
                                           parser.value(explainFormat) == QLatin1String("json")
                                               ? ExplanationFormat::JsonLines
                                               : ExplanationFormat::Text),
                             parser.value(explainTo));
    } catch (const std::exception& error) {
        err << messageOf(error) << Qt::endl;
        return failure;
    }
    return 0;
}
