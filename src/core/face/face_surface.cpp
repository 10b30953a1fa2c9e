/*
 * Fits a fixed grid of 33 by 41 vertices to a face. grid() ties each vertex once to a triangle of
 * the standard face, with weights and a depth. fitFaceSurface() then applies those weights to the
 * actual landmarks, so per face only the positions, normals and matrices are computed.
 * makeFaceSurfaceMesh() supplies the mesh with the same vertex order, and takeSurface() copies a
 * fitted record into it.
 */
#include "core/face/face_surface.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "core/face/curves.h"
#include "core/face/standard_face.h"
#include "core/face/triangulation.h"

namespace zelvo {
namespace {

constexpr std::size_t columns = 33;
constexpr std::size_t rows = 41;
/// In face units. It only has to hold every vertex.
constexpr float depthRange = 4;

/// A vertex of the grid, and the triangle of the 248 points that carries it.
struct GridPoint {
    glm::vec2 place{};
    float depth = 0;
    std::array<Index, 3> corners{};
    glm::vec3 weights{};
};

// The outline is an ellipse below the eyes and a fuller curve above them: halfway to the chin it
// keeps 0.87 of the width, halfway to the hairline 0.94. The floor of 0.02 leaves the end rows
// about 0.14 of the width, so they do not shrink to a point.
float halfWidthAt(float y) {
    const float share = y > 0 ? y / faceChinDepth : -y / faceForeheadHeight;
    return faceHalfWidth * std::sqrt(std::max(1 - std::pow(share, y > 0 ? 2.0F : 3.0F), 0.02F));
}

float depthAt(glm::vec2 place) {
    struct Bump {
        glm::vec2 centre, radii;
        float height;
    };
    static const Bump bumps[]{
        {{0, 0.25F}, {0.13F, 0.3F}, 0.16F},      // Bridge of the nose
        {{0, 0.55F}, {0.2F, 0.15F}, 0.26F},      // Its tip
        {{0.47F, 0}, {0.3F, 0.2F}, -0.12F},      // Eye sockets
        {{0.62F, 0.48F}, {0.3F, 0.25F}, 0.08F},  // Cheekbones
        {{0, 1.08F}, {0.38F, 0.2F}, 0.1F},       // Lips
        {{0, 1.6F}, {0.3F, 0.18F}, 0.12F},       // Chin
    };
    const glm::vec2 onSkull = (place - glm::vec2(0, 0.3F)) / glm::vec2(1.2F, 1.9F);
    // The base is an ellipsoid, cut off at depth 0 beyond its rim.
    float depth = std::sqrt(std::max(1 - glm::dot(onSkull, onSkull), 0.0F));
    for (const Bump& bump : bumps) {
        // Taking the absolute x mirrors each bump, so one entry serves both eye sockets or both
        // cheekbones.
        const glm::vec2 offset = (glm::vec2(std::abs(place.x), place.y) - bump.centre) / bump.radii;
        depth += bump.height * std::exp(-glm::dot(offset, offset));
    }
    return depth;
}

GridPoint makeGridPoint(glm::vec2 place) {
    GridPoint point{place, depthAt(place)};
    const glm::vec2 uv = faceUnitsToUv(place);
    const std::span<const Index> triangles = faceTriangles();
    float deepest = std::numeric_limits<float>::lowest();
    // Looks for the triangle whose smallest weight is largest and stops at the first that contains
    // the point, where no weight is negative. A point outside them all keeps the triangle it
    // misses by least, and its negative weight extrapolates: weights of -0.1, 0.4 and 0.7 beat a
    // triangle with -0.3.
    for (auto corner = triangles.begin(); corner != triangles.end() && deepest < 0; corner += 3) {
        const glm::vec2 a = standardFaceUv()[corner[0]], b = standardFaceUv()[corner[1]],
                        c = standardFaceUv()[corner[2]];
        // Dividing by the triangle's own signed area cancels its winding, so either direction
        // gives positive weights inside.
        const glm::vec3 weights =
            glm::vec3(signedArea(uv, b, c), signedArea(a, uv, c), signedArea(a, b, uv)) / signedArea(a, b, c);
        const float inside = std::min({weights.x, weights.y, weights.z});
        if (inside <= deepest) continue;
        deepest = inside;
        point.corners = {corner[0], corner[1], corner[2]};
        point.weights = weights;
    }
    return point;
}

const std::vector<GridPoint>& grid() {
    // Built on first use and then shared by all faces, since it depends on the standard face
    // alone. Vertices go row by row from the hairline down, and left to right within a row;
    // normalsOf() and the index list rely on that order.
    static const std::vector<GridPoint> points = [] {
        std::vector<GridPoint> made;
        for (std::size_t row = 0; row < rows; ++row) {
            const float y = glm::mix(-faceForeheadHeight, faceChinDepth, float(row) / (rows - 1));
            for (std::size_t column = 0; column < columns; ++column) {
                made.push_back(makeGridPoint({halfWidthAt(y) * (2 * float(column) / (columns - 1) - 1), y}));
            }
        }
        return made;
    }();
    return points;
}

std::vector<glm::vec3> normalsOf(const std::vector<glm::vec3>& vertices) {
    std::vector<glm::vec3> normals;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::size_t row = i / columns, column = i % columns;
        // Takes the difference between the neighbours on both sides, or on the border between the
        // vertex and its one neighbour.
        const glm::vec3 right = vertices[column + 1 < columns ? i + 1 : i] - vertices[column > 0 ? i - 1 : i];
        const glm::vec3 up = vertices[row > 0 ? i - columns : i] - vertices[row + 1 < rows ? i + columns : i];
        const glm::vec3 normal = glm::cross(right, up);
        const float length = glm::length(normal);
        // Collapsed vertices give a length of zero, which cannot be normalised, so they face the
        // viewer instead.
        normals.push_back(std::isnormal(length) ? normal / length : glm::vec3(0, 0, 1));
    }
    return normals;
}

}  // namespace

