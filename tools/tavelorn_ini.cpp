// tavelorn-ini: reads and writes INI values exactly as the program does, to see what it sees
// in a practice's files. Its help below says how; the manual page tavelorn-ini(1) says the same
// at more length.
#include "app/headlessapplication.h"
#include "app/helpandversion.h"
#include "config/settingsstore.h"
#include "pipeline/usererror.h"

#include <QTextStream>

using namespace tavelorn;

namespace {

// Passed to helpOrVersion and usageError for the help, version and usage messages.
const QString toolName = QStringLiteral("tavelorn-ini");

// Exit code for argument errors, as the help gives it; a failure while reading or writing returns
// 1 directly in main.
constexpr int wrongArguments = 2;

const QString synopsis =
    QStringLiteral("Usage : tavelorn-ini read FICHIER SECTION CLÉ [DÉFAUT] [--int|--bool|--float]\n"
                   "   ou : tavelorn-ini write FICHIER SECTION CLÉ VALEUR\n");

const QString helpText =
    synopsis +
    QStringLiteral(
        "Lit ou écrit une valeur d'un fichier INI exactement comme le fait Tavelorn,\n"
        "pour voir ce qu'il voit dans les fichiers d'un cabinet.\n"
        "\n"
        "  read       affiche la valeur de CLÉ dans SECTION, ou DÉFAUT quand le fichier\n"
        "               n'en a pas (sans DÉFAUT : une ligne vide, ou 0 pour un nombre) ;\n"
        "               les noms valent quelle que soit la casse, les guillemets et les\n"
        "               blancs autour de la valeur tombent\n"
        "  --int      lit la valeur comme un nombre entier (décimal, $FF ou 0xFF)\n"
        "  --bool     lit la valeur comme un nombre entier et affiche 1 s'il n'est pas\n"
        "               nul, 0 sinon\n"
        "  --float    lit la valeur comme un nombre décimal\n"
        "  write      écrit VALEUR sous CLÉ dans SECTION, en laissant le reste du\n"
        "               fichier et son encodage tels quels ; une VALEUR qui commence par\n"
        "               « -- » est refusée (elle serait lue comme une option)\n"
        "  --help     affiche cette aide et quitte\n"
        "  --version  affiche la version et quitte\n"
        "\n"
        "Un fichier absent ou illisible se lit comme un fichier vide ; un nombre\n"
        "illisible se lit comme DÉFAUT.\n"
        "\n"
        "Exemples :\n"
        "  tavelorn-ini read tavelorn.INI RTF MARGE 20 --float\n"
        "  tavelorn-ini write tavelorn.INI OPTIONS FROM secretariat@cabinet.example\n"
        "\n"
        "Code de sortie :\n"
        "  0  réussite\n"
        "  1  le fichier ne peut être écrit : un message dit pourquoi\n"
        "  2  les arguments sont incorrects\n");

// Prints the usage error with its reason and returns 2, so each caller can return its result at
// once.
int usage(QTextStream& err, const QString& reason) {
    err << usageError(toolName, synopsis, reason);
    return wrongArguments;
}

// args still holds the command at index 0, then FILE, SECTION, KEY and an optional DEFAULT; main
// has already removed any type option and checked there are four or five items. The default is
// converted to the type being read, so "read f S K 20 --float" passes 20.0, and a DEFAULT that
// toInt cannot read becomes 0.
QString read(const SettingsStore& store, const QStringList& args, const QString& kind) {
    const QString& file = args[1];
    const QString& section = args[2];
    const QString& key = args[3];
    const QString fallback = args.value(4);
    if (kind == QLatin1String("--int"))
        return QString::number(store.ReadInteger(section, key, fallback.toInt(), file));
    if (kind == QLatin1String("--bool"))
        return store.ReadBool(section, key, fallback.toInt() != 0, file) ? QStringLiteral("1")
                                                                         : QStringLiteral("0");
    if (kind == QLatin1String("--float"))
        return QString::number(store.ReadFloat(section, key, fallback.toDouble(), file), 'g', 15);
    return store.ReadString(section, key, fallback, file);
}

} // namespace

int main(int argc, char* argv[]) {
    HeadlessApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Values print as UTF-8, so accented text from the file comes out the same way each time.
    out.setEncoding(QStringConverter::Utf8);
    // The arguments without the program name: the command comes first.
    QStringList args = app.arguments().mid(1);
    if (const std::optional<QString> answer = helpOrVersion(args, toolName, helpText)) {
        out << *answer;
        return 0;
    }
    // The value is the last argument, where a read takes its "--int" or "--bool": one that
    // begins with "--" reads as an option, and the user is told so rather than shown the usage.
    if (args.value(0) == QLatin1String("write") && args.size() == 5 &&
        args[4].startsWith(QLatin1String("--"))) {
        // Caught before the generic checks, where a trailing "--" argument would be taken as a
        // type option and refused with a less clear message.
        err << QStringLiteral("tavelorn-ini : une valeur ne peut pas commencer par « -- » "
                              "(elle serait lue comme une option) : %1\n")
                   .arg(args[4]);
        return wrongArguments;
    }
    // With no argument at all, value(0) gives an empty string, which gets its own message below.
    const QString command = args.value(0);
    const bool reading = command == QLatin1String("read");
    if (!reading && command != QLatin1String("write"))
        return usage(err, command.isEmpty()
                              ? QStringLiteral("commande manquante")
                              : QStringLiteral("commande inconnue « %1 »").arg(command));
    QString kind;
    // args is not empty here, since the command was checked; a trailing argument starting with
    // "--" is taken off before counting, so "read f S K 20 --int" leaves five items.
    if (args.last().startsWith(QLatin1String("--")))
        kind = args.takeLast();
    const QStringList kinds{QStringLiteral("--int"), QStringLiteral("--bool"),
                            QStringLiteral("--float")};
    // Only read accepts a type option, and only one of the three listed; write with any "--"
    // option is refused here.
    if (!kind.isEmpty() && !(reading && kinds.contains(kind)))
        return usage(err, QStringLiteral("option inattendue « %1 »").arg(kind));
    // read needs the command, FILE, SECTION and KEY, plus an optional DEFAULT, so four or five
    // items; write needs exactly five.
    if (reading ? args.size() < 4 || args.size() > 5 : args.size() != 5)
        return usage(err, QStringLiteral("nombre d'arguments incorrect pour « %1 »").arg(command));
    // Every operation names its file, so the main INI file is never used here.
    const SettingsStore store(args[1]);
    // Any exception while reading or writing is printed as a message and gives exit code 1.
    try {
        if (reading)
            out << read(store, args, kind) << '\n';
        else
            store.WriteString(args[2], args[3], args[4], args[1]);
    } catch (const std::exception& error) {
        err << messageOf(error) << '\n';
        return 1;
    }
    return 0;
}
