#pragma once

#include "core/package.h"

namespace zelvo {

/// Lets a camera look's treatment of skin follow the look's strength.
class SkinScript final : public ScriptComponent {
public:
    SkinScript() { clock_.exposeIn(fields); }

    void onStart() override;
    void onEvent(const Event& event) override;

private:
    Clock clock_;
    MaterialPtr material_;
};

/// A feature that lightens and warms skin by "Internal_Filter". Its package has to ask for the skin mask.
FeatureFactory skinLookFeature(std::string path);

}  // namespace zelvo
