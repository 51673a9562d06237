// The main window: from its creation to the composed document on screen (the start-up a
// practice waits for at every result), and a composition with the editors showing the
// documents, for generated reports of 200, 2,000 and 20,000 lines; `ratio` is its processor
// time over that of the same composition without a window, measured in the same run, with the
// layout the editors finish in idle moments; `ratio_answering`, until the window answers. The soak
// composes a 2,000-line report a hundred times and fails when the resident memory keeps
// growing.
#include "app/headlessports.h"
#include "app/workspace.h"
#include "cputime.h"
#include "fixedclock.h"
#include "labreport.h"
#include "platform/printers.h"
#include "platform/shell.h"
#include "practice.h"
#include "ui/mainwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tavelorn {

namespace {

/// A clipboard offering one text; what is written is dropped.
class TextClipboard : public NoClipboard {
public:
    explicit TextClipboard(QString text)
        : text_(std::move(text)) {}
    ClipboardContent read() const override { return {{}, text_}; }

private:
    QString text_;
};

/// One printer, so that the start asks nothing.
class OnePrinter : public Printers {
public:
    QStringList names() const override { return {name()}; }
    QString defaultName() const override { return name(); }
    QString currentName() const override { return name(); }
    bool select(const QString&) override { return true; }
    PrintableArea printableArea() const override { return {}; }
    void print(const QTextDocument&, const QRect&, const QString&) override {}
    bool printDialog() override { return false; }
    bool setupDialog() override { return false; }

private:
    static QString name() { return QStringLiteral("PDF"); }
};

/// A shell that opens and starts nothing.
class NoShell : public Shell {
public:
    bool open(const QUrl&) override { return false; }
    qsizetype longestLink() const override { return 131071; }
    bool openText(const QString&) override { return false; }
    bool start(const QString&, const QStringList&) override { return false; }
    bool moveToTrash(const QString&) override { return false; }
    bool isInstalled(const QString&) const override { return false; }
    QStringList currentDesktops() const override { return {}; }
};

QString sampleReport() {
    QFile file(QStringLiteral(TAVELORN_SAMPLES_DIR "/compte-rendu-frottis.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString sampleArgument() {
    QFile file(QStringLiteral(TAVELORN_SAMPLES_DIR "/champs.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

struct Desktop {
    explicit Desktop(QString clipboardText)
        : clipboard(std::move(clipboardText)) {}

    FileLocations locations() const {
        return FileLocations::forProgramFile(
            QDir(folder.path()).filePath(QStringLiteral("tavelorn")), {}, true, {});
    }

    QTemporaryDir folder;
    TextClipboard clipboard;
    ConsoleDialogs dialogs;
    OnePrinter printers;
    NoShell shell;
    bench::FixedClock clock;
};

void BM_WindowStart(benchmark::State& state) {
    Desktop desktop(sampleReport());
    const QString argument = sampleArgument();
    for (auto _ : state) {
        Workspace workspace;
        MainWindow window(
            workspace, desktop.locations(),
            {desktop.clipboard, desktop.dialogs, desktop.printers, desktop.shell, desktop.clock},
            argument);
        window.show(); // composes before it returns
        benchmark::DoNotOptimize(workspace.RTF.TextLength());
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}

// The editors lay a long document out a part at a time, in the moments the window is idle;
// asking for the documents' sizes finishes the work.
void layOutFully(const MainWindow& window) {
    for (const QTextEdit* editor : window.findChildren<QTextEdit*>())
        benchmark::DoNotOptimize(editor->document()->documentLayout()->documentSize());
}

void BM_WindowCompose(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const QString body = bench::practiceReport(lines);
    Desktop desktop(QString{});
    Workspace workspace;
    bench::addPracticeRules(workspace);
    MainWindow window(
        workspace, desktop.locations(),
        {desktop.clipboard, desktop.dialogs, desktop.printers, desktop.shell, desktop.clock},
        QStringLiteral("NOM=DUPONT;PRENOM=Jeanne;DDN=01/02/1960"));
    window.show();
    QAction* compose = window.commands()[QStringLiteral("DoCompose")];
    bench::Practice headless; // the same composition without a window, for the ratio
    double windowSeconds = 0;
    double layoutSeconds = 0;
    double composerSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        workspace.RTF_BODY.SetText(body);
        headless.workspace.RTF_BODY.SetText(body);
        QApplication::processEvents();
        const double composerStart = bench::cpuSeconds();
        headless.composer.DoCompose();
        composerSeconds += bench::cpuSeconds() - composerStart;
        state.ResumeTiming();
        const double windowStart = bench::cpuSeconds();
        compose->trigger();
        QApplication::processEvents();
        const double answering = bench::cpuSeconds();
        layOutFully(window); // what the editors lay out in idle moments counts too
        windowSeconds += bench::cpuSeconds() - windowStart;
        layoutSeconds += bench::cpuSeconds() - answering;
    }
    state.SetComplexityN(lines);
    state.counters["lines"] = lines;
    state.counters["composer_cpu_ms"] =
        1000 * composerSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = windowSeconds / composerSeconds;
    state.counters["ratio_answering"] = (windowSeconds - layoutSeconds) / composerSeconds;
}

// The resident memory in megabytes, where the system tells it, once the allocator has given
// back what it holds unused: otherwise the figure swings by tens of megabytes from one
// composition to the next.
std::optional<double> residentMegabytes() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return std::nullopt;
}

// Compositions are repeated all day on the same results: the memory must not grow with them.
// It swings by some ten megabytes over forty compositions as Qt's caches fill and are emptied;
// a leak raises the lowest figures, so the lowest of the first and of the last forty compare.
void BM_WindowComposeSoak(benchmark::State& state) {
    constexpr int compositions = 100;
    constexpr int window = 40;
    constexpr double allowedGrowth = 4; // megabytes
    Desktop desktop(QString{});
    Workspace workspace;
    bench::addPracticeRules(workspace);
    MainWindow shown(
        workspace, desktop.locations(),
        {desktop.clipboard, desktop.dialogs, desktop.printers, desktop.shell, desktop.clock},
        QStringLiteral("NOM=DUPONT;PRENOM=Jeanne;DDN=01/02/1960"));
    shown.show();
    QAction* compose = shown.commands()[QStringLiteral("DoCompose")];
    workspace.RTF_BODY.SetText(bench::practiceReport(2000));
    std::vector<double> resident;
    for (auto _ : state) {
        for (int run = 0; run < compositions; ++run) {
            compose->trigger();
            QApplication::processEvents(); // the editors lay the documents out
            const std::optional<double> megabytes = residentMegabytes();
            if (!megabytes) {
                state.SkipWithError("the system does not tell the resident memory");
                return;
            }
            resident.push_back(*megabytes);
        }
    }
    const double lowestFirst = *std::min_element(resident.begin(), resident.begin() + window);
    const double lowestLast = *std::min_element(resident.end() - window, resident.end());
    state.counters["MB_after_1"] = resident.front();
    state.counters["MB_after_100"] = resident.back();
    state.counters["MB_lowest_first_40"] = lowestFirst;
    state.counters["MB_lowest_last_40"] = lowestLast;
    if (lowestLast - lowestFirst > allowedGrowth) {
        // The counters are not shown for a failed benchmark: the message carries them.
        const std::string message =
            QStringLiteral("the memory grows with the compositions: %1 MB after the first, %2 MB "
                           "after %3; at the lowest %4 MB, then %5 MB")
                .arg(resident.front(), 0, 'f', 1)
                .arg(resident.back(), 0, 'f', 1)
                .arg(compositions)
                .arg(lowestFirst, 0, 'f', 1)
                .arg(lowestLast, 0, 'f', 1)
                .toStdString();
        state.SkipWithError(message.c_str());
    }
}

} // namespace

BENCHMARK(BM_WindowComposeSoak)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowCompose)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace tavelorn

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
