/*
 * Draws the skin-unification image of each analysed face as a textured quad. Every update hides
 * all quads, then pairs records with renderers in order and fills in mesh, strength and image
 * before showing each one.
 */
#include "skin/face_beauty.h"

namespace zelvo::face_beauty {
namespace {

constexpr int maxFaces = 5;
// The threshold applies after this scaling: a slider at 1 draws with 0.6, while one at 0.001 gives
// 0.0006 and draws nothing.
constexpr double fullStrength = 0.6;
constexpr double drawThreshold = 0.001;
constexpr const char* patchUniform = "u_gan";

}  // namespace

void CorvinAlgorithm::onStart() {
    renderers_ = FaceRenderers(find<MeshRenderer>("face_gan"), maxFaces);
    // onUpdate uploads into this texture and does not replace it, so each renderer needs one from
    // the start.
    for (int face = 0; face < renderers_.count(); ++face) renderers_[face].material->set(patchUniform, makeTexture());
}

void CorvinAlgorithm::onUpdate(double /*seconds*/) {
    renderers_.hideAll();
    const auto result = host().currentAlgorithmResult();
    const double strength = intensity_ * fullStrength;
    if (!result || std::abs(strength) <= drawThreshold) return;

    int face = 0;
    for (const SkinUnifyRecord& record : result->skinUnifyRecords()) {
        // Records beyond the last renderer are dropped.
        if (face == renderers_.count()) break;
        const MeshRenderer& renderer = renderers_[face];
        placeQuad(*renderer.mesh, record);
        renderer.material->set("u_intensity", strength);
        renderer.material->texture(patchUniform)->uploadImage(record.image);
        renderers_.show(face++);
    }
}

void CorvinAlgorithm::onEvent(const Event& event) {
    if (const auto control = event.control(); control && control->tag == intensityKey) intensity_ = control->value;
}

void placeQuad(Mesh& mesh, const SkinUnifyRecord& record) {
    const auto cornerAt = [&](glm::vec2 uv) {
        // The matrix maps pixel centres, hence the half pixel taken off before it and added after
        // it. In an image 256 wide, u = 0 is -0.5 and u = 1 is 255.5.
        const glm::vec2 pixel = record.matrix * glm::vec3(uv * record.image->size().vec() - 0.5F, 1);
        return Vertex{{pictureToDevice((pixel + 0.5F) / record.sourceSize.vec()), 0}, {uv, 0}};
    };
    // The triangles share the edge between corners 1 and 2 and wind the same way.
    const std::array corners{cornerAt({0, 1}), cornerAt({1, 1}), cornerAt({0, 0}), cornerAt({1, 0})};
    constexpr std::array<Index, 6> indices{0, 1, 2, 1, 3, 2};
    mesh.assign(corners, indices);
}

}  // namespace zelvo::face_beauty
