/*
 * Gives each face a renderer of its own by duplicating the entity of a template.
 */
#include "skin/face_renderers.h"

#include "core/scene/scene.h"

namespace zelvo {

FaceRenderers::FaceRenderers(MeshRenderer* first, int count) {
    if (first == nullptr) return;
    renderers_.push_back(first);
    const SceneEntity& original = first->entity();
    // The template itself is face 0, so a count of 5 makes four copies.
    for (int face = 1; face < count; ++face) {
        const std::string name = original.name + "_cloned[" + std::to_string(face) + "]";
        renderers_.push_back(first->scene().duplicateEntity(original, name).firstComponent<MeshRenderer>());
    }
    hideAll();
}

void FaceRenderers::hideAll() const {
    // Both flags go down here and up in show; a caller that switches only one must set the other
    // itself.
    for (MeshRenderer* renderer : renderers_) renderer->entity().visible = renderer->enabled = false;
}

void FaceRenderers::show(int face) const {
    MeshRenderer& renderer = (*this)[face];
    renderer.entity().visible = renderer.enabled = true;
}

}  // namespace zelvo
