// ReplaceAll over a plain lab report of 1,000 to 100,000 lines where the searched word occurs
// once per line, replaced by a longer one.
#include "labreport.h"
#include "linecounts.h"
#include "pipeline/documentutils.h"
#include "pipeline/richdocument.h"

#include <benchmark/benchmark.h>

namespace tavelorn {

namespace {

const QString searched = QStringLiteral("tube");
const QString replacement = QStringLiteral("éprouvette");

// The report's lines with the tube named once in each, at the start or at the end, in either
// letter case.
QString reportWithTubes(int lines) {
    bench::Random random(2);
    QStringList text = bench::labReportLines(lines);
    for (QString& line : text) {
        const QString number = QString::number(1 + random.below(999));
        if (random.below(2) == 0)
            line = QStringLiteral("Tube %1 : ").arg(number) + line;
        else
            line += QStringLiteral(" (tube n° %1)").arg(number);
    }
    return text.join(u'\n') + u'\n';
}

void BM_ReplaceAll(benchmark::State& state) {
    const int lines = int(state.range(0));
    const QString text = reportWithTubes(lines);
    if (text.count(searched, Qt::CaseInsensitive) != lines) {
        state.SkipWithError("the searched word is not on every line exactly once");
        return;
    }
    RichDocument document;
    for (auto _ : state) {
        // Every replacement needs the original document again. The undo history of the
        // earlier rounds goes too, so that each round starts from the same state.
        state.PauseTiming();
        document.SetText(text);
        document.document().clearUndoRedoStacks();
        state.ResumeTiming();
        ReplaceAll(document, searched, replacement);
    }
    if (document.Text().count(replacement) != lines)
        state.SkipWithError("not every occurrence was replaced");
    state.counters["replacements"] =
        benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate);
    state.SetComplexityN(lines);
}
BENCHMARK(BM_ReplaceAll)->Apply(bench::overLineCounts);

} // namespace

} // namespace tavelorn
