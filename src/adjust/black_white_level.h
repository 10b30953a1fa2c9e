#pragma once

#include "core/scene/script.h"

namespace zelvo {

/// Hands the pass of its own entity the white and the black level, with the curve coefficients fitted to each.
class Lscript final : public ScriptComponent {
public:
    /// From -1 to 1.
    double white = 0;
    double black = 0;

    Lscript() {
        fields.expose("white", &white);
        fields.expose("black", &black);
    }

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    MaterialPtr material_;
};

}  // namespace zelvo
