// tavelorn-compose: composes a document without a window, exactly as the program does, from
// a body (a file, or standard input) and the records program's fields argument. Its help below
// says the rest; the manual page tavelorn-compose(1) says the same at more length.
#include "app/changereport.h"
#include "app/headlessapplication.h"
#include "app/headlesscomposition.h"
#include "app/helpandversion.h"
#include "app/rulecomparison.h"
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

// Passed to helpOrVersion and usageError, which put it in the help, version and usage messages.
const QString toolName = QStringLiteral("tavelorn-compose");

// Exit codes as the help text gives them: 1 when composing or writing fails, 2 when the arguments
// are wrong; success returns 0.
constexpr int failure = 1;
constexpr int wrongArguments = 2;

// Heads the help text and is repeated by usageError with every argument error.
const QString synopsis =
    QStringLiteral("Usage : tavelorn-compose [OPTION]... [CONTENU]\n"
                   "   ou : tavelorn-compose --compare-rules ANCIEN NOUVEAU RÉSULTAT...\n");

const QString helpText =
    synopsis +
    QStringLiteral(
        "Met en forme un résultat comme le fait Tavelorn, sans fenêtre : CONTENU, texte\n"
        "ou RTF, sous l'en-tête rempli des renseignements du patient et du médecin,\n"
        "selon la configuration du programme, qui n'est jamais écrite.\n"
        "Sans CONTENU, ou quand CONTENU est -, lit l'entrée standard.\n"
        "Avec --compare-rules, met en forme chaque RÉSULTAT avec la configuration du\n"
        "dossier ANCIEN puis avec celle du dossier NOUVEAU, et montre les documents\n"
        "qui changent : le texte en diff unifié, ou « mise en forme différente ».\n"
        "\n"
        "  --fields CHAMPS  les renseignements du patient et du médecin, comme le\n"
        "                     dossier patient les passe : \"NOM=valeur;PRENOM=valeur;…\"\n"
        "  --dir DOSSIER    lit la configuration dans DOSSIER plutôt que dans le dossier\n"
        "                     de données du programme\n"
        "  --body-only      laisse l'en-tête de côté, comme la commande « Copier »\n"
        "  --compare-rules  compare deux configurations sur des résultats passés ;\n"
        "                     --fields et --body-only valent pour les deux\n"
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
        "  tavelorn-compose --compare-rules regles/ essai/ archives/*.txt\n"
        "\n"
        "Code de sortie :\n"
        "  0  le document est écrit\n"
        "     (--compare-rules : aucun document ne change)\n"
        "  1  le contenu, la configuration ou la sortie pose problème : un message dit\n"
        "     lequel, et rien n'est écrit\n"
        "     (--compare-rules : au moins un document change)\n"
        "  2  les arguments sont incorrects\n"
        "     (--compare-rules : aussi un dossier ou un résultat illisible, ou une mise\n"
        "     en forme impossible ; un message dit lequel, les autres sont comparés)\n");

// Turns the composed document in workspace.RTF into the bytes of the chosen format; any value
// other than txt, html and pdf falls through to RTF, which wrongIn leaves as the only other
// accepted value. The PDF margin is rounded to the nearest whole number, half away from zero, so a
// margin of 12.5 becomes 13.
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
    // An empty path or "-" means standard output, since -o is optional; a failed open or a short
    // write throws, so compose reports it and returns 1.
    if (path.isEmpty() || path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            throw UserError(
                QStringLiteral("Impossible d'écrire le document sur la sortie standard"));
        return;
    }
    // A named file is created with NewFileAccess::Everyone, unlike the explanation file.
    writeFileOrThrow(path, bytes, NewFileAccess::Everyone, fileCreationError);
}

// The changes go to standard error, or to a file only when the user names one: they quote
// the patient's result.
void writeExplanation(const QByteArray& explanation, const QString& path) {
    if (!path.isEmpty()) {
        // Passes NewFileAccess::OwnerOnly where writeOutput passes Everyone.
        writeFileOrThrow(path, explanation, NewFileAccess::OwnerOnly, fileCreationError);
        return;
    }
    QFile err;
    // A failed open or a short write on standard error throws, which compose turns into exit code
    // 1.
    if (!err.open(stderr, QIODevice::WriteOnly) || err.write(explanation) != explanation.size())
        throw UserError(
            QStringLiteral("Impossible d'écrire les changements sur la sortie d'erreur"));
}

struct Options {
    QCommandLineOption fields{QStringLiteral("fields"), {}, QStringLiteral("CHAMPS")};
    QCommandLineOption dir{QStringLiteral("dir"), {}, QStringLiteral("DOSSIER")};
    QCommandLineOption bodyOnly{QStringLiteral("body-only")};
    QCommandLineOption to{
        QStringLiteral("to"), {}, QStringLiteral("FORMAT"), QStringLiteral("rtf")};
    QCommandLineOption output{QStringLiteral("o"), {}, QStringLiteral("FICHIER")};
    QCommandLineOption compareRules{QStringLiteral("compare-rules")};
    QCommandLineOption explain{QStringLiteral("explain")};
    QCommandLineOption explainTo{QStringLiteral("explain-to"), {}, QStringLiteral("FICHIER")};
    QCommandLineOption explainFormat{
        QStringLiteral("explain-format"), {}, QStringLiteral("FORMAT"), QStringLiteral("text")};

    // Any one of the three explanation options turns explaining on, so --explain-to FILE or
    // --explain-format json alone is enough without --explain.
    bool explaining(const QCommandLineParser& parser) const {
        return parser.isSet(explain) || parser.isSet(explainTo) || parser.isSet(explainFormat);
    }
};

