#pragma once

#include "core/scene/script.h"
#include "skin/face_renderers.h"

namespace zelvo::face_beauty {

inline constexpr const char* intensityKey = "face_adjust_intensity";

/// Lays the analysis's skin-unification records over their faces, at one strength for all.
class CorvinAlgorithm final : public ScriptSystem {
public:
    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    FaceRenderers renderers_;
    double intensity_ = 0;
};

/// Makes the mesh the quad, in device space, that the record's image covers.
void placeQuad(Mesh& mesh, const SkinUnifyRecord& record);

}  // namespace zelvo::face_beauty
