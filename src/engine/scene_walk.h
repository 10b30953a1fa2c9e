#pragma once

#include <vector>

#include "core/scene/renderer.h"
#include "core/scene/scene.h"
#include "engine/painter.h"

namespace zelvo {

/// Turns scenes into draws, in their order: submitted buffers, what components submit before the cameras, then the
/// cameras with their listeners. It keeps nothing between scenes but its working memory.
class SceneWalk {
public:
    void render(EffectScene& scene, Painter& painter);

private:
    void renderCamera(EffectScene& scene, const Camera& camera, Painter& painter);
    void runSubmitted(EffectScene& scene, Painter& painter);
    void run(const CommandBuffer& buffer, TexturePtr target, Painter& painter);

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    CommandBuffer recording_;
    ValueMap globals_;
};

}  // namespace zelvo
