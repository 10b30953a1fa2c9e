#pragma once

#include "composition/manager.h"
#include "support/rig.h"

namespace zelvo::test {

/// An effect that draws nothing and has a field of each kind.
struct Probe : EffectObject {
    double amount = -1;
    double aeTime = -1;
    glm::vec3 position{0};
    glm::vec4 colour{0};
    int materialUpdates = 0;

    Probe() {
        fields.expose("amount", &amount);
        fields.expose("aeTime", &aeTime);
        fields.expose("position", &position);
        fields.expose("colour", &colour);
    }

    void updateMaterial(double /*seconds*/) override { ++materialUpdates; }
};

inline Package packageWith(SceneRecipe recipe) {
    return {.name = "test", .features = {sceneFeature("Test/", std::move(recipe))}};
}

}  // namespace zelvo::test
