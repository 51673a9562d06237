// tavelorn-rtf: shows what the program reads from an RTF file. Its help below says how; the
// manual page tavelorn-rtf(1) says the same at more length.
#include "app/headlessapplication.h"
#include "app/helpandversion.h"
#include "pipeline/richdocument.h"
#include "pipeline/usererror.h"

#include <QTextBlock>
#include <QTextStream>
#include <algorithm>
#include <variant>

using namespace tavelorn;

namespace {

// An invalid color prints as "auto"; a valid one prints through name() as #rrggbb.
QString colorName(const QColor& color) {
    return color.isValid() ? color.name() : QStringLiteral("auto");
}

// The tables are indexed by each enum's integer value, so their order must follow the order of the
// alignment, numbering and numbering-style values; start and style print only for Arabic
// numbering.
QString describe(const ParagraphAttributes& p) {
    static const char* alignments[] = {"left", "right", "center", "justify"};
    static const char* numberings[] = {"none", "bullet", "arabic"};
    static const char* styles[] = {"plain", "period", "parenthesis"};
    QString text = QStringLiteral("align=%1 indent=%2 numbering=%3")
                       .arg(QLatin1String(alignments[int(p.alignment)]))
                       .arg(p.leftIndent)
                       .arg(QLatin1String(numberings[int(p.numbering)]));
    if (p.numbering == Numbering::Arabic)
        text += QStringLiteral(" start=%1 style=%2")
                    .arg(p.numberingStart)
                    .arg(QLatin1String(styles[int(p.numberingStyle)]));
    return text;
}

// Style flags become letters in the fixed order B, I, U, S, with "-" when none is set: bold and
// underline print style=BU.
QString describe(const CharAttributes& c) {
    QString style;
    style += QLatin1String(c.style & FontStyle::Bold ? "B" : "");
    style += QLatin1String(c.style & FontStyle::Italic ? "I" : "");
    style += QLatin1String(c.style & FontStyle::Underline ? "U" : "");
    style += QLatin1String(c.style & FontStyle::StrikeOut ? "S" : "");
    return QStringLiteral("\"%1\" %2pt color=%3 back=%4 style=%5")
        .arg(c.name)
        .arg(c.size)
        .arg(colorName(c.color), colorName(c.backColor),
             style.isEmpty() ? QStringLiteral("-") : style);
}

// Prints each entry of the document's Lines() on its own line, through the UTF-8 stream set up in
// main.
void printText(RichDocument& document, QTextStream& out) {
    auto lines = document.Lines();
    for (int i = 0; i < lines.Count(); ++i)
        out << lines[i] << '\n';
}

// Walks the QTextDocument block by block, printing each paragraph's attributes and then each
// fragment, a run of text with one character format, between bars so leading and trailing spaces
// stay visible.
void printDump(const RichDocument& document, QTextStream& out) {
    const QTextDocument& text = document.document();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        out << "paragraph " << block.blockNumber() << ": " << describe(paragraphAttributes(block))
            << '\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            out << "  " << describe(charAttributes(fragment.charFormat(), text)) << " |"
                << fragment.text() << "|\n";
        }
    }
}

// Passed to helpOrVersion and usageError for the help, version and usage messages.
const QString toolName = QStringLiteral("tavelorn-rtf");

const QString synopsis = QStringLiteral("Usage : tavelorn-rtf text FICHIER\n"
                                        "   ou : tavelorn-rtf dump FICHIER\n"
                                        "   ou : tavelorn-rtf roundtrip ENTRÉE SORTIE\n");

const QString helpText =
    synopsis +
    QStringLiteral(
        "Montre ce que Tavelorn lit d'un fichier RTF (ou texte), comme il le lit du\n"
        "presse-papiers ou de ses propres fichiers.\n"
        "\n"
        "  text FICHIER             affiche le texte lu, un paragraphe par ligne (UTF-8)\n"
        "  dump FICHIER             affiche chaque paragraphe (alignement, retrait,\n"
        "                             numérotation) et ses passages (police, taille,\n"
        "                             couleurs, style) entre barres verticales\n"
        "  roundtrip ENTRÉE SORTIE  lit ENTRÉE et l'écrit dans SORTIE en RTF, comme le\n"
        "                             programme écrit ses documents\n"
        "  --help                   affiche cette aide et quitte\n"
        "  --version                affiche la version et quitte\n"
        "\n"
        "Exemples :\n"
        "  tavelorn-rtf dump resultat.rtf\n"
        "  tavelorn-rtf roundtrip resultat.rtf relu.rtf\n"
        "\n"
        "Code de sortie :\n"
        "  0  réussite\n"
        "  1  le fichier ne peut être lu (RTF illisible compris) ou écrit : un message\n"
        "     dit pourquoi\n"
        "  2  les arguments sont incorrects\n");

/// A command: its name, how many files it takes and what it does with the first one read.
struct Command {
    QLatin1StringView name;
    // Number of file arguments that must follow the command name; commandOf compares it exactly.
    qsizetype files;
    // Called after the first file has been loaded into document; files holds every file argument,
    // in order.
    void (*run)(RichDocument& document, const QStringList& files, QTextStream& out);
};

// Searched in order by exact name; roundtrip is the only entry taking two files, and it uses the
// second as the output path.
const Command commands[] = {
    {QLatin1StringView("text"), 1,
     [](RichDocument& document, const QStringList&, QTextStream& out) {
         printText(document, out);
     }},
    {QLatin1StringView("dump"), 1,
     [](RichDocument& document, const QStringList&, QTextStream& out) {
         printDump(document, out);
     }},
    {QLatin1StringView("roundtrip"), 2,
     [](RichDocument& document, const QStringList& files, QTextStream&) {
         // Writes the loaded document to the second file through the same Lines() object that
         // loaded the first.
         document.Lines().SaveToFile(files[1]);
     }},
};

/// The command the arguments name, or why they name none.
std::variant<const Command*, QString> commandOf(const QStringList& args) {
    // Returns either the matching entry or a message for the usage error: "dump a.rtf b.rtf" gives
    // two files where dump takes one, and is refused.
    if (args.isEmpty())
        return QStringLiteral("commande manquante");
    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [&](const Command& c) { return c.name == args[0]; });
    if (command == std::end(commands))
        return QStringLiteral("commande inconnue « %1 »").arg(args[0]);
    if (args.size() - 1 != command->files)
        return QStringLiteral("nombre de fichiers incorrect pour « %1 »").arg(args[0]);
    return command;
}

} // namespace

int main(int argc, char* argv[]) {
    tavelorn::HeadlessApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    const QStringList args = app.arguments().mid(1);
    if (const std::optional<QString> answer = helpOrVersion(args, toolName, helpText)) {
        out << *answer;
        return 0;
    }
    const std::variant<const Command*, QString> command = commandOf(args);
    // A message in the variant means wrong arguments and exit code 2; otherwise the Command
    // pointer is used below.
    if (const QString* wrong = std::get_if<QString>(&command)) {
        err << usageError(toolName, synopsis, *wrong);
        return 2;
    }
    // files has exactly as many entries as the command takes here, at least one, so files[0]
    // exists for every command.
    const QStringList files = args.mid(1);
    RichDocument document;
    try {
        // Every command starts by loading the first file; a failed load is reported like a failed
        // write, with a message and exit code 1.
        document.Lines().LoadFromFile(files[0]);
        std::get<const Command*>(command)->run(document, files, out);
    } catch (const std::exception& error) {
        err << messageOf(error) << '\n';
        return 1;
    }
    return 0;
}
