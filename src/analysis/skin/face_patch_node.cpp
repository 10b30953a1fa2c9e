/*
 * Runs the retouching method on the crops of the detected faces, up to the limit, and returns a
 * texture for each with the counts that describe their grouping.
 */
#include "analysis/skin/face_patch_node.h"

#include "core/scene/texture.h"

namespace zelvo {

std::optional<NodeResult> FacePatchNode::run(const NodeInput& input) {
    Analyzer& analyzer = input.analyzer;
    NodeResult result;
    for (const FaceRecords& face : *analyzer.faces()) {
        if (std::ssize(result.outputTextures) == maxFaces_) break;
        const auto crop = cropFace(analyzer.picture(), *analyzer.skinMask(), face.base, cropSide_);
        // A face without a crop still takes its slot, so texture i remains that of face i.
        result.outputTextures.push_back(makeTexture(crop ? crop->patchOf(method_(*crop)) : nullptr));
    }
    const std::size_t count = result.outputTextures.size();
    if (count == 0) return std::nullopt;
    // Each face is a group of one texture, and no texture belongs to all.
    result.info = {
        {"groupNum", static_cast<int>(count)}, {"groupTexNumList", std::vector<float>(count, 1)}, {"globalTexNum", 0}};
    return result;
}

}  // namespace zelvo
