// Every program answers --help and --version alone, its manual page names what its help names,
// and a tool given wrong arguments says why; on the real programs.
#include "programrun.h"
#include "qtprinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// One program under test: the name it reports, the built path it runs from and the text its usage
// must start with.
struct Program {
    const char* name;
    const char* path;
    const char* usageStart;
};

// Lets GoogleTest print a parameter by its name in failure messages instead of as raw bytes.
void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

// Test names may hold only letters, digits and underscores, so the dashes of tool names become
// underscores.
std::string testName(const char* program) {
    std::string name = program;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

const Program window{"tavelorn", TAVELORN_PROGRAM_PATH, "Usage : tavelorn [CHAMPS]\n"};
// The wrong-argument cases point into this array by index, so its order matters: compose, ini,
// rtf.
const Program tools[] = {
    {"tavelorn-compose", TAVELORN_COMPOSE_PATH, "Usage : tavelorn-compose [OPTION]... [CONTENU]\n"},
    {"tavelorn-ini", TAVELORN_INI_PATH, "Usage : tavelorn-ini read FICHIER SECTION CLÉ"},
    {"tavelorn-rtf", TAVELORN_RTF_PATH, "Usage : tavelorn-rtf text FICHIER\n"}};

// Only standard output is kept; the exit code and error output are checked by the test that runs
// --help itself.
QString helpOf(const Program& program) {
    return QString::fromUtf8(
        runProgram(QString::fromUtf8(program.path), {"--help"}, QDir::tempPath()).out);
}

/// The text of a manual page's source as it reads, without its comments and font changes.
QString manualPageOf(const Program& program) {
    // The page is looked for in section 1, named after the program. A failed open is reported with
    // EXPECT rather than ASSERT because ASSERT cannot be used in a function returning QString, so
    // the test goes on with empty text and fails on the comparisons.
    QFile file(QStringLiteral(TAVELORN_MAN_DIR "/%1.1").arg(QString::fromUtf8(program.name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Lines starting with .\" are roff comments; dropping them keeps options that only comments
    // mention from counting.
    lines.removeIf([](const QString& line) { return line.startsWith(QStringLiteral(".\\\"")); });
    QString text = lines.join(u'\n');
    // Matches the three roff font-change forms: \f[name], \f( with a two-character name, and \f
    // with one character, such as \fB.
    static const QRegularExpression fontChange(QStringLiteral(R"(\\f(\[[^]]*\]|\(..|.))"));
    // \- is roff's literal hyphen; turning it back into - makes option names read the same as in
    // the help.
    return text.remove(fontChange).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// Gathers capture group 1 of every match into a set, so repeats and order do not matter to the
// comparisons.
QSet<QString> matches(const QString& text, const QRegularExpression& pattern) {
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured(1);
    return found;
}

/// "--fields", "-o": a dash and a letter, not inside a word (as in "presse-papiers").
QSet<QString> optionsIn(const QString& text) {
    // The lookbehind rejects a dash after a letter, digit, underscore or another dash, so
    // "presse-papiers" yields nothing and "--fields" is taken whole, never also as "-fields".
    static const QRegularExpression option(QStringLiteral(R"((?<![\w-])(--?[a-z][a-z-]*))"));
    return matches(text, option);
}

/// The commands of a help's synopsis: "text" of "Usage : tavelorn-rtf text FICHIER".
QSet<QString> commandsIn(const QString& help) {
    // Takes the word after the program name on the usage line and on each continuation line that
    // begins "   ou :". For example, "Usage : tavelorn-rtf text FICHIER" gives "text".
    static const QRegularExpression command(
        QStringLiteral(R"(^(?:Usage :|   ou :) \S+ ([a-z]+)\b)"),
        QRegularExpression::MultilineOption);
    return matches(help, command);
}

/// The exit statuses a text lists after its heading, one a line.
QSet<QString> exitStatusesIn(const QString& text, const QString& heading,
                             const QString& linePattern) {
    // A missing heading gives an empty set, which then fails any comparison with the expected
    // statuses.
    const qsizetype start = text.indexOf(heading);
    if (start < 0)
        return {};
    const QRegularExpression status(linePattern, QRegularExpression::MultilineOption);
    // Searches from the heading to the end of the text, so lines of the same form further on are
    // counted too.
    return matches(text.mid(start), status);
}

class HelpAndVersion : public testing::TestWithParam<Program> {};

TEST_P(HelpAndVersion, HelpPrintsTheUsageAndVersionTheProjectsVersion) {
    const Program& program = GetParam();
    const QString path = QString::fromUtf8(program.path);
    const ProgramRun help = runProgram(path, {"--help"}, QDir::tempPath());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(help.out).startsWith(QString::fromUtf8(program.usageStart)))
        << help.out.toStdString();
    // Help goes to standard output only; anything on standard error fails the run.
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const ProgramRun version = runProgram(path, {"--version"}, QDir::tempPath());
    EXPECT_EQ(version.exitCode, 0);
    // The version line must be exactly the program name, a space, the project version and a
    // newline.
    EXPECT_EQ(version.out, QByteArray(program.name) + ' ' + TAVELORN_VERSION + '\n');
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
}

TEST_P(HelpAndVersion, TheManualPageNamesTheOptionsAndCommandsOfTheHelp) {
    const QString help = helpOf(GetParam());
    const QString page = manualPageOf(GetParam());
    // Without this, a help whose options the pattern misses would compare equal to a page that
    // names none.
    ASSERT_FALSE(optionsIn(help).isEmpty()) << help.toStdString();
    // Set equality: the page may not name an option the help lacks, nor leave one out.
    EXPECT_EQ(optionsIn(page), optionsIn(help));
    for (const QString& command : commandsIn(help)) {
        SCOPED_TRACE(command.toStdString());
        // Commands are lowercase letters only, so they go into the pattern unescaped; \b keeps
        // "text" from matching inside a longer word.
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(command))));
    }
}

// The window program takes part here but not in the tool-only suites below.
INSTANTIATE_TEST_SUITE_P(EveryProgram, HelpAndVersion,
                         testing::Values(window, tools[0], tools[1], tools[2]),
                         [](const testing::TestParamInfo<Program>& program) {
                             return testName(program.param.name);
                         });

class ToolHelp : public testing::TestWithParam<Program> {};

TEST_P(ToolHelp, ShowsExamplesAndTheExitStatusesOfTheManualPage) {
    const QString name = QString::fromUtf8(GetParam().name);
    const QString help = helpOf(GetParam());
    // The examples block must begin with an indented line that calls the tool by name.
    EXPECT_TRUE(help.contains(QStringLiteral("\nExemples :\n  ") + name + u' '))
        << help.toStdString();
    // A status line is two spaces, a single digit and two more spaces.
    const QSet<QString> statuses = exitStatusesIn(help, QStringLiteral("\nCode de sortie :\n"),
                                                  QStringLiteral(R"(^  (\d)  )"));
    EXPECT_EQ(statuses, (QSet<QString>{"0", "1", "2"})) << help.toStdString();
    // In the manual page each status stands alone on a .B line after the CODE DE RETOUR heading,
    // and both lists must agree.
    EXPECT_EQ(exitStatusesIn(manualPageOf(GetParam()), QStringLiteral(".SH \"CODE DE RETOUR\""),
                             QStringLiteral(R"(^\.B (\d)$)")),
              statuses);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ToolHelp, testing::ValuesIn(tools),
                         [](const testing::TestParamInfo<Program>& program) {
                             return testName(program.param.name);
                         });

struct WrongArguments {
    const char* name;
    // Points into tools, so each case names which tool it runs.
    const Program* program;
    QStringList arguments;
    // A fragment of the error message the tool must print for these arguments.
    const char* reason;
};

void PrintTo(const WrongArguments& wrong, std::ostream* out) {
    *out << wrong.name;
}

class WrongArgumentsOfATool : public testing::TestWithParam<WrongArguments> {};

TEST_P(WrongArgumentsOfATool, SayWhyTheSynopsisAndWhereToReadMoreAndExitWithTwo) {
    const WrongArguments& wrong = GetParam();
    const QString name = QString::fromUtf8(wrong.program->name);
    const ProgramRun run =
        runProgram(QString::fromUtf8(wrong.program->path), wrong.arguments, QDir::tempPath());
    EXPECT_EQ(run.exitCode, 2);
    // Nothing may go to standard output; the whole message is on standard error.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // The error output reads in order: the tool name and " : ", the reason, the usage on a line of
    // its own, then the closing pointer to --help.
    EXPECT_TRUE(run.err.startsWith(name + QStringLiteral(" : ")));
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(wrong.reason))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u'\n' + QString::fromUtf8(wrong.program->usageStart)))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("Saisissez « %1 --help » pour plus "
                                                "d'informations.\n")
                                     .arg(name)))
        << run.err.toStdString();
}

