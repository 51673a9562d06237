// Composing generated lab reports of 200, 2,000 and 20,000 lines with the built-in
// configuration and 200 more replacement rows and 200 more line rules, as a practice that has
// collected rules for years would have.
#include "app/composer.h"
#include "app/headlessports.h"
#include "app/workspace.h"
#include "fixedclock.h"
#include "labreport.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"

#include <benchmark/benchmark.h>

namespace tavelorn {

namespace {

void BM_Compose(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const QString body = bench::practiceReport(lines);
    Workspace workspace;
    bench::addPracticeRules(workspace);
    NoClipboard clipboard;
    HeadlessView view;
    ConsoleDialogs dialogs;
    const bench::FixedClock clock;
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
