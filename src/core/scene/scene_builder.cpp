/*
 * Assembles a scene from entities, cameras and mesh renderers. Each camera takes the next number
 * as both its layer and its order, and what it should draw is put on that same layer. A pass is
 * the short form, with camera and renderer on one entity.
 */
#include "core/scene/scene_builder.h"

namespace zelvo {

SceneEntity& SceneBuilder::entity(std::string name, SceneEntity* parent) {
    return (parent != nullptr ? *parent : scene_.root()).addChild(std::move(name));
}

KeyValueTable& SceneBuilder::table(std::string entityName, ValueMap entries) {
    return entity(std::move(entityName)).attachComponent<KeyValueTable>(std::move(entries));
}

Camera& SceneBuilder::camera(std::string name, const PassOptions& options) {
    // The first camera gets layer 1 and order 1, the second 2 and 2. The count lives in the
    // builder, so a second builder on the same scene would start at 1 again.
    SceneEntity& holder = entity(std::move(name), options.parent);
    // Layer 0 is where new entities start, so no camera draws it.
    holder.layer = ++cameraCount_;
    auto& camera = holder.attachComponent<Camera>();
    camera.order = holder.layer;
    camera.layers = maskOfLayer(holder.layer);
    camera.inputTexture = options.source ? options.source : input();
    camera.target = options.target ? options.target : output();
    if (options.clear) camera.clearColour = glm::vec4(0);
    return camera;
}

SceneEntity& SceneBuilder::seenBy(const Camera& camera, std::string name) {
    SceneEntity& child = entity(std::move(name), &camera.entity());
    // Copied once: if the camera's entity changes layer later, this one does not follow.
    child.layer = camera.entity().layer;
    return child;
}

MeshRenderer& SceneBuilder::mesh(const Camera& camera, std::string name, MaterialPtr material, MeshPtr mesh) {
    return seenBy(camera, std::move(name))
        .attachComponent<MeshRenderer>(std::move(material), mesh ? std::move(mesh) : makeFullScreenQuad());
}

SceneEntity& SceneBuilder::pass(std::string name, const Shader& shader, ValueMap values, const PassOptions& options) {
    SceneEntity& holder = camera(std::move(name), options).entity();
    // The camera's mask covers the layer of its own entity, which is how it comes to draw this
    // renderer.
    holder.attachComponent<MeshRenderer>(makeMaterial(shader, std::move(values), options.blend),
                                         options.mesh ? options.mesh : makeFullScreenQuad());
    return holder;
}

}  // namespace zelvo
