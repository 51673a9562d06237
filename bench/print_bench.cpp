// Printing composed lab reports of 2,000 and 20,000 lines through the page loop that prints
// on paper, to a PDF document; the times should grow with the document, not faster.
#include "labreport.h"
#include "output/pdfdocument.h"
#include "practice.h"

#include <benchmark/benchmark.h>

namespace tavelorn {

namespace {

void BM_PrintToPdf(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    bench::Practice practice;
    practice.workspace.RTF_BODY.SetText(bench::practiceReport(lines));
    practice.composer.DoCompose();
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = pdfOf(practice.workspace.RTF, 20).size();
    state.SetComplexityN(lines);
    state.counters["lines"] = lines;
    state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024;
}

} // namespace

BENCHMARK(BM_PrintToPdf)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace tavelorn
