/*
 * Plays a scene's command buffers into a painter. Submitted buffers are run after each step that
 * may add some, such as a component's turn or a camera's listeners, so their draws keep their
 * place among the others. Cameras go by their order, and the renderers within one by sortingOrder.
 * Global textures set by one buffer stay in force for later ones until render() ends.
 */
#include "engine/scene_walk.h"

#include <algorithm>

#include "core/overloaded.h"

namespace zelvo {
namespace {

/// Keeps the list sorted by key, with equal keys in the order of insertion.
template <class T>
void insertByOrder(std::vector<T*>& list, T& item, int T::*key) {
    // The upper bound lies behind equal keys: a second 1 put into 0, 1, 2 lands just before the 2.
    list.insert(std::ranges::upper_bound(list, item.*key, {}, key), &item);
}

}  // namespace

void SceneWalk::render(EffectScene& scene, Painter& painter) {
    runSubmitted(scene, painter);
    scene.forEachShown<Component>([&](Component& component) {
        component.beforeCameras();
        runSubmitted(scene, painter);
    });

    cameras_.clear();
    scene.forEach<Camera>([&](Camera& camera) { insertByOrder(cameras_, camera, &Camera::order); });
    for (const Camera* camera : cameras_) {
        // Asked only now, since the listener of an earlier camera may have changed it.
        if (camera->entity().shown()) renderCamera(scene, *camera, painter);
    }

    // One walk serves several scenes, and a global left over from this one would fill in for
    // textures that the next one's draws lack.
    for (const auto& global : globals_) globals_.set(global.first, {});
}

void SceneWalk::renderCamera(EffectScene& scene, const Camera& camera, Painter& painter) {
    camera.notify(CameraStage::BeforeRender);
    runSubmitted(scene, painter);

    // A camera without a target draws nothing itself, but its listeners still run.
    if (camera.target) {
        // A clear colour wins over the input texture. With neither, the target keeps its pixels
        // and the renderers draw over them.
        if (camera.clearColour) {
            painter.clear(camera.target, *camera.clearColour);
        } else if (camera.inputTexture) {
            painter.copy(camera.inputTexture, camera.target);
        }

        renderers_.clear();
        scene.forEach<Renderer>([&](Renderer& renderer) {
            const SceneEntity& entity = renderer.entity();
            if (renderer.enabled && (camera.layers & maskOfLayer(entity.layer)).any() && entity.shown()) {
                insertByOrder(renderers_, renderer, &Renderer::sortingOrder);
            }
        });
        for (Renderer* renderer : renderers_) {
            // Set again for each renderer, since the commands of the one before may have replaced
            // it.
            globals_.set(mainTexture, camera.inputTexture);
            renderer->record(recording_, camera);
            run(recording_, camera.target, painter);
            recording_.reset();
        }
    }

    camera.notify(CameraStage::AfterRender);
    runSubmitted(scene, painter);
}

void SceneWalk::runSubmitted(EffectScene& scene, Painter& painter) {
    scene.takeSubmitted([&](const CommandBuffer& buffer) { run(buffer, scene.output(), painter); });
}

// `target` is this call's own copy, so a SetTarget lasts until the end of the buffer and does not
// reach the next one.
void SceneWalk::run(const CommandBuffer& buffer, TexturePtr target, Painter& painter) {
    const Overloaded execute{
        [&](const command::SetTarget& set) { target = set.target; },
        [&](const command::SetGlobalTexture& set) { globals_.set(set.name, set.texture); },
        [&](const command::Copy& copy) { painter.copy(copy.source, copy.target); },
        [&](const command::Clear& clear) {
            if (target) painter.clear(target, clear.colour);
        },
        [&](const command::Draw& draw) {
            draw.material->lastBlock = draw.block;
            // A draw's own target counts for that draw alone. With no target from either side, the
            // draw is dropped.
            if (const TexturePtr& into = draw.target ? draw.target : target) painter.draw(draw, into, globals_);
        },
    };
    for (const command::Any& next : buffer.commands()) std::visit(execute, next);
}

}  // namespace zelvo
