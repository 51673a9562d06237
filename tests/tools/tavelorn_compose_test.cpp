// The composer's command-line contract, on the real program.
#include "programrun.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

class ComposeCommand : public testing::Test {
protected:
    // Runs the composer with the fixture's temporary folder as working folder. Unless the test
    // gives its own --dir, that folder is passed as --dir too, so every run reads and writes
    // configuration only there. Input, when given, is fed on standard input.
    ProgramRun compose(QStringList arguments, const QByteArray& input = {}) {
        if (!arguments.contains("--dir"))
            arguments << "--dir" << folder.folder();
        return runProgram(QStringLiteral(TAVELORN_COMPOSE_PATH), arguments, folder.folder(), input);
    }

    TempFolder folder;
};

TEST_F(ComposeCommand, ComposesABodyFileWithTheFieldsAsTheProgramDoes) {
    folder.write("body.txt", "FROTTIS\rH\xE9maties : 4,52 T/l\r****FINFICHIER****\r");
    const ProgramRun run =
        compose({folder.path("body.txt"), "--fields",
                 "NOM=DUPONT;\"ADRESSE=1; rue Haute\";PRENOM=Jean", "--to", "txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    // The text output carries no UTF-8 byte order mark.
    EXPECT_FALSE(run.out.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(text.contains(" DUPONT Jean\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Demeurant : 1; rue Haute  \r\n"));
    EXPECT_TRUE(text.contains("FROTTIS\r\nHématies : 4,52 T/l"));
    // By default the end-of-file marker line is dropped from the composed text; the configuration
    // test below turns that off.
    EXPECT_FALSE(text.contains("FINFICHIER"));
}

TEST_F(ComposeCommand, ReadsStandardInputAndComposesWithoutFields) {
    // Standard input is read when no body file is named. Its leading byte order mark is not
    // copied, and with no fields given the <NOM> marker becomes nothing, leaving "Résultat "
    // before the line end.
    const ProgramRun run = compose({"--to", "txt"}, "\xEF\xBB\xBFR\xC3\xA9sultat <NOM>\nfin");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    // The header is still composed without fields, with the doctor's name left empty.
    EXPECT_TRUE(text.contains("Imprimé par le Dr  "));
    EXPECT_TRUE(text.endsWith("Résultat \r\nfin\r\n")) << text.toStdString();
}

TEST_F(ComposeCommand, WritesEveryFormat) {
    folder.write("body.txt", "Conclusion : normal");
    // Each format is paired with the bytes its file must start with.
    const std::pair<const char*, QByteArray> formats[] = {
        {"rtf", "{\\rtf1"}, {"html", "<!DOCTYPE"}, {"pdf", "%PDF"}};
    for (const auto& [format, start] : formats) {
        SCOPED_TRACE(format);
        const QString output = folder.path(QStringLiteral("out.") + format);
        const ProgramRun run = compose({folder.path("body.txt"), "--to", format, "-o", output});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(folder.read(QStringLiteral("out.") + format).startsWith(start));
    }
    // Without --to and -o, the result is RTF on standard output.
    const ProgramRun toStandardOutput = compose({folder.path("body.txt")});
    EXPECT_TRUE(toStandardOutput.out.startsWith("{\\rtf1")) << "rtf by default";
}

TEST_F(ComposeCommand, ADashAsOutputMeansStandardOutput) {
    // A dash as body reads standard input, and a dash after -o writes standard output; no file
    // named "-" is read or created.
    const ProgramRun run = compose({"-", "--to", "txt", "-o", "-"}, "Conclusion : normal");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("Conclusion : normal\r\n")) << run.out.toStdString();
    EXPECT_FALSE(folder.exists("-")) << "no file named after the dash";
}

TEST_F(ComposeCommand, LeavesTheHeaderOutForTheBodyOnly) {
    folder.write("body.txt", "Patient <NOM>");
    const ProgramRun run =
        compose({folder.path("body.txt"), "--body-only", "--fields", "NOM=DUPONT", "--to", "txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Patient DUPONT\r\n");
}

TEST_F(ComposeCommand, SeesTheProgramsConfiguration) {
    // A tavelorn.INI in the --dir folder is read: with chk_BODY=0 the end marker survives, and no
    // INI named after the composer itself is created.
    folder.write("tavelorn.INI", "[CASES_A_COCHER]\r\nchk_BODY=0\r\n");
    folder.write("body.txt", "****FINFICHIER****");
    const ProgramRun run = compose({folder.path("body.txt"), "--to", "txt"});
    EXPECT_TRUE(run.out.contains("****FINFICHIER****"));
    EXPECT_FALSE(folder.exists("tavelorn-compose.INI"));
}

TEST_F(ComposeCommand, AnErrorWritesNothing) {
    folder.write("out.rtf", "previous document");
    // A missing body makes the run fail with exit code 1 before the output file is touched, so the
    // earlier document stays.
    const ProgramRun missing = compose({folder.path("missing.txt"), "-o", folder.path("out.rtf")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("Impossible de lire le contenu")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains(" : fichier introuvable")) << missing.err.toStdString();
    EXPECT_EQ(folder.read("out.rtf"), "previous document");

    // An unbalanced parenthesis in a configured pattern is reported with its offset. The run
    // fails, and neither the output nor tavelorn.INI is created.
    folder.write("EXPRESSIONS_REGULIERES.INI", "[REGLES]\r\nEdit_REGEX_LABEL=(\r\n");
    folder.write("body.txt", "x");
    const ProgramRun invalid = compose({folder.path("body.txt"), "-o", folder.path("new.rtf")});
    EXPECT_EQ(invalid.exitCode, 1);
    EXPECT_TRUE(invalid.err.startsWith("Erreur dans l'expression régulière à l'offset 1 : "))
        << invalid.err.toStdString();
    EXPECT_FALSE(folder.exists("new.rtf"));
    EXPECT_FALSE(folder.exists("tavelorn.INI")) << "the configuration is never written";
}

TEST_F(ComposeCommand, DropsControlCharactersFromTheResult) {
    using namespace Qt::StringLiterals;
    // The _ba literal keeps the embedded NUL, so the program receives both a NUL and an escape
    // byte. It must drop both, turning "Fer\0 s" into "Fer s" and losing the trailing escape.
    const ProgramRun run = compose({"--body-only", "--to", "txt"}, "Fer\0 s\xC3\xA9rique\x1B"_ba);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Fer s\xC3\xA9rique\r\n");
}

// A result whose second line the built-in rule deletes and whose third a practice's rule does.
class ExplainCommand : public ComposeCommand {
protected:
    void SetUp() override {
        folder.write("MEMO_LIGNE_SUPPR_CONTIENT.TXT", "normal\r\n");
        folder.write("body.txt", "Hémoglobine : 14\r\n****FINFICHIER****\r\nFrottis anormal\r\n");
    }
};

TEST_F(ExplainCommand, SaysOnStandardErrorWhatEachRuleChangedAtWhichLine) {
    // --explain writes the changes to standard error and leaves the composed output exactly as it
    // would be without it.
    const ProgramRun run = compose({folder.path("body.txt"), "--explain", "--to", "txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("anormal")) << "the document is composed as ever";
    // Each change line gives the 1-based body line, the kind of change, the list and its entry,
    // then the line's text.
    EXPECT_TRUE(run.err.contains("ligne 2 : ligne supprimée (égale) : MEMO_LIGNE_SUPPR "
                                 "« ****FINFICHIER**** » : « ****FINFICHIER**** »\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("ligne 3 : ligne supprimée (contient) : "
                                 "MEMO_LIGNE_SUPPR_CONTIENT « normal » : « Frottis anormal »\n"));
    // After the per-line changes comes a count for each rule.
    EXPECT_TRUE(run.err.contains("\nMEMO_LIGNE_SUPPR_CONTIENT « normal » : 1 ligne\n"));
}

TEST_F(ExplainCommand, GivesOneJsonObjectPerChange) {
    // With --explain-format json, each non-empty line of standard error is one JSON object. Only
    // the line-deleted kinds are gathered here, as "line text".
    const ProgramRun run =
        compose({folder.path("body.txt"), "--explain-format", "json", "-o", folder.path("d.rtf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    QStringList deleted;
    for (const QString& line : lines) {
        const QJsonObject change = QJsonDocument::fromJson(line.toUtf8()).object();
        ASSERT_FALSE(change.isEmpty()) << line.toStdString();
        if (change["kind"].toString().startsWith("line-deleted"))
            deleted << QString::number(change["line"].toInt()) + ' ' + change["text"].toString();
    }
    EXPECT_EQ(deleted, (QStringList{"2 ****FINFICHIER****", "3 Frottis anormal"}));
}

TEST_F(ExplainCommand, WritesAFileOnlyWhenAskedAndForItsOwnerAlone) {
    // Without an explain option, standard error stays empty on success.
    const ProgramRun quiet = compose({folder.path("body.txt"), "-o", folder.path("d.rtf")});
    EXPECT_TRUE(quiet.err.isEmpty()) << "nothing said unasked";
    // --explain-to sends the report to a file instead, leaving standard error empty.
    const ProgramRun run = compose({folder.path("body.txt"), "--explain-to",
                                    folder.path("changes.txt"), "-o", folder.path("d.rtf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(folder.read("changes.txt")).contains("« Frottis anormal »"));
#ifdef Q_OS_UNIX
    // On Unix the report file grants no read permission to group or others.
    EXPECT_EQ(QFileInfo(folder.path("changes.txt")).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
#endif
}

TEST_F(ComposeCommand, AnOutputFileThatCannotBeWrittenIsAnErrorNamingIt) {
    // Two outputs that cannot be opened: one inside a folder that does not exist, and one whose
    // path is taken by a folder.
    QDir(folder.folder()).mkdir("taken.rtf");
    folder.write("body.txt", "Conclusion : normal");
    const char* targets[] = {"missing/out.rtf", "taken.rtf"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        const ProgramRun run = compose({folder.path("body.txt"), "-o", folder.path(target)});
        EXPECT_EQ(run.exitCode, 1);
        // The error message names the failing path, and nothing goes to standard output.
        EXPECT_TRUE(run.err.contains(folder.path(target))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The program neither creates the missing parent folder nor replaces the folder in the way.
    EXPECT_FALSE(folder.exists("missing"));
    EXPECT_TRUE(QFileInfo(folder.path("taken.rtf")).isDir());
}

// One trial of --compare-rules: the rule file put in the new folder, the results named, and the
// exit code and final summary line expected.
struct RuleTrial {
    const char* name;
    const char* newRule; ///< the new folder's MEMO_LIGNE_SUPPR_CONTIENT, or none
    QStringList results;
    int exitCode;
    const char* summary;
};

// Prints a trial by its name in gtest messages.
void PrintTo(const RuleTrial& trial, std::ostream* out) {
    *out << trial.name;
}

class CompareRulesCommand : public ComposeCommand, public testing::WithParamInterface<RuleTrial> {};

TEST_P(CompareRulesCommand, ExitsAsDiffDoesAndCountsTheChangedResults) {
    const RuleTrial& trial = GetParam();
    QDir(folder.folder()).mkdir("old");
    QDir(folder.folder()).mkdir("new");
    // The old folder stays empty; only the new one gets a rule, and only when the trial has one.
    if (trial.newRule)
        folder.write("new/MEMO_LIGNE_SUPPR_CONTIENT.TXT", trial.newRule);
    // a.txt contains "anormal" and so is touched by a rule listing "normal"; b.txt is not.
    folder.write("a.txt", "Frottis anormal\r\nfin");
    folder.write("b.txt", "H\xE9maties : 4,52 T/l\r\nfin");
    // runProgram is called directly, so no --dir is added, and the folder names are resolved
    // against the working folder.
    const ProgramRun run =
        runProgram(QStringLiteral(TAVELORN_COMPOSE_PATH),
                   QStringList{"--compare-rules", "old", "new"} + trial.results, folder.folder());
    // The exit code follows diff: 0 when no result changes, 1 when some do, 2 when a result could
    // not be read, as the three trials below set out.
    EXPECT_EQ(run.exitCode, trial.exitCode) << run.err.toStdString();
    // The summary counts only the results that were read, so with absent.txt listed it still says
    // "sur 2".
    EXPECT_TRUE(run.out.endsWith(QByteArray(trial.summary) + '\n')) << run.out.toStdString();
    // A unified diff header appears for a.txt only in trials that give the new folder a rule.
    EXPECT_EQ(run.out.contains("a.txt : texte diff\xC3\xA9rent\n--- old\n+++ new\n"),
              trial.newRule != nullptr)
        << "the rule touches a.txt only: " << run.out.toStdString();
    EXPECT_EQ(run.err.contains(QStringLiteral("Impossible de lire le contenu « absent.txt »")),
              trial.results.contains("absent.txt"))
        << run.err.toStdString();
}

// Three trials: identical folders, a rule changing one result of two, and the same rule with an
// unreadable result listed first.
INSTANTIATE_TEST_SUITE_P(Trials, CompareRulesCommand,
                         testing::Values(RuleTrial{"IdenticalFolders",
                                                   nullptr,
                                                   {"a.txt", "b.txt"},
                                                   0,
                                                   "0 r\xC3\xA9sultat sur 2 change"},
                                         RuleTrial{"ARuleThatTouchesOneResult",
                                                   "anormal\r\n",
                                                   {"a.txt", "b.txt"},
                                                   1,
                                                   "1 r\xC3\xA9sultat sur 2 change"},
                                         RuleTrial{"AnUnreadableResultBesideTheOthers",
                                                   "anormal\r\n",
                                                   {"absent.txt", "a.txt", "b.txt"},
                                                   2,
                                                   "1 r\xC3\xA9sultat sur 2 change"}),
                         [](const testing::TestParamInfo<RuleTrial>& trial) {
                             // Names each instantiated test after its trial.
                             return trial.param.name;
                         });

// Usage errors exit with 2: an unknown format, two bodies, an unknown option and an unknown
// explain format.
TEST_F(ComposeCommand, UsageErrorsExitWithTwo) {
    EXPECT_EQ(compose({"--to", "doc"}).exitCode, 2);
    EXPECT_EQ(compose({"a.txt", "b.txt"}).exitCode, 2);
    EXPECT_EQ(compose({"--unknown"}).exitCode, 2);
    EXPECT_EQ(compose({"--explain-format", "xml"}).exitCode, 2);
}

} // namespace
} // namespace tavelorn
