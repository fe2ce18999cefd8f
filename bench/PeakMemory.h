#pragma once

#include <sys/resource.h>

// The most resident memory this process has held so far.
inline double PeakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}
