// Composing generated lab reports of 200, 2,000 and 20,000 lines with the built-in
// configuration and 200 more replacement rows and 200 more line rules, as a practice that has
// collected rules for years would have; with the record of every change the rules make, as the
// program keeps it, and without (as tavelorn-compose composes unless asked to explain). Then
// the marking of those changes on the result received, as the page "Écarts" shows them.
#include "app/changemarks.h"
#include "labreport.h"
#include "practice.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace tavelorn {

namespace {

void BM_Compose(benchmark::State& state, bool recording) {
    const int lines = static_cast<int>(state.range(0));
    const QString body = bench::practiceReport(lines);
    bench::Practice practice;
    practice.composer.setRecording(recording);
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
    state.counters["changes"] = static_cast<double>(workspace.changes.changes().size());
}

void BM_MarkChanges(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    bench::Practice practice;
    Workspace& workspace = practice.workspace;
    workspace.RTF_BODY.SetText(bench::practiceReport(lines));
    practice.composer.DoCompose();
    RichDocument view;
    view.document().setUndoRedoEnabled(false);
    std::size_t placed = 0;
    for (auto _ : state) {
        const std::vector<ChangePlace> places =
            markChanges(workspace.received, workspace.changes.changes(), view);
        placed = static_cast<std::size_t>(std::count_if(
            places.begin(), places.end(), [](const ChangePlace& place) { return place.placed(); }));
    }
    if (placed == 0)
        state.SkipWithError("no change was placed on the result received");
    state.SetComplexityN(lines);
    state.counters["changes"] = static_cast<double>(workspace.changes.changes().size());
    state.counters["placed"] = static_cast<double>(placed);
}

void reportSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(200)->Arg(2000)->Arg(20000);
    benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK_CAPTURE(BM_Compose, recorded, true)->Apply(reportSizes);
BENCHMARK_CAPTURE(BM_Compose, unrecorded, false)->Apply(reportSizes);
BENCHMARK(BM_MarkChanges)->Apply(reportSizes);

} // namespace tavelorn
