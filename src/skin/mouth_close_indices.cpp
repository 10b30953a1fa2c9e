#include "skin/mouth_close_indices.h"

#include "core/face/standard_face.h"
#include "core/face/triangulation.h"

namespace zelvo {
namespace {

using namespace landmark;

constexpr std::size_t indexCount = 1113;
// The list always begins and ends with these. None of them reaches into the opening.
constexpr std::array<Index, 12> firstTriangles{183, 172, 171, 236, 235, 13, 238, 14, 15, 14, 13, 108};
constexpr std::array<Index, 3> lastTriangle{216, 217, 232};

}  // namespace

std::vector<Index> mouthCloseIndices() {
    std::vector<Index> chosen;
    for (const Run run :
         {jaw, noseBridge, noseUnderside, Run{leftOfNoseRoot, 6}, Run{extension.first, count248 - extension.first}}) {
        for (std::size_t i = 0; i < run.count; ++i) chosen.push_back(static_cast<Index>(run[i]));
    }
    const std::vector<Index> all = triangulate(standardFaceUv(), chosen);

    // There are a few triangles too many. Those inside an eye can be spared without losing a point.
    std::size_t surplus = firstTriangles.size() + all.size() + lastTriangle.size() - indexCount;
    const auto onLeftEye = [](Index point) { return point >= leftEyeContour.first && point <= leftEyeContour.last(); };
    std::vector<Index> indices(firstTriangles.begin(), firstTriangles.end());
    for (auto corner = all.begin(); corner != all.end(); corner += 3) {
        if (surplus > 0 && std::all_of(corner, corner + 3, onLeftEye)) {
            surplus -= 3;
        } else {
            indices.insert(indices.end(), corner, corner + 3);
        }
    }
    indices.insert(indices.end(), lastTriangle.begin(), lastTriangle.end());
    return indices;
}

}  // namespace zelvo
