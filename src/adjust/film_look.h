#pragma once

#include <array>
#include <optional>

#include "core/scene/script.h"

namespace zelvo::film_look {

/// The entities of the four passes, in their order. In the shoot pipeline each name ends in "_2".
inline constexpr std::array<std::string_view, 4> passNames{"filter", "blur", "corner", "Entity"};

/// Numbers the cameras among the root's children from `order` on, each with the layer of its number, and puts the other
/// children on the layer of the next camera. Returns the next free order, or nothing without such a root.
std::optional<int> initPipeline(EffectScene& scene, std::string_view rootName, int order = 0);

/// The look's values, on the passes of both pipelines.
class WqMain {
public:
    /// In the order of passNames.
    using Materials = std::array<MaterialPtr, passNames.size()>;

    WqMain(std::array<Materials, 2> pipelines, TexturePtr rt0)
        : pipelines_(std::move(pipelines)), rt0_(std::move(rt0)) {}

    void layout(Size input) const;
    void update(double intensity) const;

private:
    std::array<Materials, 2> pipelines_;
    TexturePtr rt0_;
};

/// Takes the controls, and shows the preview or the shoot pipeline.
class SeekModeScript final : public ScriptComponent {
public:
    void onStart() override;
    void onUpdate(double seconds) override;
    void onEvent(const Event& event) override;

private:
    void showShot(bool shot) const;

    std::optional<WqMain> main_;
    SceneEntity* previewPipeline = nullptr;
    SceneEntity* shootPipeline = nullptr;
    Size laidOut_;
    double intensity = 1;
    bool isSupportRaw = false;
};

}  // namespace zelvo::film_look
