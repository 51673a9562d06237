// Searching a plain lab report of 1,000 to 100,000 lines with RichDocument::FindText.
#include "labreport.h"
#include "linecounts.h"
#include "pipeline/richdocument.h"

#include <QTextBlock>
#include <benchmark/benchmark.h>

namespace tavelorn {

namespace {

// Only the last line holds these, so every search reads the whole document.
const QString lastLineWord = QStringLiteral("hyperkaliémie");
// Elsewhere "contrôle" only appears inside "contrôles" and "autocontrôle": a whole-word search
// finds and rejects it on about one line in three.
const QString wholeWord = QStringLiteral("contrôle");

void loadReport(RichDocument& document, int lines) {
    QStringList text = bench::labReportLines(lines);
    text.back() += QStringLiteral(" Conclusion : hyperkaliémie modérée, contrôle à refaire.");
    document.Lines().Assign(text);
}

void setFigures(benchmark::State& state, const RichDocument& document, int found) {
    if (found < 0 || document.document().findBlock(found).blockNumber() != state.range(0) - 1)
        state.SkipWithError("the word was not found on the last line");
    state.counters["chars"] = benchmark::Counter(double(document.document().characterCount()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
    state.SetComplexityN(state.range(0));
}

// The search as it runs again and again (Find next, Replace all): the plain text was made by
// an earlier search and is still valid.
void BM_FindText(benchmark::State& state, const QString& word, FindOptions options) {
    RichDocument document;
    loadReport(document, int(state.range(0)));
    const int bound = int(document.Text().size());
    int found = document.FindText(word, 0, bound, options);
    for (auto _ : state) {
        found = document.FindText(word, 0, bound, options);
        benchmark::DoNotOptimize(found);
    }
    setFigures(state, document, found);
}

// The first search after the user has typed: the document's plain text is made again before
// the search. The typing itself (one character replaced at the start) is not timed; it costs
// little and does not depend on the search.
void BM_FindTextAfterChange(benchmark::State& state, const QString& word, FindOptions options) {
    RichDocument document;
    loadReport(document, int(state.range(0)));
    const int bound = int(document.Text().size());
    int found = -1;
    bool upper = false;
    for (auto _ : state) {
        state.PauseTiming();
        document.SetSelStart(0);
        document.SetSelLength(1);
        document.SetSelText((upper = !upper) ? QStringLiteral("X") : QStringLiteral("x"));
        state.ResumeTiming();
        found = document.FindText(word, 0, bound, options);
        benchmark::DoNotOptimize(found);
    }
    setFigures(state, document, found);
}

BENCHMARK_CAPTURE(BM_FindText, last_line, lastLineWord, FindOptions{})
    ->Apply(bench::overLineCounts);
BENCHMARK_CAPTURE(BM_FindText, whole_word, wholeWord, FindOption::WholeWord)
    ->Apply(bench::overLineCounts);
BENCHMARK_CAPTURE(BM_FindTextAfterChange, last_line, lastLineWord, FindOptions{})
    ->Apply(bench::overLineCounts);

} // namespace

} // namespace tavelorn
