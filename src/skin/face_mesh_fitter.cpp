/*
 * Derives 145 points from a face's 106 landmarks and keeps them in one mesh for all faces. The
 * same function places them on the standard face, for texture coordinates and triangles, and on
 * each detected face, for positions. Its order of points must therefore stay the same for both, or
 * the triangles would join the wrong points.
 */
#include "skin/face_mesh_fitter.h"

#include <numbers>
#include <numeric>

#include "core/face/face_contours.h"
#include "core/face/standard_face.h"
#include "core/face/triangulation.h"

namespace zelvo {
namespace {

using namespace landmark;
using Points = std::array<glm::vec2, FaceMeshFitter::pointsPerFace>;

// The rim has 32 points, 17 around the jaw and 15 above it, which is what makes 256 triangles of 145 points.
constexpr int foreheadPoints = 7;
constexpr int upperRimPoints = 15;
constexpr float rimScale = 1.2F;
/// In face units.
constexpr float foreheadArcHeight = 0.75F;
constexpr float rimHeight = 1.45F;

Points pointsOf(const Landmarks106& base) {
    const glm::vec2 centre = 0.5F * (base[leftTemple] + base[rightTemple]);
    const glm::vec2 right = base[rightTemple] - centre;
    // One face unit long, so the arc heights can be given in face units. The vector to the right
    // is half the distance between the temples.
    const glm::vec2 up = (base[noseRoot] - base[chin]) / faceChinDepth;

    Points points{};
    auto next = std::copy(base.begin(), base.end(), points.begin());
    const auto addArc = [&](int count, float width, float height) {
        for (int i = 1; i <= count; ++i) {
            // Dividing by count + 1 leaves out both ends of the arc: seven points stand at 22.5 to
            // 157.5 degrees, and none falls on a temple.
            const float angle = std::numbers::pi_v<float> * float(i) / float(count + 1);
            *next++ = centre + width * std::cos(angle) * right + height * std::sin(angle) * up;
        }
    };
    addArc(foreheadPoints, 1, foreheadArcHeight);
    addArc(upperRimPoints, rimScale, rimHeight);
    // Every second jaw point, pushed out from the centre. These 17 complete the sum: 106 + 7 + 15
    // + 17 = 145.
    for (std::size_t i = 0; i < jaw.count; i += 2) *next++ = glm::mix(centre, base[jaw[i]], rimScale);
    return points;
}

}  // namespace

MeshPtr FaceMeshFitter::makeMesh() {
    Points uv = pointsOf(standardLandmarks());
    std::ranges::transform(uv, uv.begin(), faceUnitsToUv);
    std::vector<Index> all(uv.size());
    std::iota(all.begin(), all.end(), 0);
    const std::vector<Index> triangles = triangulate(uv, all);

    std::vector<Vertex> vertices;
    std::vector<Index> indices;
    for (std::size_t face = 0; face < maxFaces; ++face) {
        // The offset is the vertex count so far, so the indices of a face go in before its
        // vertices. The third face starts at 290.
        for (const Index corner : triangles) indices.push_back(static_cast<Index>(vertices.size()) + corner);
        for (const glm::vec2 point : uv) vertices.push_back({.texCoord = {point, 0}});
    }
    auto mesh = std::make_shared<Mesh>(vertices, indices);
    mesh->setIndexCount(0, 0);
    return mesh;
}

void FaceMeshFitter::fit(const AlgorithmFrameResult& result, Size picture) {
    // Faces that are already fitted are not written again.
    if (!mesh_ || result.faces() == fitted_) return;
    fitted_ = result.faces();

    const std::span<Vertex> vertices = mesh_->editVertices();
    // Faces beyond the mesh's slots are left out: 725 vertices hold five.
    const std::size_t count = std::min(std::size_t(result.faceCount()), vertices.size() / pointsPerFace);
    auto vertex = vertices.begin();
    for (std::size_t face = 0; face < count; ++face) {
        const Landmarks106 base = inPixels((*fitted_)[face].base.points106, picture.vec());
        const float unit = eyeLine(base).length();
        for (const glm::vec2 point : pointsOf(base)) {
            // The normal's x carries the length of the eye line in pixels, as a scale for the
            // face, and not a direction.
            vertex->position = {point, 0};
            vertex++->normal.x = unit;
        }
    }
    // Two faces draw 1536 indices. Slots after them may hold old positions, which this count keeps
    // from being drawn.
    mesh_->setIndexCount(0, count * submeshIndicesCount);
}

glm::mat4 pixelToClip(Size picture) {
    // Pixel (0, 0) goes to (-1, 1) and the far corner to (1, -1). The lower bound of 1 avoids a
    // division by zero for an empty picture.
    const glm::vec2 scale = 2.0F / glm::max(picture.vec(), 1.0F);
    return {{scale.x, 0, 0, 0}, {0, -scale.y, 0, 0}, {0, 0, 1, 0}, {-1, 1, 0, 1}};
}

}  // namespace zelvo
