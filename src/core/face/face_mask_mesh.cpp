/*
 * Gathers the faces of the frame bundle into one vertex list with two index lists, one for the
 * mask passes and one for the teeth pass. setBrcData() rebuilds the lists only when the bundle's
 * revision has changed, but hands them to the passes on every call. updateGEFeature() separately
 * keeps the passes' size uniform in step with the input.
 */
#include "core/face/face_mask_mesh.h"

#include <algorithm>

#include "core/face/face_keys.h"
#include "core/host/host_services.h"

namespace zelvo {
namespace {

bool isTriangleList(const std::vector<float>* indices, std::size_t pointCount) {
    // The indices arrive as floats and are checked before build() converts them. The comparison is
    // written so that NaN fails it too.
    return indices != nullptr && !indices->empty() && indices->size() % 3 == 0 &&
           std::ranges::all_of(*indices, [&](float index) { return index >= 0 && index < float(pointCount); });
}

}  // namespace

FaceMaskMesh::FaceMaskMesh(Layout layout) : layout_(std::move(layout)) {
    initBrcData();
}

void FaceMaskMesh::initBrcData() {
    const MeshPtr quad = makeFullScreenQuad();
    const std::vector<Index> indices(quad->indices().begin(), quad->indices().end());
    // Replacing the whole struct also resets openMouth to false.
    current_ = {{quad->vertices().begin(), quad->vertices().end()}, indices, indices};
    // Forgetting the revision makes the next setBrcData() read the bundle again, even if that has
    // not changed.
    builtRevision_.reset();
}

bool FaceMaskMesh::updateGEFeature(GeneralEffectFeature& feature) {
    const Size size = feature.scene().host().hostInputSize();
    if (size == lastSize_) return false;
    lastSize_ = size;
    for (const std::string& pass : layout_.passes) feature.setPassVec2(pass, layout_.sizeUniform, size.vec());
    if (!layout_.teethPass.empty()) feature.setPassVec2(layout_.teethPass, layout_.sizeUniform, size.vec());
    return true;
}

bool FaceMaskMesh::setBrcData(GeneralEffectFeature& feature) {
    const FrameBundle& bundle = feature.scene().host().frameBundle();
    if (builtRevision_ != bundle.revision()) {
        std::optional<Lists> built = build(bundle);
        hasFaces_ = built.has_value();
        if (built) current_ = std::move(*built);
        if (!hasFaces_ && !layout_.keepsLastFaces) initBrcData();
        // This has to follow initBrcData(), which clears the revision; otherwise a bundle without
        // faces would be read again on each call.
        builtRevision_ = bundle.revision();
    }
    for (const std::string& pass : layout_.passes) {
        feature.setPassMesh(pass, current_.curVertexList, current_.curIndexList);
    }
    if (!layout_.teethPass.empty()) {
        feature.setPassMesh(layout_.teethPass, current_.curVertexList, current_.curTeethIndexList);
    }
    return hasFaces_;
}

std::optional<FaceMaskMesh::Lists> FaceMaskMesh::build(const FrameBundle& bundle) const {
    const BundlePoints uv(bundle, faceUvKey);
    Lists lists;
    for (int face = 0; face < maxFaces; ++face) {
        const BundlePoints points = facePointsIn(bundle, face);
        if (!points) break;
        const std::vector<float>* triangles = bundle.readFloats(faceIndexKey(face));
        // A missing face merely ends the list, but a malformed one, or too few texture
        // coordinates, discards the faces already gathered as well.
        if (uv.size() < points.size() || !isTriangleList(triangles, points.size())) return std::nullopt;

        lists.openMouth = bundle.readFlag(faceOpenMouthKey(face));
        const float flag = lists.openMouth && !layout_.teethPass.empty() ? 1 : 0;
        // Shifts the indices to this face's share of the vertices: if the first face has 248
        // points, index 5 of the second becomes 253. The layout's teeth triangles are shifted
        // unchecked, so they must stay within a face's points.
        const auto first = static_cast<Index>(lists.curVertexList.size());
        const float unit = glm::distance(points[landmark::leftEye.centre], points[landmark::rightEye.centre]);
        for (std::size_t i = 0; i < points.size(); ++i) {
            lists.curVertexList.push_back({{points[i], 0}, {uv[i], flag}, {unit, 0, 0}});
        }
        for (const float index : *triangles) lists.curIndexList.push_back(first + static_cast<Index>(index));
        for (const Index index : layout_.teethTriangles) lists.curTeethIndexList.push_back(first + index);
    }
    if (lists.curVertexList.empty()) return std::nullopt;
    return lists;
}

}  // namespace zelvo
