/*
 * Triangulates by adding the chosen points one at a time to a single huge triangle. Each new point
 * removes the triangles whose circumcircle holds it and is then joined to the edge of the hole.
 * The work is done on slanted copies in double precision, while the returned indices refer to the
 * caller's points.
 */
#include "core/face/triangulation.h"

#include <algorithm>
#include <array>
#include <set>

namespace zelvo {
namespace {

using Triangle = std::array<Index, 3>;

// The sign is right only for a clockwise triangle, so every triangle in the list must keep that
// winding. A point exactly on the circle gives 0 and counts as outside.
bool circleHolds(const std::vector<glm::dvec2>& points, const Triangle& triangle, glm::dvec2 point) {
    const auto lifted = [&](Index corner) {
        const glm::dvec2 offset = points[corner] - point;
        return glm::dvec3(offset, glm::dot(offset, offset));
    };
    return glm::determinant(glm::dmat3(lifted(triangle[0]), lifted(triangle[1]), lifted(triangle[2]))) > 0;
}

}  // namespace

// Bowyer, "Computing Dirichlet Tessellations", 1981.
std::vector<Index> triangulate(std::span<const glm::vec2> points, std::span<const Index> chosen) {
    // Mirrored pairs of points lie on one circle, where rounding would decide. A slight slant decides instead.
    constexpr double slant = 1e-3;
    std::vector<glm::dvec2> sites;
    for (const glm::dvec2 point : points) sites.emplace_back(point.x + slant * point.y, point.y);
    const auto frame = static_cast<Index>(sites.size());
    // These three corners get the indices from frame upwards and must lie far outside all points,
    // so that each added point falls within some triangle.
    sites.insert(sites.end(), {{0, -100}, {100, 100}, {-100, 100}});

    std::vector<Triangle> triangles{{frame, frame + 1, frame + 2}};
    for (const Index added : chosen) {
        std::set<std::pair<Index, Index>> rim;
        std::erase_if(triangles, [&](const Triangle& triangle) {
            if (!circleHolds(sites, triangle, sites[added])) return false;
            for (std::size_t i = 0; i < 3; ++i) {
                const Index from = triangle[i], to = triangle[(i + 1) % 3];
                // An edge shared by two removed triangles turns up once in each direction and
                // cancels. Removing (0, 1, 2) and (2, 1, 3) drops the edge between 1 and 2 and
                // leaves four rim edges.
                if (rim.erase({to, from}) == 0) rim.emplace(from, to);
            }
            return true;
        });
        // Rim edges keep their direction, which makes the new triangles clockwise too.
        for (const auto& [from, to] : rim) triangles.push_back({from, to, added});
    }

    std::vector<Index> indices;
    for (const Triangle& triangle : triangles) {
        // The frame's corners have the highest indices, so the largest index tells whether a
        // triangle touches one.
        if (std::ranges::max(triangle) < frame) indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
    return indices;
}

}  // namespace zelvo
