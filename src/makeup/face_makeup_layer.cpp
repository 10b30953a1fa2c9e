/*
 * Draws a look as one patch for each face, with a strength worked out from uniforms that the app
 * sets per face. Recording asks for each face's amount, builds the patches when the face list has
 * changed, and draws one sub-mesh with its own property block. Sub-meshes, blocks and uniforms all
 * go by the same face index, so their order must stay that of the face list.
 */
#include "makeup/face_makeup_layer.h"

#include "core/numbers.h"

namespace zelvo::makeup {
namespace {

constexpr std::array<std::string_view, 3> colourUniforms{"colorR", "colorG", "colorB"};

}  // namespace

// The intensity is declared before look_, so it reads the neutral before the look is moved from.
FaceMakeupLayer::FaceMakeupLayer(Look look) : intensity(look.neutral), look_(std::move(look)) {
    material = makeMaterial(*look_.shader, {}, look_.blend);
    sortingOrder = static_cast<int>(look_.coat);
}

// Faces out of range are ignored. Setting one face creates the whole row, in which the others stay
// unset and keep their fallback.
void FaceMakeupLayer::setUniformForFace(std::string_view uniform, int face, double value) {
    if (face < 0 || face >= maxFaceNum) return;
    auto values = uniforms_.find(uniform);
    if (values == uniforms_.end()) values = uniforms_.emplace(uniform, PerFace{}).first;
    values->second[static_cast<std::size_t>(face)] = value;
}

void FaceMakeupLayer::offerColour() {
    // Zero keeps tint() on the look's colour until the app switches this uniform on.
    material->set("inputColor", 0.0);
    // The app switches to its own colour before it has sent one, so that starts as the look's.
    for (int channel = 0; const std::string_view uniform : colourUniforms) {
        material->set(uniform, std::round(look_.colour[channel++] * 1000.0) / 1000);
    }
}

double FaceMakeupLayer::uniformOf(std::string_view uniform, int face, double unset) const {
    const auto values = uniforms_.find(uniform);
    if (values == uniforms_.end() || face >= maxFaceNum) return unset;
    return values->second[static_cast<std::size_t>(face)].value_or(unset);
}

double FaceMakeupLayer::amountOn(int face) const {
    if (face >= maxFaceNum && uniforms_.contains("opacity")) return 0;
    const double strength = std::clamp(uniformOf("intensity", face, intensity), 0.0, 1.0);
    return (strength - look_.neutral) / (1 - look_.neutral) * std::clamp(uniformOf("opacity", face, 1), 0.0, 1.0);
}

glm::vec3 FaceMakeupLayer::tint() const {
    if (!switchedOn(material->real("inputColor"))) return look_.colour;
    const auto& [red, green, blue] = colourUniforms;
    return glm::clamp(glm::dvec3(material->real(red), material->real(green), material->real(blue)), 0.0, 1.0);
}

void FaceMakeupLayer::fitTo(const FaceListPtr& faces) {
    // Lists are compared by pointer, so the mesh is rebuilt only for a new list and not at every
    // recording.
    if (faces == fitted_) return;
    fitted_ = faces;
    mesh_ = std::make_shared<Mesh>();
    blocks_.clear();
    for (const FaceRecords& face : *faces) {
        addPatch(*mesh_, look_.patch, face, host().hostInputSize());
        blocks_.push_back(makePropertyBlock(look_.values));
        blocks_.back()->set("probes", colourProbesOf(face));
    }
}

void FaceMakeupLayer::record(CommandBuffer& commands, const Camera& /*camera*/) {
    const auto result = host().currentAlgorithmResult();
    if (!result) return;
    const glm::vec3 colour = tint();
    for (int face = 0; face < result->faceCount(); ++face) {
        const double amount = amountOn(face);
        if (amount == 0) continue;
        // Comes after the test for zero, so a layer that shows on no face never builds a mesh.
        fitTo(result->faces());
        const auto index = static_cast<std::size_t>(face);
        // Blocks outlive a recording, so the amount and tint are written anew each time.
        blocks_[index]->set("amount", amount);
        blocks_[index]->set("tint", colour);
        commands.drawMesh(mesh_, glm::mat4(1), material, index, 0, blocks_[index]);
    }
}

void FaceMakeupLayer::describe(ValueMap& state) const {
    state.set("@enabled", enabled);
    state.setAll(*material);
    for (const auto& [uniform, values] : uniforms_) {
        ValueList list;
        // Unset faces are listed as empty values, so that a value's position still tells its face.
        for (const auto& value : values) list.push_back(value ? Value(*value) : Value());
        state.set(uniform, std::move(list));
    }
}

FaceMakeupLayer& addLayer(SceneBuilder& scene, const Camera& camera, std::string name, Look look) {
    return scene.seenBy(camera, std::move(name)).attachComponent<FaceMakeupLayer>(std::move(look));
}

}  // namespace zelvo::makeup
