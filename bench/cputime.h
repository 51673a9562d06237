#pragma once

#include <sys/resource.h>

namespace tavelorn::bench {

/// The processor time, user and system, in seconds, of this process (RUSAGE_SELF) or of its
/// children that have ended (RUSAGE_CHILDREN). On a machine busy with other work, wall-clock
/// times say more of the other work than of what is measured.
inline double cpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The most memory this process has held, in megabytes.
inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace tavelorn::bench
