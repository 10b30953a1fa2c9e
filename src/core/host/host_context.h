#pragma once

#include <memory>
#include <vector>

#include "core/host/feature.h"
#include "core/host/host_services.h"

namespace zelvo {

struct RepeatingTimer {
    int id;
    double periodMilliseconds;
    double dueMilliseconds;
};

/// One loaded package as its handler script sees it.
class HostContext {
public:
    HostContext(Host& host, std::string effectName, AlgorithmGraph graph)
        : services_(host, std::move(effectName), std::move(graph)) {}

    /// Null if the package has no feature at that path. The handle is valid while the package is loaded.
    [[nodiscard]] FeatureHandle* findFeature(std::string_view path) const;
    [[nodiscard]] HostServices& services() { return services_; }
    [[nodiscard]] const HostServices& services() const { return services_; }
    [[nodiscard]] const std::string& effectName() const { return services_.effectName(); }

    /// Starting a timer that is running restarts it.
    void startRepeatingTimer(int id, int periodMilliseconds);

    void hostLog(LogLevel level, std::string_view text) const { services_.log(level, text); }
    void print(std::string_view text) const { hostLog(LogLevel::Default, text); }

    // For the engine.
    void addFeature(std::unique_ptr<FeatureHandle> feature) { features_.push_back(std::move(feature)); }
    [[nodiscard]] const std::vector<std::unique_ptr<FeatureHandle>>& features() const { return features_; }
    [[nodiscard]] std::vector<RepeatingTimer>& timers() { return timers_; }

private:
    HostServices services_;
    std::vector<std::unique_ptr<FeatureHandle>> features_;
    std::vector<RepeatingTimer> timers_;
};

}  // namespace zelvo
