#pragma once

#include <chrono>
#include <vector>

// How the benchmarks and `playtest bench` time frames, so that their figures compare.
namespace frametimes {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point start, Clock::time_point end);
double MillisecondsSince(Clock::time_point start);

// The value that the given share of the values does not exceed: 0.5 is the median. Throws on none.
double Percentile(std::vector<double> values, double share);

}  // namespace frametimes
