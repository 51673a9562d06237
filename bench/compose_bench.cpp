// Composing generated lab reports of 200, 2,000 and 20,000 lines with the built-in
// configuration and 200 more replacement rows and 200 more line rules, as a practice that has
// collected rules for years would have.
#include "app/composer.h"
#include "app/headlessports.h"
#include "app/workspace.h"
#include "labreport.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <benchmark/benchmark.h>

namespace tavelorn {

namespace {

class FixedClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); }
    QString shortDate(const QDate& date) const override {
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    }
    QString longTime(const QTime& time) const override {
        return time.toString(QStringLiteral("HH:mm:ss"));
    }
    int compare(const QString& a, const QString& b) const override { return a.compare(b); }
};

void addPracticeRules(Workspace& workspace) {
    PairList& replacements = workspace.pairLists[QStringLiteral("LISTE_TEXTE_REMPLACE")];
    for (int i = 0; i < 200; ++i)
        replacements.rows.emplace_back(QStringLiteral("abréviation%1").arg(i),
                                       QStringLiteral("mot complet %1").arg(i));
    replacements.rows.emplace_back(QStringLiteral("mmol/L"), QStringLiteral("mmol/l"));
    const char* lists[] = {"MEMO_LIGNE_SUPPR", "MEMO_LIGNE_SUPPR_DEBUT", "MEMO_LIGNE_SUPPR_FIN",
                           "MEMO_LIGNE_SUPPR_CONTIENT"};
    for (int i = 0; i < 200; ++i)
        workspace.lineLists[QLatin1String(lists[i % 4])].lines
            << QStringLiteral("ligne à supprimer %1").arg(i);
    workspace.lineLists[QStringLiteral("MEMO_TITRES")].lines << QStringLiteral("BIOCHIMIE")
                                                             << QStringLiteral("HÉMATOLOGIE");
}

QString report(int lines) {
    QStringList body = bench::labReportLines(lines);
    for (int i = 0; i < lines; i += 50)
        body[i] = i % 100 ? QStringLiteral("HÉMATOLOGIE") : QStringLiteral("BIOCHIMIE");
    body.last() = QStringLiteral("****FINFICHIER****");
    return body.join(QStringLiteral("\r\n"));
}

void BM_Compose(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const QString body = report(lines);
    Workspace workspace;
    addPracticeRules(workspace);
    NoClipboard clipboard;
    HeadlessView view;
    ConsoleDialogs dialogs;
    const FixedClock clock;
    Composer composer(workspace, clipboard, view, dialogs, clock);
    workspace.fields.assign(
        FieldList::splitArgument(QStringLiteral("NOM=DUPONT;PRENOM=Jeanne;DDN=01/02/1960")));
    for (auto _ : state) {
        state.PauseTiming();
        workspace.RTF_BODY.SetText(body);
        workspace.RTF_BODY.document().clearUndoRedoStacks();
        workspace.RTF.document().clearUndoRedoStacks();
        state.ResumeTiming();
        composer.DoCompose();
    }
    state.SetComplexityN(lines);
    state.counters["lines"] = lines;
}

} // namespace

BENCHMARK(BM_Compose)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace tavelorn
