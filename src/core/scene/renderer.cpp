/*
 * Turns a mesh, a material and the placement of an entity into draw commands, one for each
 * sub-mesh. The state report is drawn from the same parts, and a clone duplicates them. Without a
 * mesh nothing is recorded, and the report leaves out the counts.
 */
#include "core/scene/renderer.h"

#include "core/scene/entity.h"

namespace zelvo {
namespace {

template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& original) {
    return original ? std::make_shared<T>(*original) : nullptr;
}

}  // namespace

MeshRenderer::MeshRenderer(MaterialPtr drawnWith, MeshPtr mesh) : mesh(std::move(mesh)) {
    // The member belongs to the base class, so the initialiser list cannot set it.
    material = std::move(drawnWith);
}

void MeshRenderer::record(CommandBuffer& commands, const Camera& camera) {
    if (!mesh) return;
    const glm::mat4 transform = camera.viewProjection * entity().worldMatrix();
    for (std::size_t subMesh = 0; subMesh < mesh->subMeshes().size(); ++subMesh) {
        commands.drawMesh(mesh, transform, material, subMesh, 0, block);
    }
}

void MeshRenderer::describe(ValueMap& state) const {
    state.set("@enabled", enabled);
    // An entity that is a whole pass reports the order of its camera.
    if (entity().firstComponent<Camera>() == nullptr) state.set("@order", sortingOrder);
    if (mesh) {
        std::size_t indices = 0;
        // Sums what is drawn, after a cut by setIndexCount, rather than what the mesh stores.
        for (const SubMesh& subMesh : mesh->subMeshes()) indices += subMesh.indexCount;
        state.set("@vertices", static_cast<int>(mesh->vertices().size()));
        state.set("@indices", static_cast<int>(indices));
    }
    if (material) state.setAll(*material);
    if (block) state.setAll(*block);
}

std::unique_ptr<Component> MeshRenderer::clone() const {
    auto twin = std::make_unique<MeshRenderer>(*this);
    // The copy constructor left these three shared with the original, where a uniform set on one
    // renderer would show on both.
    twin->material = copyOf(material);
    twin->block = copyOf(block);
    twin->mesh = copyOf(mesh);
    return twin;
}

}  // namespace zelvo
