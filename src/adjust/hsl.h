#pragma once

#include <array>

#include "core/scene/script.h"

namespace zelvo::hsl {

/// Keeps a hue, saturation and brightness shift for each of seven colours, and hands them to its own entity's pass.
class SeekModeScript final : public ScriptComponent {
public:
    static constexpr int modeCount = 7;

    void onStart() override;
    void onEvent(const Event& event) override;

private:
    void store(const ControlChange& control);

    std::array<glm::vec3, modeCount> hsl_param{};
    /// From 1: the colour that the next shifts belong to.
    int currrent_mode = 1;
    MaterialPtr material_;
};

}  // namespace zelvo::hsl
