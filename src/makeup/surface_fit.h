#pragma once

#include <vector>

#include "core/face/face_masks.h"
#include "core/scene/key_value_table.h"
#include "core/scene/script.h"

namespace zelvo::surface_fit {

inline constexpr std::string_view imageKey = "input_material_image";

/// Gives the entity "control" the app's image and its rectangle, and fits the entities "face..." to the faces. The fit
/// is made once, and again only when the app asks.
class Face3DSystem final : public ScriptSystem {
public:
    void onStart() override;
    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    void takeBound(std::string_view key, double value);
    /// Returns whether it is done, which it is not while a face lacks its mesh.
    bool fitFaces();

    std::vector<MeshRenderer*> faceComp;
    KeyValueTable* tableComp = nullptr;
    MaterialPtr control;

    glm::dvec2 u_MinXY{0};
    glm::dvec2 u_MaxXY{1};
    /// By how much the rectangle grows at full distortion, to make up for what the faces swallow.
    double diff = 0;
    double disIntensity = 0;
    bool canUpdate = false;
    bool first = true;
};

}  // namespace zelvo::surface_fit
