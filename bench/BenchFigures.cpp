/*
 * Reads the monotonic clock and /proc/loadavg and picks ranks from lists of figures, keeping no
 * state between calls.
 */
#include "BenchFigures.h"

#include <time.h>

#include <algorithm>
#include <fstream>

namespace bench {

double wallMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Four values at 0.5 give index 2; at 1.0, index 4 is clamped to 3.
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace bench
