// Two configuration folders tried on the same past results.
#include "app/rulecomparison.h"
#include "fakes/fakeclock.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

/// A clock a second later at every reading: two compositions that read it separately would
/// carry different times in their headers.
class TickingClock : public FakeClock {
public:
    // Each reading returns the base time plus one more second than the reading before: time,
    // time+1s, time+2s, and so on.
    QDateTime now() const override { return time.addSecs(readings_++); }

private:
    // The counter is mutable because now() is const.
    mutable int readings_ = 0;
};

using Files = std::vector<std::pair<const char*, QByteArray>>;

/// Three past results: one with a line "anormal", one without, one with a line "normal".
const Files results{{"frottis.txt", "FROTTIS\r\nFrottis anormal\r\nfin"},
                    {"nfs.txt", "NFS\r\nH\xC3\xA9maties : 4,52 T/l\r\nfin"},
                    {"conclusion.txt", "Conclusion\r\nExamen normal\r\nfin"}};

// What one compare call returned, and what it wrote to its output and error streams.
struct Comparison {
    RuleComparison::Status status;
    QString out;
    QString err;
};

class CompareRules : public testing::Test {
protected:
    // Creates empty old and new configuration folders beside a results folder that holds the three
    // past results. An ASSERT failure here stops the test before it runs.
    void SetUp() override {
        for (const char* folder : {"old", "new", "results"})
            ASSERT_TRUE(QDir(root.folder()).mkdir(QString::fromLatin1(folder)));
        for (const auto& [name, bytes] : results)
            root.write(QStringLiteral("results/") + name, bytes);
    }

    // Writes each file under the named subfolder of the temporary root.
    void put(const char* folder, const Files& files) const {
        for (const auto& [name, bytes] : files)
            root.write(QString::fromLatin1(folder) + u'/' + name, bytes);
    }

    // Gives absolute paths in the order given; by default all three results.
    QStringList resultFiles(const QStringList& names = {"frottis.txt", "nfs.txt",
                                                        "conclusion.txt"}) const {
        QStringList paths;
        for (const QString& name : names)
            paths << root.path(QStringLiteral("results/") + name);
        return paths;
    }

    // Compares old against new with the options std::nullopt, "NOM=DUPONT" and bodyOnly. Both
    // streams are captured into strings so that tests can match them exactly.
    Comparison compare(const QStringList& files, bool bodyOnly = false) const {
        const RuleComparison comparison(root.path("old"), root.path("new"),
                                        {std::nullopt, QStringLiteral("NOM=DUPONT"), bodyOnly});
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const RuleComparison::Status status =
            comparison.compare(files, clock, outStream, errStream);
        return {status, out, err};
    }

    /// The results a report names as changed, with what changed.
    QStringList reported(const QString& out) const {
        static const QRegularExpression line(
            QStringLiteral("^(.*) : (texte différent|mise en forme différente)$"),
            QRegularExpression::MultilineOption);
        QStringList names;
        for (const QRegularExpressionMatch& match : line.globalMatch(out))
            names << QDir(root.path("results")).relativeFilePath(match.captured(1)) + u' ' +
                         match.captured(2);
        return names;
    }

    // The root holds old, new and results. The ticking clock makes any second clock reading differ
    // from the first.
    TempFolder root;
    TickingClock clock;
};

// One change to the new folder, with the report lines, the final summary line and the status
// expected from it.
struct FolderChange {
    const char* name;
    Files newFolder;
    QStringList reported;
    const char* summary;
    RuleComparison::Status status;
};

// Makes gtest print a case by its name instead of dumping its bytes.
void PrintTo(const FolderChange& change, std::ostream* out) {
    *out << change.name;
}

class CompareRulesAfterAChange : public CompareRules,
                                 public testing::WithParamInterface<FolderChange> {};

// Each case writes its files into the new folder and compares all three results. It expects
// exactly the listed report lines, the summary as the last line, the given status and an empty
// error stream.
TEST_P(CompareRulesAfterAChange, ReportsExactlyTheResultsTheChangeTouches) {
    const FolderChange& change = GetParam();
    put("new", change.newFolder);
    const Comparison run = compare(resultFiles());
    EXPECT_EQ(reported(run.out), change.reported) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(QString::fromUtf8(change.summary) + u'\n'))
        << run.out.toStdString();
    EXPECT_EQ(run.status, change.status);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// "normal" in the delete-if-containing list touches frottis ("Frottis anormal") and conclusion
// ("Examen normal"), not nfs. "T/l" only occurs in nfs. A body font size touches formatting in all
// three. The summary says "résultat … change" for 0 and 1 and "résultats … changent" for 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Folders, CompareRulesAfterAChange,
    testing::Values(
        FolderChange{"IdenticalFolders", {}, {}, "0 résultat sur 3 change", RuleComparison::Same},
        FolderChange{"ALineDeletionThatAlsoMatchesAnormal",
                     {{"MEMO_LIGNE_SUPPR_CONTIENT.TXT", "normal\r\n"}},
                     {"frottis.txt texte différent", "conclusion.txt texte différent"},
                     "2 résultats sur 3 changent",
                     RuleComparison::Different},
        FolderChange{"AReplacementInOneResult",
                     {{"LISTE_TEXTE_REMPLACE.TXT", "T/l=T/L\r\n****FIN****= ^\r\n"}},
                     {"nfs.txt texte différent"},
                     "1 résultat sur 3 change",
                     RuleComparison::Different},
        FolderChange{"AnotherBodyFontSize",
                     {{"tavelorn.INI", "[RTF]\r\nBODY_FONTSIZE=12\r\n"}},
                     {"frottis.txt mise en forme différente", "nfs.txt mise en forme différente",
                      "conclusion.txt mise en forme différente"},
                     "3 résultats sur 3 changent",
                     RuleComparison::Different}),
    [](const testing::TestParamInfo<FolderChange>& change) { return change.param.name; });

