#pragma once

#include "reshape/face_warps.h"

namespace zelvo {

/// Routes the cranial slider to the scene's CranialDistortion.
class AdjustIntensity final : public ScriptSystem {
public:
    static constexpr std::string_view tag = "fd_Crania";

    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override;
    void onEvent(const Event& event) override;

private:
    CranialDistortion* craniComp = nullptr;
};

}  // namespace zelvo
