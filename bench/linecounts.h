#pragma once

#include <benchmark/benchmark.h>

namespace tavelorn::bench {

/// Runs a benchmark on documents of 1,000, 10,000 and 100,000 lines and fits the times to a
/// straight line, so that the output shows whether they grow faster than the document.
inline void overLineCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Arg(100000);
    benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace tavelorn::bench
