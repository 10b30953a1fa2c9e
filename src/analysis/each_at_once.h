#pragma once

#include <future>
#include <vector>

namespace zelvo {

/// Runs `task(i)` for each `i` below `count`, each on a thread of its own, and returns when all are done. Not on the
/// image library's threads: while those work for one caller, the library does all that any other asks of it on one
/// thread, so cuts made side by side there would each wait on the others' fitting and banding.
template <typename Task>
void eachAtOnce(int count, const Task& task) {
    std::vector<std::future<void>> others;
    for (int i = 1; i < count; ++i) others.push_back(std::async(std::launch::async, [&task, i] { task(i); }));
    if (count > 0) task(0);
    for (std::future<void>& other : others) other.get();
}

}  // namespace zelvo
