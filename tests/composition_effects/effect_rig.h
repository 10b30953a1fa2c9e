/*
 * Builds a scene of one effect between input and output, and gives tests short ways to set its
 * attributes, run frames and compare what its passes received. The effect is registered under a
 * fixed name, by which the rig finds it again once the scene is built.
 */
#pragma once

#include "composition_effects/effect_frame.h"
#include "support/rig.h"

namespace zelvo::test {

/// One effect between a scene's input and output, on a picture or, without graphics, on a size.
template <class Effect>
class EffectRig : public Rig {
public:
    using Add = Effect& (*)(SceneBuilder&, const EffectPlace&);

    // Takes a picture where pixels matter, or a size where only values do. A braced size works as
    // well, thanks to the default type.
    template <class Input = Size>
    EffectRig(Add add, Input input) : Rig(packageOf(add), std::move(input)), effect(component<Effect>("effect")) {}

    Effect& effect;

    /// Sets the attributes and runs a frame.
    EffectRig& with(const ValueMap& attributes) {
        for (const auto& [key, value] : attributes) effect.setEffectAttr(key, value);
        frames();
        return *this;
    }

    [[nodiscard]] Size targetSize(std::string_view camera) { return component<Camera>(camera).target->size(); }

    void expectValues(std::string_view entityName, const std::map<std::string, double>& expected) {
        for (const auto& [name, value] : expected) {
            // The tolerance is relative, one part in ten thousand, so an expected 0 must be met
            // exactly.
            EXPECT_NEAR(real(entityName, name), value, 1e-4 * std::abs(value)) << entityName << ' ' << name;
        }
    }

private:
    static Package packageOf(Add add) {
        // The name given here has to match the one the constructor looks up.
        const auto build = [add](SceneBuilder& scene) { add(scene, {"effect", scene.input(), scene.output()}); };
        return {.name = "test", .features = {sceneFeature("Test/", build)}};
    }
};

inline Pixel grey(double level) {
    return {glm::ivec3(static_cast<int>(std::lround(level))), 255};
}

}  // namespace zelvo::test
