/*
 * Places freckles and highlighter on 3D face meshes, one slot to a face. Events choose a face and
 * store or apply a strength for it; updates then copy the meshes and matrices of the current
 * result into the slots. The strength controls act on the selection made before them, so the index
 * has to arrive first.
 */
#include "makeup/face_overlays.h"

#include <utility>

#include "core/face/face_surface.h"
#include "core/face/face_values.h"
#include "core/numbers.h"

namespace zelvo::makeup {
namespace {

constexpr std::size_t minHighlightVertices = 1200;

/// All slots for a negative face, and none for a face that has no slot.
template <class Slot>
std::span<Slot> selected(std::span<Slot> slots, int face) {
    // With five slots, -1 gives all five, 2 gives the third alone, and 5 gives none, so callers
    // can loop without a range check.
    if (face < 0) return slots;
    return face < std::ssize(slots) ? slots.subspan(static_cast<std::size_t>(face), 1) : std::span<Slot>();
}

void fit(MeshRenderer& slot, const FaceMeshRecord& record, std::string_view model, std::string_view mvp) {
    takeSurface(*slot.mesh, record);
    slot.block->set(model, record.modelMatrix);
    slot.block->set(mvp, record.mvpMatrix);
}

}  // namespace

MeshRenderer& addFaceSlot(SceneBuilder& scene, const Camera& camera, std::string name, MaterialPtr material) {
    MeshRenderer& slot = scene.mesh(camera, std::move(name), std::move(material), makeFaceSurfaceMesh());
    // The block takes this slot's own matrices, so it must exist before fit() first writes to it.
    slot.block = makePropertyBlock();
    return slot;
}

void Face3DSystem::onStart() {
    if (!slots_.empty()) slots_.front().facevisable = true;
}

// A slot's position is the index of the face it draws, so the order in which the renderers are
// added matters.
void Face3DSystem::onComponentAdded(Component& component) {
    auto* renderer = dynamic_cast<MeshRenderer*>(&component);
    if (renderer != nullptr && component.entity().name.starts_with("face")) slots_.push_back({renderer});
}

void Face3DSystem::onComponentRemoved(Component& component) {
    std::erase_if(slots_, [&](const Slot& slot) { return slot.faceComp == &component; });
}

void Face3DSystem::onUpdate(double /*seconds*/) {
    const auto result = host().currentAlgorithmResult();
    if (!result) return;
    // Everything is hidden first, so that the slot of a face that has left does not stay on.
    // Without a result the function has returned already, and the slots keep their state.
    for (const Slot& slot : slots_) slot.faceComp->entity().visible = false;
    for (int face = 0; face < result->faceCount() && face < std::ssize(slots_); ++face) {
        const Slot& slot = slots_[static_cast<std::size_t>(face)];
        if (!slot.facevisable) continue;
        const FaceMeshRecord* record = result->faceMeshRecord(face);
        // A face without a mesh ends the update, which leaves it and the faces after it hidden.
        if (record == nullptr) return;
        slot.faceComp->entity().visible = true;
        fit(*slot.faceComp, *record, "u_Model", "u_MVP");
    }
}

void Face3DSystem::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    if (control->tag == currentIndexTag) {
        // The first selection replaces the one that the package starts with; later ones add to it.
        if (!std::exchange(indexInited, true) && !slots_.empty()) slots_.front().facevisable = false;
        // Flooring sends 1.7 to face 1, and -0.5 to -1, which means all. Selecting 2 and then 1
        // leaves both of those slots on and the first one off.
        selection_ = floorToInt(control->value);
        for (Slot& slot : selected<Slot>(slots_, selection_)) slot.facevisable = true;
    } else if (control->tag == "ZVMakeupFreckle") {
        for (const Slot& slot : selected<Slot>(slots_, selection_))
            slot.faceComp->material->set("intensity", control->value);
    }
}

// Entities are found by name. A missing one leaves its renderer null, and updates pass over that
// slot.
void Makeup3d::onStart() {
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].renderer = find<MeshRenderer>(slotNames[i]);
}

void Makeup3d::onUpdate(double /*seconds*/) {
    const auto result = host().currentAlgorithmResult();
    for (int face = 0; face < std::ssize(slots_); ++face) {
        const auto [renderer, intensity] = slots_[static_cast<std::size_t>(face)];
        if (renderer == nullptr) continue;
        // The first slot stays visible even without a face, while the others need theirs to be
        // present.
        renderer->entity().visible = face == 0 || (result && face < result->faceCount());
        const FaceMeshRecord* record = result ? result->faceMeshRecord(face) : nullptr;
        // Smaller meshes are skipped, and the slot then keeps the last surface, matrices and
        // opacity it was given.
        if (record == nullptr || record->vertices.size() < minHighlightVertices) continue;
        renderer->enabled = true;
        fit(*renderer, *record, "uModel", "uMVP");
        // Events only store the strength; it reaches the renderer here, with the next mesh that is
        // accepted.
        renderer->block->set("uOpacity", intensity);
    }
}

void Makeup3d::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control) return;
    if (control->tag == currentIndexTag) selection_ = floorToInt(control->value);
    if (control->tag != "ZVMakeupHighlight") return;
    for (Slot& slot : selected<Slot>(slots_, selection_)) slot.intensity = control->value;
}

}  // namespace zelvo::makeup
