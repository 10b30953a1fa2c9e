#pragma once

#include "core/scene/scene_builder.h"

// Makeup that is drawn on the 3D face mesh. Each face has a slot: an entity with a mesh renderer of its own.

namespace zelvo::makeup {

MeshRenderer& addFaceSlot(SceneBuilder& scene, const Camera& camera, std::string name, MaterialPtr material);

/// Draws freckles on every face that has ever been selected. Its slots are the entities whose names begin with "face".
class Face3DSystem final : public ScriptSystem {
public:
    void onStart() override;
    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    struct Slot {
        MeshRenderer* faceComp;
        bool facevisable = false;
    };

    std::vector<Slot> slots_;
    /// The selected face; all of them if negative.
    int selection_ = 0;
    bool indexInited = false;
};

/// Draws the highlighter on the first five faces, each with a strength of its own.
class Makeup3d final : public ScriptComponent {
public:
    static constexpr std::array slotNames{"7180921252608532636", "7180921252608532636_2", "7180921252608532636_3",
                                          "7180921252608532636_4", "7180921252608532636_5"};

    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    struct Slot {
        MeshRenderer* renderer = nullptr;
        double intensity = 0;
    };

    std::array<Slot, slotNames.size()> slots_;
    /// The selected face; all of them if negative.
    int selection_ = 0;
};

}  // namespace zelvo::makeup
