// The benchmark programs' main(): Qt wants its application object before the first document
// or font, so benchmark_main's own main() will not do.
#include "app/headlessapplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    tavelorn::HeadlessApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
