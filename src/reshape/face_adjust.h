#pragma once

#include <array>

#include "core/face/face_values.h"
#include "reshape/face_warps.h"

namespace zelvo {

/// Turns a whole-face, a mouth and a small-face value into the same degrees for every face.
class reshape final : public ScriptComponent {
public:
    static constexpr std::string_view totalFaceKey = "face_adjust_TotalFace";
    static constexpr std::string_view moveMouthKey = "face_adjust_MoveMouth";
    static constexpr std::string_view smallFaceKey = "face_adjust_SmallFace";

    /// The entity with the FaceShapeAdjuster of a detection index.
    static std::string entityOf(int face) { return "reshape_" + std::to_string(face + 1); }

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    std::array<FaceShapeAdjuster*, maxFaceNum> adjusters_{};
    double totalFace_ = 0;
    double moveMouth_ = 0;
    double smallFace_ = 0;
};

}  // namespace zelvo