TEST_F(CompareRules, ShowsTheTextsDifferencesAsAUnifiedDiffNamingTheFolders) {
    put("new", {{"MEMO_LIGNE_SUPPR_CONTIENT.TXT", "normal\r\n"}});
    // With bodyOnly set, the report line is followed by a unified diff whose headers are the old
    // and new folders. The old body has 4 lines and the new one 3, since "Frottis anormal" is
    // deleted.
    const Comparison run = compare(resultFiles({"frottis.txt"}), true);
    // The composed body ends with an empty paragraph: a line of the document like the others.
    EXPECT_EQ(run.out,
              QStringLiteral("%1 : texte différent\n"
                             "--- %2\n+++ %3\n"
                             "@@ -1,4 +1,3 @@\n FROTTIS\n-Frottis anormal\n fin\n \n"
                             "1 résultat sur 1 change\n")
                  .arg(root.path("results/frottis.txt"), root.path("old"), root.path("new")));
}

// Every reading of the ticking clock differs, so Same holds only if both compositions of the
// result carry one date and time.
TEST_F(CompareRules, BothCompositionsOfAResultHaveTheSameDateAndTime) {
    const Comparison run = compare(resultFiles({"nfs.txt"}));
    EXPECT_EQ(run.out, QStringLiteral("0 résultat sur 1 change\n"));
    EXPECT_EQ(run.status, RuleComparison::Same);
}

TEST_F(CompareRules, AnUnreadableResultIsNamedAndTheOthersAreStillCompared) {
    put("new", {{"MEMO_LIGNE_SUPPR_CONTIENT.TXT", "normal\r\n"}});
    // One result is absent and one is a directory. Each must be named in the error stream without
    // stopping frottis from being compared.
    const Comparison run = compare(
        {root.path("results/absent.txt"), root.path("results/frottis.txt"), root.path("results")});
    EXPECT_EQ(run.status, RuleComparison::Trouble);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Impossible de lire le contenu « %1 »")
                                     .arg(root.path("results/absent.txt"))))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("Impossible de lire le contenu « %1 »").arg(root.path("results"))))
        << run.err.toStdString();
    EXPECT_EQ(reported(run.out), QStringList{"frottis.txt texte différent"});
    // The total counts only the one result that could be read, giving 1 sur 1.
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("1 résultat sur 1 change\n")));
}

TEST_F(CompareRules, AResultThatCannotBeComposedNamesItsFolder) {
    // The lone "(" makes the new folder's label pattern invalid. The error must name both the
    // result and the folder whose configuration failed.
    put("new", {{"EXPRESSIONS_REGULIERES.INI", "[REGLES]\r\nEdit_REGEX_LABEL=(\r\n"}});
    const Comparison run = compare(resultFiles({"nfs.txt"}));
    EXPECT_EQ(run.status, RuleComparison::Trouble);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("« %1 » avec la configuration « %2 » : "
                                                  "Erreur dans l'expression régulière")
                                       .arg(root.path("results/nfs.txt"), root.path("new"))))
        << run.err.toStdString();
}

// The new folder is first absent, then a plain file. Each time the only output is one error line,
// and the status is Trouble.
TEST_F(CompareRules, AFolderThatCannotBeReadIsNamedAndNothingIsCompared) {
    root.write("not-a-folder", "x");
    const std::pair<const char*, const char*> folders[] = {
        {"absent", "il n'existe pas"}, {"not-a-folder", "ce n'est pas un dossier"}};
    for (const auto& [folder, why] : folders) {
        SCOPED_TRACE(folder);
        // The old folder exists but is empty, so only the new folder can be the one named.
        const RuleComparison comparison(root.path("old"), root.path(folder), {});
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        EXPECT_EQ(comparison.compare(resultFiles(), clock, outStream, errStream),
                  RuleComparison::Trouble);
        EXPECT_EQ(err, QStringLiteral("Impossible de lire le dossier de configuration « %1 » : "
                                      "%2\n")
                           .arg(root.path(folder), QString::fromUtf8(why)));
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    }
}

TEST_F(CompareRules, NeverWritesTheConfigurationFolders) {
    put("old", {{"tavelorn.INI", "[CASES_A_COCHER]\r\nchk_BODY=1\r\n"}});
    put("new", {{"MEMO_LIGNE_SUPPR_CONTIENT.TXT", "normal\r\n"}});
    // Lists every entry under the root, hidden ones included, with its bytes in base64, sorted so
    // that the order of directory iteration does not matter.
    const auto contents = [this] {
        QStringList files;
        for (QDirIterator it(root.folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString name = QDir(root.folder()).relativeFilePath(it.next());
            files << name + u'=' + QString::fromLatin1(root.read(name).toBase64());
        }
        files.sort();
        return files;
    };
    const QStringList before = contents();
    compare(resultFiles());
    // The configuration folders and the results must be byte for byte as before the comparison.
    EXPECT_EQ(contents(), before);
}

} // namespace
} // namespace tavelorn
