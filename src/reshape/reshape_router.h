#pragma once

#include <string>
#include <vector>

#include "core/face/face_values.h"
#include "reshape/face_warps.h"

namespace zelvo {

/// One slider, which drives the entities base + "_Neg_entity" and base + "_Pos_entity".
struct ReshapeItem {
    std::string tag;
    std::string base;
    FaceItem item;
    std::string summary;
    /// Also the neutral value.
    double start = 0.5;
};

struct RouterSetup {
    std::vector<ReshapeItem> nameMap;
    FaceSide side = FaceSide::Both;
    /// Instead of values for each face, set when they arrive: one value from neutral upwards, set in every frame.
    bool everyFrame = false;
};

/// Decides which half of each item is shown, in which order the items come, and which value each face gets.
class FaceReshapeControlSystem final : public ScriptSystem {
public:
    explicit FaceReshapeControlSystem(const RouterSetup& setup);

    void onStart() override;
    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    struct Item {
        std::string tag;
        std::string base;
        /// By face; a value for all faces is not kept here.
        std::array<double, maxFaceNum> tempIntensity{};
        bool ordered = false;
        /// Negative, positive.
        std::array<SceneEntity*, 2> entities{};
        std::vector<FaceReshapeMesh*> components;
    };

    void selectById(int trackedId);
    void apply(Item& item, double value);

    std::vector<Item> items_;
    bool everyFrame_;
    int currentIndex = allFaces;
    int tmpOrder = 1;
};

Package routerPackage(std::string name, std::string summary, const RouterSetup& setup);

}  // namespace zelvo