// The files named do not exist: a tool that read one before checking its arguments would fail
// with 1.
INSTANTIATE_TEST_SUITE_P(
    EveryTool, WrongArgumentsOfATool,
    testing::Values(
        WrongArguments{"ComposeGivenAnUnknownOption", &tools[0], {"--unknown"}, "unknown"},
        WrongArguments{"ComposeGivenAnUnknownFormat",
                       &tools[0],
                       {"absent.txt", "--to", "doc"},
                       "format inconnu « doc » (rtf, txt, html ou pdf)"},
        WrongArguments{"ComposeGivenTwoBodies",
                       &tools[0],
                       {"a.txt", "b.txt"},
                       "un seul CONTENU à la fois, pas aussi « b.txt »"},
        WrongArguments{"ComparingRulesWithAnOutputFormat",
                       &tools[0],
                       {"--compare-rules", "old", "new", "a.txt", "--to", "txt"},
                       "--compare-rules ne va pas avec --to"},
        WrongArguments{"ComparingRulesWithAnExplanation",
                       &tools[0],
                       {"--compare-rules", "old", "new", "a.txt", "--explain"},
                       "--compare-rules ne va pas avec --explain"},
        WrongArguments{"ComposeGivenAnUnknownExplanationFormat",
                       &tools[0],
                       {"absent.txt", "--explain-format", "xml"},
                       "format d'explication inconnu « xml » (text ou json)"},
        WrongArguments{"ComparingRulesWithoutAResult",
                       &tools[0],
                       {"--compare-rules", "old", "new"},
                       "--compare-rules attend deux DOSSIERS et au moins un RÉSULTAT"},
        WrongArguments{"IniGivenNoCommand", &tools[1], {}, "commande manquante"},
        WrongArguments{"IniGivenAnUnknownCommand",
                       &tools[1],
                       {"delete", "absent.INI", "S", "K"},
                       "commande inconnue « delete »"},
        WrongArguments{"IniReadingWithoutAKey",
                       &tools[1],
                       {"read", "absent.INI", "S"},
                       "nombre d'arguments incorrect pour « read »"},
        WrongArguments{"IniReadingAsAnUnknownKind",
                       &tools[1],
                       {"read", "absent.INI", "S", "K", "--date"},
                       "option inattendue « --date »"},
        WrongArguments{"IniWritingAsANumber",
                       &tools[1],
                       {"write", "absent.INI", "S", "K", "1", "--int"},
                       "option inattendue « --int »"},
        WrongArguments{"RtfGivenNoCommand", &tools[2], {}, "commande manquante"},
        WrongArguments{"RtfGivenAnUnknownCommand",
                       &tools[2],
                       {"print", "absent.rtf"},
                       "commande inconnue « print »"},
        WrongArguments{"RtfGivenOneFileTooMany",
                       &tools[2],
                       {"text", "absent.rtf", "out.txt"},
                       "nombre de fichiers incorrect pour « text »"},
        WrongArguments{"RtfRoundTripWithoutItsOutput",
                       &tools[2],
                       {"roundtrip", "absent.rtf"},
                       "nombre de fichiers incorrect pour « roundtrip »"}),
    [](const testing::TestParamInfo<WrongArguments>& wrong) { return wrong.param.name; });

} // namespace
} // namespace tavelorn
