// Reading and writing the RTF of a formatted lab report of about 5 MB, and of 1 MB to see how
// the time grows with the size; then of one long numbered list, whose items the reader and
// the writer handle one by one.
#include "labreport.h"
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/rtf/rtfwriter.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace tavelorn {

namespace {

struct Report {
    std::unique_ptr<QTextDocument> document;
    QByteArray rtf; ///< what the writer makes of `document`
    int paragraphs = 0;
};

// Built once per size and shared by the reading and writing benchmarks: building the 5 MB
// document takes about as long as reading it.
const Report& report(int megabytes) {
    static std::map<int, Report> reports;
    auto it = reports.find(megabytes);
    if (it != reports.end())
        return it->second;

    // How many paragraphs make the size, from the RTF of a sample of the same report.
    constexpr int sampleParagraphs = 500;
    QTextDocument sample;
    bench::fillLabReport(sample, sampleParagraphs);
    const double bytesPerParagraph = double(rtf::write(sample).size()) / sampleParagraphs;

    Report made;
    made.paragraphs = int(megabytes * 1'000'000 / bytesPerParagraph);
    made.document = std::make_unique<QTextDocument>();
    bench::fillLabReport(*made.document, made.paragraphs);
    made.rtf = rtf::write(*made.document);
    std::fprintf(stderr, "lab report: %d paragraphs, %lld characters, %lld bytes of RTF\n",
                 made.paragraphs, static_cast<long long>(made.document->characterCount()),
                 static_cast<long long>(made.rtf.size()));
    return reports.emplace(megabytes, std::move(made)).first->second;
}

void setFigures(benchmark::State& state, const QByteArray& rtf, std::int64_t complexityN) {
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.SetComplexityN(complexityN);
}

void setReportFigures(benchmark::State& state, const Report& source) {
    setFigures(state, source.rtf, source.rtf.size());
    state.SetLabel(QStringLiteral("%1 MB of RTF, %2 paragraphs")
                       .arg(double(source.rtf.size()) / 1e6, 0, 'f', 2)
                       .arg(source.paragraphs)
                       .toStdString());
}

// Only the reading counts: making and freeing the document is the caller's business.
// Returns the length of the document read.
int timeReading(benchmark::State& state, const QByteArray& rtf) {
    int characters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<QTextDocument>();
        state.ResumeTiming();
        rtf::read(rtf, *document);
        state.PauseTiming();
        characters = document->characterCount();
        document.reset();
        state.ResumeTiming();
    }
    return characters;
}

void timeWriting(benchmark::State& state, const QTextDocument& document) {
    for (auto _ : state) {
        const QByteArray rtf = rtf::write(document);
        benchmark::DoNotOptimize(rtf.data());
    }
}

void BM_RtfRead(benchmark::State& state) {
    const Report& source = report(int(state.range(0)));
    if (timeReading(state, source.rtf) != source.document->characterCount())
        state.SkipWithError("the document read back has another length");
    setReportFigures(state, source);
}
BENCHMARK(BM_RtfRead)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_RtfWrite(benchmark::State& state) {
    const Report& source = report(int(state.range(0)));
    timeWriting(state, *source.document);
    setReportFigures(state, source);
}
BENCHMARK(BM_RtfWrite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One list of 500 to 8,000 items: the growth is fitted freely, so that the output names it.
void numberedListSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(500)->Arg(2000)->Arg(8000);
    benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oAuto);
}

void BM_RtfReadNumberedList(benchmark::State& state) {
    const int items = int(state.range(0));
    QTextDocument source;
    bench::fillNumberedList(source, items);
    const QByteArray rtf = rtf::write(source);
    if (timeReading(state, rtf) != source.characterCount())
        state.SkipWithError("the document read back has another length");
    setFigures(state, rtf, items);
}
BENCHMARK(BM_RtfReadNumberedList)->Apply(numberedListSizes);

void BM_RtfWriteNumberedList(benchmark::State& state) {
    const int items = int(state.range(0));
    QTextDocument source;
    bench::fillNumberedList(source, items);
    timeWriting(state, source);
    setFigures(state, rtf::write(source), items);
}
BENCHMARK(BM_RtfWriteNumberedList)->Apply(numberedListSizes);

} // namespace

} // namespace tavelorn
