#pragma once

#include "composition/tree_manager.h"

namespace zelvo {

/// The manager of a lens correction, whose tree is that one effect and which has no record. The app can set any field
/// of the effect with a set-intensity event.
class TessoManagerLite final : public TreeManager {
public:
    static constexpr std::string_view intensityTag = "Internal_Intensity";

    enum class Slider {
        /// From the strongest pincushion at 0, through no change at 0.5, to the strongest barrel at 1.
        TwoSided,
        /// No change at 0, and one slight pincushion at every other value.
        Switch,
    };

    explicit TessoManagerLite(Slider slider) : slider_(slider) {}

    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    void setIntensity(double intensity);

    Slider slider_;
};

}  // namespace zelvo
