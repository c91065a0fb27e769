// The figure the hand-run window benchmarks report: a body timed several
// times, each time divided by the operations it ran, and the median taken, so
// one slow run on a loaded machine does not move the figure.
#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace bench {

// Unit per operation (std::micro for microseconds, std::nano for nanoseconds).
template <class Unit, class Body>
double MedianPerOperation(int runs, int perRun, Body body) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, Unit>(end - start).count() / perRun);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median of the times taken (sorted in place); 0 for none.
inline double Median(std::vector<double>& times) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Two bodies timed in turn, runs times each, so that the machine's drift over
// the runs touches both alike; the median of each.
template <class Unit, class First, class Second>
std::pair<double, double> MediansInTurn(int runs, First first, Second second) {
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    for (int run = 0; run < runs; ++run) {
        firstTimes.push_back(MedianPerOperation<Unit>(1, 1, first));
        secondTimes.push_back(MedianPerOperation<Unit>(1, 1, second));
    }
    return {Median(firstTimes), Median(secondTimes)};
}

} // namespace bench
