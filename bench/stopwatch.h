#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace zelvo::test {

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Noise only ever adds time, so a low quantile is steadier than the middle.
inline double typical(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 4];
}

}  // namespace zelvo::test
