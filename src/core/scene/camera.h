#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <vector>

#include "core/scene/component.h"

namespace zelvo {

using LayerMask = std::bitset<96>;

constexpr bool isLayer(int layer) {
    return layer >= 0 && static_cast<std::size_t>(layer) < LayerMask().size();
}

/// The mask of one layer; empty for a number that is no layer.
inline LayerMask maskOfLayer(int layer) {
    return isLayer(layer) ? LayerMask().set(static_cast<std::size_t>(layer)) : LayerMask();
}

enum class CameraStage { BeforeRender, AfterRender };

/// Draws the shown renderers of its layers into its target, on top of what the target holds unless it has a clear
/// colour or an input texture. A camera with an input texture and nothing to draw is a copy.
class Camera final : public Component {
public:
    /// Lower orders render first; equal ones in the order in which they were attached.
    int order = 0;
    LayerMask layers;
    TexturePtr target;
    /// The main texture of the draws, and what the target starts as unless it is cleared.
    TexturePtr inputTexture;
    std::optional<glm::vec4> clearColour;
    glm::mat4 viewProjection{1};

    /// Calls the listener in every frame in which the camera renders. Commands that it submits run at once.
    void listenToCamera(CameraStage stage, std::function<void()> listener) {
        listeners_.emplace_back(stage, std::move(listener));
    }

    void notify(CameraStage stage) const {
        for (const auto& [wanted, listener] : listeners_) {
            if (wanted == stage) listener();
        }
    }

    void describe(ValueMap& state) const override {
        state.set("@order", order);
        state.set("@target", target);
    }

private:
    std::vector<std::pair<CameraStage, std::function<void()>>> listeners_;
};

}  // namespace zelvo
