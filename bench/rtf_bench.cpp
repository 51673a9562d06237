// Reading and writing the RTF of a formatted lab report of about 5 MB, and of 1 MB to see how
// the time grows with the size.
#include "labreport.h"
#include "pipeline/rtf/rtfreader.h"
#include "pipeline/rtf/rtfwriter.h"

#include <QTextCursor>
#include <QTextDocument>
#include "pipeline/documentbuilder.h"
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

void setFigures(benchmark::State& state, const Report& source) {
    state.SetBytesProcessed(state.iterations() * source.rtf.size());
    state.SetComplexityN(source.rtf.size());
    state.SetLabel(QStringLiteral("%1 MB of RTF, %2 paragraphs")
                       .arg(double(source.rtf.size()) / 1e6, 0, 'f', 2)
                       .arg(source.paragraphs)
                       .toStdString());
}

void BM_RtfRead(benchmark::State& state) {
    const Report& source = report(int(state.range(0)));
    int characters = 0;
    for (auto _ : state) {
        // Only the reading counts: making and freeing the document is the caller's business.
        state.PauseTiming();
        auto document = std::make_unique<QTextDocument>();
        state.ResumeTiming();
        rtf::read(source.rtf, *document);
        state.PauseTiming();
        characters = document->characterCount();
        document.reset();
        state.ResumeTiming();
    }
    if (characters != source.document->characterCount())
        state.SkipWithError("the document read back has another length");
    setFigures(state, source);
}

void BM_RtfWriteLongList(benchmark::State& state)
{
    QTextDocument document;
    {
        DocumentBuilder builder{QTextCursor(&document)};
        ParagraphAttributes item;
        item.numbering = Numbering::Arabic;
        item.leftIndent = 10;
        for (int i = 0; i < state.range(0); ++i) {
            builder.insertText(QStringLiteral("Mesure répétée, moyenne 12,5"), CharAttributes{});
            builder.endParagraph(item);
        }
    }
    const QByteArray data = rtf::write(document);
    for (auto _ : state) {
        QTextDocument read;
        rtf::read(data, read);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RtfWriteLongList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_RtfRead)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_RtfWrite(benchmark::State& state) {
    const Report& source = report(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray rtf = rtf::write(*source.document);
        benchmark::DoNotOptimize(rtf.data());
    }
    setFigures(state, source);
}
BENCHMARK(BM_RtfWrite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

} // namespace tavelorn
