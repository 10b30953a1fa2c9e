#pragma once

#include "makeup/layer_control.h"

namespace zelvo::makeup {

/// At every control change, sends one layer the anchors of the bundle's last face; at its own, the intensity too.
class AnchoredDriver final : public HostEventHandlers {
public:
    AnchoredDriver(std::string key, LayerControl layer)
        : key_(std::move(key)), layer_(std::move(layer)), places_(layer_.anchors.size(), glm::dvec2(0)) {}

    HandlerResult onComposerUpdate(HostContext& context, std::string_view tag, double value) override;

private:
    void readAnchors(const HostServices& services);

    std::string key_;
    LayerControl layer_;
    /// One for each anchor. They stay while there is no face.
    std::vector<glm::dvec2> places_;
};

Package anchoredPackage(std::string name, std::string summary, const std::string& key, const LayerControl& layer);

}  // namespace zelvo::makeup