FaceMeshRecord fitFaceSurface(std::span<const glm::vec2> landmark248, Size picture) {
    const auto pixelOf = [&](std::size_t point) { return landmark248[point] * picture.vec(); };
    const Chord eyes(pixelOf(landmark::leftEye.centre), pixelOf(landmark::rightEye.centre));

    FaceMeshRecord record;
    for (const GridPoint& point : grid()) {
        const auto& [a, b, c] = point.corners;
        // The matrix product is the weighted sum of the three corners in pixels.
        const glm::vec2 local = eyes.toLocal(glm::mat3x2(pixelOf(a), pixelOf(b), pixelOf(c)) * point.weights);
        // Moves the origin from the left eye to the midpoint between the eyes and turns y up.
        record.vertices.emplace_back(local.x - 0.5F, -local.y, point.depth);
    }
    record.normals = normalsOf(record.vertices);

    // The world is the picture in pixels, with y up from its top left corner.
    const glm::vec2 origin = eyes.toPicture({0.5F, 0});
    const glm::vec2 right = eyes.toPicture({1.5F, 0}) - origin;
    // At least one pixel, so that the depth range below never becomes empty.
    const float scale = std::max(eyes.length(), 1.0F);
    // Turns, scales and shifts in one step. For level eyes 100 pixels apart around (300, 400), x
    // and y are scaled by 100 and the origin lands at (300, -400).
    record.modelMatrix = {
        {right.x, -right.y, 0, 0}, {right.y, right.x, 0, 0}, {0, 0, scale, 0}, {origin.x, -origin.y, 0, 1}};
    const float depth = depthRange * scale;
    record.mvpMatrix = glm::ortho(0.0F, picture.vec().x, -picture.vec().y, 0.0F, -depth, depth) * record.modelMatrix;
    return record;
}

MeshPtr makeFaceSurfaceMesh() {
    std::vector<Vertex> vertices;
    for (const GridPoint& point : grid()) {
        // The normal is only a start value, which takeSurface() overwrites.
        vertices.push_back({{point.place.x, -point.place.y, point.depth}, {faceUnitsToUv(point.place), 0}, {0, 0, 1}});
    }
    std::vector<Index> indices;
    for (Index corner = 0; corner < columns * (rows - 1); ++corner) {
        // The last column has no cell to its right; without the skip, triangles would join one
        // row's end to the next row's start.
        if (corner % columns == columns - 1) continue;
        const Index below = corner + columns;
        // Two triangles per cell, both clockwise from the front: cell 0 gives 0, 1, 33 and 1, 34,
        // 33.
        indices.insert(indices.end(), {corner, corner + 1, below, corner + 1, below + 1, below});
    }
    return std::make_shared<Mesh>(vertices, indices);
}

void takeSurface(Mesh& mesh, const FaceMeshRecord& record) {
    const std::size_t count = std::min({mesh.vertices().size(), record.vertices.size(), record.normals.size()});
    // Normals follow from the vertices, so they need no comparing.
    if (std::ranges::equal(mesh.vertices(), record.vertices, {}, &Vertex::position)) return;
    // Reached only when a position differs, so an equal record leaves the mesh untouched. If the
    // sizes differ, just the vertices that both have are written.
    const std::span<Vertex> vertices = mesh.editVertices();
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i].position = record.vertices[i];
        vertices[i].normal = record.normals[i];
    }
}

}  // namespace zelvo
