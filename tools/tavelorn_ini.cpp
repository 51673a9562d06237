// tavelorn-ini: reads and writes INI values exactly as the program does, to see what it sees
// in a practice's files.
//   tavelorn-ini read FILE SECTION KEY [DEFAULT] [--int|--bool|--float]
//   tavelorn-ini write FILE SECTION KEY VALUE
#include "app/headlessapplication.h"
#include "app/helpandversion.h"
#include "config/settingsstore.h"
#include "pipeline/usererror.h"

#include <QTextStream>

using namespace tavelorn;

namespace {

constexpr int usageError = 2;

const QString usageText =
    QStringLiteral("usage: tavelorn-ini read FILE SECTION KEY [DEFAULT] [--int|--bool|--float]\n"
                   "       tavelorn-ini write FILE SECTION KEY VALUE\n"
                   "       tavelorn-ini --help | --version\n");

int usage(QTextStream& err) {
    err << usageText;
    return usageError;
}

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
    out.setEncoding(QStringConverter::Utf8);
    QStringList args = app.arguments().mid(1);
    if (const std::optional<QString> answer =
            helpOrVersion(args, QStringLiteral("tavelorn-ini"), usageText)) {
        out << *answer;
        return 0;
    }
    // The value is the last argument, where a read takes its "--int" or "--bool": one that
    // begins with "--" reads as an option, and the user is told so rather than shown the usage.
    if (args.value(0) == QLatin1String("write") && args.size() == 5 &&
        args[4].startsWith(QLatin1String("--"))) {
        err << QStringLiteral("tavelorn-ini : une valeur ne peut pas commencer par « -- » "
                              "(elle serait lue comme une option) : %1\n")
                   .arg(args[4]);
        return usageError;
    }
    QString kind;
    if (!args.isEmpty() && args.last().startsWith(QLatin1String("--")))
        kind = args.takeLast();
    const bool reading = args.value(0) == QLatin1String("read") && args.size() >= 4 &&
                         args.size() <= 5 &&
                         (kind.isEmpty() || kind == QLatin1String("--int") ||
                          kind == QLatin1String("--bool") || kind == QLatin1String("--float"));
    const bool writing =
        args.value(0) == QLatin1String("write") && args.size() == 5 && kind.isEmpty();
    if (!reading && !writing)
        return usage(err);
    // Every operation names its file, so the main INI file is never used here.
    const SettingsStore store(args[1]);
    try {
        if (reading)
            out << read(store, args, kind) << '\n';
        else
            store.WriteString(args[2], args[3], args[4], args[1]);
    } catch (const UserError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}
