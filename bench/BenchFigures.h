#pragma once

#include <string>
#include <vector>

/// What the benches share in reading their figures: the clock, the share of a sorted list and the machine's load.
namespace bench {

/// The wall clock, in milliseconds.
double wallMs();
/// The value that `share` of the values lie below (0.5 the median), or 0 for none.
double percentile(std::vector<double> values, double share);
/// The machine's load average over 1, 5 and 15 minutes, as /proc gives it.
std::string loadAverage();

} // namespace bench
