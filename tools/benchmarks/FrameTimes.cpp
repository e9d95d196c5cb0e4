/*
 * Measures spans of a steady clock in fractional milliseconds and picks percentiles from them.
 */
#include "benchmarks/FrameTimes.h"

#include <algorithm>

namespace frametimes {

double MillisecondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double MillisecondsSince(Clock::time_point start) {
    return MillisecondsBetween(start, Clock::now());
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Rounds the index down: of four values, 0.5 gives index 1, the lower of the middle two.
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace frametimes