/// Why the parsed arguments are wrong; empty when they are right.
QString wrongIn(const QCommandLineParser& parser, const Options& options) {
    const QStringList formats{QStringLiteral("rtf"), QStringLiteral("txt"), QStringLiteral("html"),
                              QStringLiteral("pdf")};
    const QStringList positional = parser.positionalArguments();
    // In comparison mode the options that choose a folder, an output or an explanation are refused
    // first, in the order listed, and the first one set is named in the message.
    if (parser.isSet(options.compareRules)) {
        // The documents stay in memory: there is no output to choose, and the folders are given.
        const std::pair<const QCommandLineOption*, const char*> unfit[] = {
            {&options.dir, "--dir"},
            {&options.to, "--to"},
            {&options.output, "-o"},
            {&options.explain, "--explain"},
            {&options.explainTo, "--explain-to"},
            {&options.explainFormat, "--explain-format"}};
        for (const auto& [option, name] : unfit) {
            if (parser.isSet(*option))
                return QStringLiteral("--compare-rules ne va pas avec %1")
                    .arg(QString::fromLatin1(name));
        }
        // The old folder, the new folder and at least one result make three positional arguments:
        // "--compare-rules a/ b/" is refused, "--compare-rules a/ b/ r.txt" passes.
        if (positional.size() < 3)
            return QStringLiteral("--compare-rules attend deux DOSSIERS et au moins un "
                                  "RÉSULTAT");
        return {};
    }
    // These format checks run only outside comparison mode, where --to and --explain-format are
    // allowed; since both have defaults, leaving them out passes.
    if (!formats.contains(parser.value(options.to)))
        return QStringLiteral("format inconnu « %1 » (rtf, txt, html ou pdf)")
            .arg(parser.value(options.to));
    const QStringList explanationFormats{QStringLiteral("text"), QStringLiteral("json")};
    if (!explanationFormats.contains(parser.value(options.explainFormat)))
        return QStringLiteral("format d'explication inconnu « %1 » (text ou json)")
            .arg(parser.value(options.explainFormat));
    // No positional argument is allowed here, and one is the CONTENU; a second is refused and
    // quoted in the message.
    if (positional.size() > 1)
        return QStringLiteral("un seul CONTENU à la fois, pas aussi « %1 »").arg(positional.at(1));
    return {};
}

// Composes one result, writes the document, then writes the explanation if asked for; any
// exception on the way is printed on err as one message and gives exit code 1. The explanation is
// written only once the document has been written.
int compose(const QCommandLineParser& parser, const Options& options, QTextStream& err) {
    Workspace workspace;
    const SystemClock clock;
    try {
        // The same explaining flag that decides below whether the changes are written is also
        // handed to the composition.
        HeadlessComposition composition{std::nullopt, parser.value(options.fields),
                                        parser.isSet(options.bodyOnly), options.explaining(parser)};
        // The configuration folder is set only when --dir is given, leaving the composition's own
        // folder otherwise.
        if (parser.isSet(options.dir))
            composition.configurationFolder = parser.value(options.dir);
        // value(0) gives an empty string when no CONTENU is given, rather than failing on a
        // missing index.
        composition.compose(workspace, readResult(parser.positionalArguments().value(0)), clock);
        writeOutput(render(workspace, parser.value(options.to)), parser.value(options.output));
        // "json" selects ExplanationFormat::JsonLines; any other value, which wrongIn limits to
        // "text", selects Text.
        if (options.explaining(parser))
            writeExplanation(
                explanationOf(workspace.changes.changes(),
                              parser.value(options.explainFormat) == QLatin1String("json")
                                  ? ExplanationFormat::JsonLines
                                  : ExplanationFormat::Text),
                parser.value(options.explainTo));
    } catch (const std::exception& error) {
        err << messageOf(error) << Qt::endl;
        return failure;
    }
    return 0;
}

// Compares with the folders named by the first two positional arguments and passes every remaining
// one as a result; wrongIn has already made sure there are at least three. The differences go to
// standard output, messages to err, and compare's return value becomes the exit code.
int compareRules(const QCommandLineParser& parser, const Options& options, QTextStream& err) {
    const QStringList positional = parser.positionalArguments();
    const RuleComparison comparison(
        positional.at(0), positional.at(1),
        {std::nullopt, parser.value(options.fields), parser.isSet(options.bodyOnly)});
    QTextStream out(stdout);
    return comparison.compare(positional.mid(2), SystemClock(), out, err);
}

} // namespace

int main(int argc, char* argv[]) {
    HeadlessApplication app(argc, argv);
    QTextStream err(stderr);
    // Help and version are looked for in the raw arguments, without the program name, before any
    // parser exists, and answering either ends the program with 0.
    if (const std::optional<QString> answer =
            helpOrVersion(app.arguments().mid(1), toolName, helpText)) {
        QTextStream(stdout) << *answer;
        return 0;
    }
    // Kept alive for the rest of main so the parser's error text below comes out translated.
    const QtTranslations qtTranslations; // the parser's own errors, in the user's language
    QCommandLineParser parser;
    const Options options;
    parser.addOptions({options.fields, options.dir, options.bodyOnly, options.to, options.output,
                       options.compareRules, options.explain, options.explainTo,
                       options.explainFormat});
    // A failed parse reports the parser's own error text; only a successful parse goes on to
    // wrongIn, and either message leads to the usage error and exit code 2.
    const QString wrong =
        parser.parse(app.arguments()) ? wrongIn(parser, options) : parser.errorText();
    if (!wrong.isEmpty()) {
        err << usageError(toolName, synopsis, wrong);
        return wrongArguments;
    }
    // The mode is chosen only here, after wrongIn has checked the arguments for that mode; each
    // mode returns its own exit code.
    return parser.isSet(options.compareRules) ? compareRules(parser, options, err)
                                              : compose(parser, options, err);
}
