#pragma once

#include "core/scene/script.h"

namespace zelvo::smart_colour {

inline constexpr const char* intensityKey = "effects_adjust_intensity";
inline constexpr const char* passName = "CorvinAlgorithm";
inline constexpr const char* graphName = "smart_color_graph";
inline constexpr const char* nodeName = "vhdr_0";

/// Shows the enhancement that the graph works out for the picture, and the plain picture while that fails.
class CorvinAlgorithm final : public ScriptSystem {
public:
    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    MeshRenderer* renderer_ = nullptr;
    double intensity_ = 0;
};

}  // namespace zelvo::smart_colour
