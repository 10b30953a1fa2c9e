#pragma once

#include "composition/effect_tree.h"

namespace zelvo {

/// What the full and the lite manager share: a clock, and an effect tree that is registered when it is first needed.
class TreeManager : public ScriptComponent {
public:
    SceneEntity* tessoEffectRoot = nullptr;
    int start_render_layer = 1;
    int start_render_order = 1;
    // Only ReRender wires these into the tree. While playing, each effect keeps the textures that the scene gave it.
    TexturePtr InputTex;
    TexturePtr OutputTex;
    TexturePtr PingPongTex;
    Clock clock{.endTime = 6};

    void onDestroy() override { tree_.reset(); }

    /// Registers the tree anew, numbers its cameras and wires its textures.
    void ReRender();
    /// The editor's button: ReRender, and the number of pass cameras.
    int getCameraCount();

protected:
    TreeManager();

    /// Whether there is a root entity at all.
    [[nodiscard]] virtual bool checkRoot() const { return tessoEffectRoot != nullptr; }
    void registerTessoObj();
    void updateCameraLayerAndOrder();
    void logError(std::string_view text) const { logCompositionError(host(), text); }

    /// Null until a registration succeeds.
    std::unique_ptr<EffectTree> tree_;
};

}  // namespace zelvo
