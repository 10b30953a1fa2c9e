/*
 * Finds a package's features by path and keeps its repeating timers, one entry per id.
 */
#include "core/host/host_context.h"

#include <algorithm>

namespace zelvo {

FeatureHandle* HostContext::findFeature(std::string_view path) const {
    const auto feature = std::ranges::find(features_, path, &FeatureHandle::path);
    return feature != features_.end() ? feature->get() : nullptr;
}

void HostContext::startRepeatingTimer(int id, int periodMilliseconds) {
    const double period = std::max(periodMilliseconds, 1);
    // The timestamp is scaled to milliseconds: at 2 with a period of 500, the timer is first due
    // at 2500.
    const RepeatingTimer timer{id, period, services_.hostFrameTimestamp() * 1000 + period};
    const auto running = std::ranges::find(timers_, id, &RepeatingTimer::id);
    if (running != timers_.end()) {
        *running = timer;
    } else {
        timers_.push_back(timer);
    }
}

}  // namespace zelvo
