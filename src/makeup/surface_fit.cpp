/*
 * Fits an image to the faces in the picture. Events store the image, blend mode, distortion and
 * rectangle; onUpdate then applies a completed rectangle and, when a fit is due, copies each
 * face's surface, matrices and masks to its slot. Between fits the slots keep what they were
 * given, so the relief does not follow a moving face.
 */
#include "makeup/surface_fit.h"

#include <utility>

#include "core/face/face_surface.h"
#include "core/numbers.h"

namespace zelvo::surface_fit {
namespace {

constexpr std::size_t minSurfaceVertices = 1200;
constexpr double screenBoxLift = 0.02;

struct MaskUniforms {
    std::string_view texture;
    std::string_view matrix;
    std::string_view detected;
};

constexpr MaskUniforms faceMask{"uFaceSeg", "uFaceSegMVP", "uFaceSegDetected"};
constexpr MaskUniforms teethMask{"uTeethSeg", "uTeethSegMVP", "uTeethSegDetected"};

void FaceSegMaterialUpdate(const std::optional<FaceMaskRecord>& record, const MaskUniforms& names, Material& material) {
    // Without a record only this flag changes; the matrix and image of an earlier fit stay in the
    // material.
    material.set(names.detected, record ? 1.0 : 0.0);
    if (!record) return;
    const auto& p = record->warpMatrix;
    // The lower limit keeps the division below from dividing by zero.
    const float side = std::max(0.001F, record->maskSize);
    // glm takes columns, so the rows are written as columns here and transposed afterwards. With
    // p[0] = 1, p[1] = 0, p[2] = 64 and a mask size of 256, x = 64 maps to (64 + 64) / 256 = 0.5.
    const glm::mat4 rows(glm::vec4(p[0], p[1], 0, p[2]) / side, glm::vec4(p[3], p[4], 0, p[5]) / side,
                         glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
    material.set(names.matrix, glm::transpose(rows));
    material.texture(names.texture)->uploadImage(record->maskImage);
}

void setScreenBox(const FaceMeshRecord& mesh, DrawPropertyBlock& block) {
    // The limits start inverted so that the first vertex replaces them; a mesh without usable
    // vertices leaves minUVX at 1000 and maxUVX at 0.
    glm::vec2 low(1000);
    glm::vec2 high(0);
    for (const glm::vec3 vertex : mesh.vertices) {
        const glm::vec4 clip = mesh.mvpMatrix * glm::vec4(vertex, 1);
        if (clip.w == 0) continue;
        // Dividing by w gives -1 to 1 across the screen, which becomes 0 to 1: 0.2 turns into 0.6.
        const glm::vec2 at = glm::vec2(clip) / clip.w * 0.5F + 0.5F;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    block.setAll(
        {{"minUVX", low.x}, {"maxUVX", high.x}, {"minUVY", low.y + screenBoxLift}, {"maxUVY", high.y + screenBoxLift}});
}

}  // namespace

void Face3DSystem::onStart() {
    control = materialOf("control");
    if (control) control->set("blendMode", 0.0);
}

void Face3DSystem::onComponentAdded(Component& component) {
    auto* renderer = dynamic_cast<MeshRenderer*>(&component);
    if (renderer != nullptr && component.entity().name.starts_with("face")) {
        faceComp.push_back(renderer);
        // fitFaces() writes to the block and uploads into the mask textures without checking them,
        // so both are made as soon as the slot appears.
        if (!renderer->block) renderer->block = makePropertyBlock();
        for (const MaskUniforms& mask : {faceMask, teethMask}) renderer->material->set(mask.texture, makeTexture());
    } else if (tableComp == nullptr) {
        tableComp = dynamic_cast<KeyValueTable*>(&component);
    }
}

void Face3DSystem::onComponentRemoved(Component& component) {
    std::erase(faceComp, &component);
    // Without a table, fitFaces() falls back to a strength of 1.
    if (dynamic_cast<KeyValueTable*>(&component) != nullptr) tableComp = nullptr;
}

void Face3DSystem::onEvent(const Event& event) {
    if (!control) return;
    if (event.tag() == imageKey) control->set("uTex", host().hostUserTexture(imageKey));
    const auto change = event.control();
    if (!change) return;
    const auto [key, value] = *change;
    // The pass sees the new distortion at once, but the rectangle's margin uses it only when the
    // next maxY arrives.
    if (key == "distortion_intensity") control->set("intensity", disIntensity = value);
    if (key == "input_material_blend_mode") control->set("blendMode", value);
    if (key == "update_alg_cache" && value == 1) first = true;
    takeBound(key, value);
}

void Face3DSystem::takeBound(std::string_view key, double value) {
    double* bound = key == "minX"   ? &u_MinXY.x
                    : key == "minY" ? &u_MinXY.y
                    : key == "maxX" ? &u_MaxXY.x
                    : key == "maxY" ? &u_MaxXY.y
                                    : nullptr;
    if (bound == nullptr) return;
    *bound = value;
    // The app sends the four in this order.
    if (key == "minX") diff = -100;
    // The largest bound sets the margin. For 0.3, 0.25, 0.7 and 0.5 the terms are -0.012, -0.015,
    // 0.012 and 0, so diff ends at 0.012. The reset at minX keeps an earlier, larger rectangle
    // from counting.
    diff = std::max(diff, 0.06 * value - 0.03);
    if (key == "maxY") canUpdate = true;
}

void Face3DSystem::onUpdate(double /*seconds*/) {
    if (!control) return;
    // The flag is cleared as it is read, because the margin is added to the stored bounds and
    // would otherwise be added again in every frame. With diff 0.012 and distortion 0.5, minX 0.3
    // becomes 0.294 and maxX 0.7 becomes 0.706. The app should therefore send all four bounds anew
    // each time.
    if (std::exchange(canUpdate, false)) {
        u_MinXY -= disIntensity * diff;
        u_MaxXY += disIntensity * diff;
        control->set("u_MinXY", toFiniteFloats(u_MinXY));
        control->set("u_MaxXY", toFiniteFloats(u_MaxXY));
    }
    // An unfinished fit is tried again in the next frame.
    if (first) first = !fitFaces();
}

bool Face3DSystem::fitFaces() {
    const double strength = tableComp != nullptr ? tableComp->real("intensity", 1) : 1;
    // Hiding every slot first clears faces that have since left. With no result or no face the
    // loop does not run, the fit counts as done, and the slots stay hidden until the app asks
    // again.
    for (const MeshRenderer* slot : faceComp) slot->entity().visible = false;
    const auto result = host().currentAlgorithmResult();
    for (int face = 0; result && face < std::min(result->faceCount(), static_cast<int>(faceComp.size())); ++face) {
        const FaceMeshRecord* mesh = result->faceMeshRecord(face);
        if (mesh == nullptr) return false;
        const MeshRenderer& slot = *faceComp[static_cast<std::size_t>(face)];
        setScreenBox(*mesh, *slot.block);
        // A mesh with too few vertices keeps its slot hidden, and its surface is not copied.
        slot.entity().visible = mesh->vertices.size() >= minSurfaceVertices;
        if (slot.entity().visible) takeSurface(*slot.mesh, *mesh);
        slot.block->setAll({{"uModel", mesh->modelMatrix}, {"uMVP", mesh->mvpMatrix}, {"intensity", strength}});

        const Size picture = host().hostInputSize();
        slot.material->set("pictureSize", picture.vec());
        FaceSegMaterialUpdate(faceMaskRecord(*result->faceBaseRecord(face), picture), faceMask, *slot.material);
        FaceSegMaterialUpdate(teethMaskRecord(*result->faceBaseRecord(face), picture), teethMask, *slot.material);
    }
    return true;
}

}  // namespace zelvo::surface_fit
