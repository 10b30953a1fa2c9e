#pragma once

#include "core/scene/script.h"

namespace zelvo::grain {

/// Moves the noise of "Pass3" on by one step in every frame, however long the frame lasts.
class SeekModeScript final : public ScriptComponent {
public:
    void onStart() override { material_ = materialOf("Pass3"); }

    void onUpdate(double /*seconds*/) override {
        myTime += 1.0 / 30;
        if (material_) material_->set("uTime", myTime);
    }

private:
    MaterialPtr material_;
    double myTime = 0;
};

}  // namespace zelvo::grain
