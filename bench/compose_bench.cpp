// Composing generated lab reports of 200, 2,000 and 20,000 lines with the built-in
// configuration and 200 more replacement rows and 200 more line rules, as a practice that has
// collected rules for years would have.
#include "labreport.h"
#include "practice.h"

#include <benchmark/benchmark.h>

namespace tavelorn {

namespace {

void BM_Compose(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const QString body = bench::practiceReport(lines);
    bench::Practice practice;
    Workspace& workspace = practice.workspace;
    for (auto _ : state) {
        state.PauseTiming();
        workspace.RTF_BODY.SetText(body);
        workspace.RTF_BODY.document().clearUndoRedoStacks();
        workspace.RTF.document().clearUndoRedoStacks();
        state.ResumeTiming();
        practice.composer.DoCompose();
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
