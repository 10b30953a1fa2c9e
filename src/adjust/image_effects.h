#pragma once

#include <array>

#include "core/scene/script.h"

namespace zelvo {
namespace image_blur {

/// Sizes the blur of "Pass0" and of its own entity.
class SeekModeScript final : public ScriptComponent {
public:
    void onStart() override { materials_ = {materialOf("Pass0"), ownMaterial()}; }
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    std::array<MaterialPtr, 2> materials_;
    Size sent_;
};

}  // namespace image_blur

namespace image_sharp {

/// Drives the sharpening of "Pass0" and "Pass1", and the colour fringe of its own entity.
class SeekModeScript final : public ScriptComponent {
public:
    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    MaterialPtr pass0Material;
    MaterialPtr pass1Material;
    MaterialPtr pass2Material;
    bool complete_ = false;
    /// The size against which a smaller input counts as a preview.
    Size reference_{1, 1};
};

}  // namespace image_sharp
}  // namespace zelvo
