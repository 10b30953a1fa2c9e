#pragma once

#include <string>

#include "core/scene/script.h"

namespace zelvo {

/// Routes a control to a real property of an entity's material, from `minimum` at 0 to `maximum` at 1.
struct SliderBinding {
    std::string tag;
    std::string entity;
    std::string property;
    double minimum = 0;
    double maximum = 1;
    /// Shuts the whole scene off from every event but the composer's control changes.
    bool composerKindOnly = false;
};

/// All the script that a package needs if its shaders do the work.
class ImageBusinessSlider final : public ScriptSystem {
public:
    explicit ImageBusinessSlider(SliderBinding binding) : binding_(std::move(binding)) {}

    void onStart() override;
    void onEvent(const Event& event) override;

private:
    SliderBinding binding_;
    MaterialPtr material_;
};

}  // namespace zelvo
