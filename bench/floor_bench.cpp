// The composer against its floor: a perl script (cleaning.pl, beside this file) that applies the
// same cleaning rules to the text alone, on the same result, in the same run. A smear report is
// repeated to 2,000, 20,000 and 200,000 lines and composed with a practice's rules; `ratio` is
// the composer's processor time over the script's, both from reading the result to writing the
// document.
// `peak_MB` is the most memory the program has held so far, to compare with `budget_MB`: four
// times the result's text in UTF-16 and 40 MB (run one size alone for its own figure).
#include "cputime.h"
#include "labreport.h"
#include "practice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tavelorn {

namespace {

// What each regular expression does, as the script needs to know it.
struct RegexKind {
    const char* rule;
    const char* kind;
};

constexpr RegexKind regexKinds[] = {
    {"TITRE", "wrap"},   {"SOUSTITRE", "wrap"}, {"GRAS", "words"},    {"VALEUR", "values"},
    {"LABEL", "text"},   {"PATHO", "words"},    {"POSITIF", "words"}, {"NEGATIF", "words"},
    {"NORMAL", "words"}, {"NOM", "text"},       {"LIEU", "text"},
};

bool writeUtf8(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

QString joined(const QStringList& entries) {
    return entries.isEmpty() ? QString() : entries.join(u'\n') + u'\n';
}

QString pairsOf(const PairList& list) {
    QString text;
    for (const PairRow& row : list.rows)
        text += row.key() + u'\t' + row.value() + u'\n';
    return text;
}

// The practice's rules as the script reads them.
bool writeRules(const Workspace& workspace, const QDir& folder) {
    const auto lines = [&workspace](const char* name) {
        return joined(workspace.lineLists[QLatin1String(name)].lines);
    };
    const auto pairs = [&workspace](const char* name) {
        return pairsOf(workspace.pairLists[QLatin1String(name)]);
    };
    QString regex;
    for (const RegexKind& rule : regexKinds) {
        const QString name = QLatin1String(rule.rule);
        const QString pattern = workspace.patterns[QStringLiteral("Edit_REGEX_") + name].text;
        if (workspace.switches[QStringLiteral("chk_REGEX_") + name].checked && !pattern.isEmpty())
            regex += QLatin1String(rule.kind) + u'\t' + pattern + u'\n';
    }
    QString fields;
    for (int i = 0; i < workspace.fields.count(); ++i)
        fields += workspace.fields.name(i) + u'\t' + workspace.fields.value(i) + u'\n';
    const std::pair<const char*, QString> files[] = {
        {"tags.tsv", pairs("LISTE_SUPPRIME_TEXTE_BALISE_AVEC")},
        {"exact.txt", lines("MEMO_LIGNE_SUPPR")},
        {"starts.txt", lines("MEMO_LIGNE_SUPPR_DEBUT")},
        {"ends.txt", lines("MEMO_LIGNE_SUPPR_FIN")},
        {"contains.txt", lines("MEMO_LIGNE_SUPPR_CONTIENT")},
        {"replacements.tsv", pairs("LISTE_TEXTE_REMPLACE")},
        {"regex.tsv", regex},
        {"paragraphs.txt", lines("MEMO_PARA")},
        {"titles.txt", lines("MEMO_TITRES")},
        {"subtitles.txt", lines("MEMO_SOUSTITRES")},
        {"highlights.txt", lines("MEMO_STABYLO")},
        {"fields.tsv", fields},
    };
    for (const auto& [name, text] : files) {
        if (!writeUtf8(folder.filePath(QLatin1String(name)), text))
            return false;
    }
    return true;
}

// The sample smear report repeated until it has `lines` lines, CR LF between them.
QString repeatedReport(int lines) {
    QFile file(QStringLiteral(TAVELORN_SAMPLES_DIR "/compte-rendu-frottis.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList report = QString::fromUtf8(file.readAll()).split(u'\n');
    if (report.last().isEmpty())
        report.removeLast();
    QStringList body;
    body.reserve(lines);
    while (body.size() < lines)
        body << report.at(body.size() % report.size());
    return body.join(QStringLiteral("\r\n"));
}

void BM_ComposerAgainstPerl(benchmark::State& state) {
    const QString perl = QStandardPaths::findExecutable(QStringLiteral("perl"));
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString input = dir.filePath(QStringLiteral("result.txt"));
    const int lines = static_cast<int>(state.range(0));
    bench::Practice practice;
    practice.composer.setRecording(false); // as tavelorn-compose, unless asked to explain
    if (perl.isEmpty() || !folder.isValid() || !writeRules(practice.workspace, dir) ||
        !writeUtf8(input, repeatedReport(lines))) {
        state.SkipWithError("perl, the sample or a temporary folder is missing");
        return;
    }
    RichDocument& body = practice.workspace.RTF_BODY;
    double composerSeconds = 0;
    double perlSeconds = 0;
    double textBytes = 0;
    for (auto _ : state) {
        const double composerStart = bench::cpuSeconds();
        QFile in(input);
        QFile out(dir.filePath(QStringLiteral("composed.rtf")));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the result or the document cannot be opened");
            return;
        }
        const QString text = QString::fromUtf8(in.readAll());
        textBytes = static_cast<double>(text.size()) * 2;
        body.SetText(text);
        practice.composer.DoCompose();
        out.write(practice.workspace.RTF.Rtf());
        out.close();
        const double composer = bench::cpuSeconds() - composerStart;

        const double scriptStart = bench::cpuSeconds(RUSAGE_CHILDREN);
        const int exitCode =
            QProcess::execute(perl, {QStringLiteral(TAVELORN_BENCH_DIR "/cleaning.pl"), dir.path(),
                                     input, dir.filePath(QStringLiteral("cleaned.txt"))});
        const double script = bench::cpuSeconds(RUSAGE_CHILDREN) - scriptStart;
        if (exitCode != 0) {
            state.SkipWithError("the perl script failed");
            return;
        }
        state.SetIterationTime(composer);
        composerSeconds += composer;
        perlSeconds += script;
        state.PauseTiming();
        body.Clear();
        practice.workspace.RTF.Clear();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
    state.counters["perl_cpu_ms"] = 1000 * perlSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = composerSeconds / perlSeconds;
    state.counters["peak_MB"] = bench::peakMegabytes();
    state.counters["budget_MB"] = 4 * textBytes / (1024 * 1024) + 40;
}

} // namespace

BENCHMARK(BM_ComposerAgainstPerl)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace tavelorn
