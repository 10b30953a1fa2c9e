/*
 * Keeps the passes of one effect in step with the output, the slider and the pet's face. onStart
 * looks the parts up by name, and later steps pass over those that are absent. onUpdate sizes the
 * blur and rebuilds the pet's mesh on each call, while the two strengths change only with the
 * slider's events.
 */
#include "adjust/unsharpen.h"

#include "core/base_size.h"

namespace zelvo {
namespace {

// Pet types.
constexpr int cat = 1;
constexpr int dog = 2;

}  // namespace

void TempScriptVek::onStart() {
    blurX_ = materialOf("EntityBlurX");
    blurY_ = materialOf("EntityBlurY");
    filter_ = materialOf("SkinSegFilter");
    dehaze_ = materialOf("EntityDehaze");
    pet_ = find<MeshRenderer>("pet");
    if (dehaze_) dehaze_->set("intensity", 0.0);
}

void TempScriptVek::onUpdate(double /*seconds*/) {
    updateBlur();
    updatePet();
}

void TempScriptVek::onEvent(const Event& event) {
    const auto control = event.control();
    if (!control || control->tag != "unsharpen") return;
    if (filter_) filter_->set("intensity", control->value);
    if (dehaze_) dehaze_->set("intensity", 0.1 * control->value);
}

void TempScriptVek::parseMesh(std::string_view data) {
    // Compares address and length, not the text, so a frame with the same kind of pet costs no
    // parsing. The text must therefore stay in place, unchanged, while this object uses it.
    if (data.data() == parsedText_.data() && data.size() == parsedText_.size()) return;
    parsed_ = parseMeshData(data);
    parsedText_ = data;
}

void TempScriptVek::updateBlur() {
    const TexturePtr& output = scene().output();
    if (!output || !blurX_ || !blurY_) return;
    const glm::dvec2 step = getXYScale(output->size()) / NormalizationSize;
    // 0.1 * 30 gives 3 samples. GaussianBlurScale then stretches sigma and step alike, so the
    // curve keeps its shape over twice the distance.
    const double samples = skinMapBlurIntensity * MaxGaussianBlurSample;
    const glm::dvec2 sigma = samples * step / RadiusOverSigma;
    blurX_->setAll(
        {{"u_sampleX", samples}, {"u_sigmaX", GaussianBlurScale * sigma.x}, {"u_stepX", GaussianBlurScale * step.x}});
    blurY_->setAll(
        {{"u_sampleY", samples}, {"u_sigmaY", GaussianBlurScale * sigma.y}, {"u_stepY", GaussianBlurScale * step.y}});
}

void TempScriptVek::updatePet() {
    if (pet_ == nullptr) return;
    // Emptied first, so that no early return below leaves the last face's mesh on show.
    pet_->mesh->assign({}, {});
    const auto result = host().currentAlgorithmResult();
    const PetFaceRecord* pet = result && result->petFaceCount() > 0 ? result->petFaceRecord(0) : nullptr;
    pet_->enabled = pet != nullptr;
    if (pet == nullptr) return;

    pet_->material->set("u_face_pet_type", double(pet->type));
    if (pet->type == cat) {
        parseMesh(catMeshText());
    } else if (pet->type == dog) {
        parseMesh(dogMeshText());
    } else {
        return;
    }
    if (pet->points.size() < parsed_.vertices.size()) {
        // Without a landmark for every vertex the mesh would fold over the picture.
        pet_->enabled = false;
        // Short counts of 40, 40 and 41 in a row are logged twice: only a changed count, or a
        // shortage after a good frame, is news.
        if (shortPet_ != pet->points.size()) {
            host().log(LogLevel::Warning, "a pet with " + std::to_string(pet->points.size()) +
                                              " landmarks is left out: its mesh needs " +
                                              std::to_string(parsed_.vertices.size()));
        }
        shortPet_ = pet->points.size();
        return;
    }
    shortPet_.reset();
    std::vector<Vertex> vertices;
    vertices.reserve(parsed_.vertices.size());
    for (std::size_t k = 0; k < parsed_.vertices.size(); ++k) {
        // Landmark k places vertex k, and the parsed vertex becomes its texture coordinate;
        // landmarks beyond the last vertex go unused.
        const glm::vec2 landmark = pet->points[k];
        vertices.push_back({.position = {landmark, 0}, .texCoord = {parsed_.vertices[k], 0}});
    }
    pet_->mesh->assign(vertices, parsed_.indices);
}

}  // namespace zelvo
