#include "core/analysis/frame_result.h"

namespace zelvo {

const NodeResult* AlgorithmFrameResult::resultOf(GraphNodeRef ref) const {
    const GraphNode* node = graph_.find(ref);
    return node != nullptr ? node->result.get() : nullptr;
}

const NodeInfoMap* AlgorithmFrameResult::nodeResultOf(GraphNodeRef ref) const {
    const NodeResult* result = resultOf(ref);
    return result != nullptr ? &result->info : nullptr;
}

TexturePtr AlgorithmFrameResult::nodeOutputTexture(GraphNodeRef ref, int output) const {
    const NodeResult* result = resultOf(ref);
    if (result == nullptr || output < 0 || output >= std::ssize(result->outputTextures)) return nullptr;
    return result->outputTextures[static_cast<std::size_t>(output)];
}

std::optional<glm::mat4> AlgorithmFrameResult::nodeFaceTransform(GraphNodeRef ref, int face) const {
    const NodeResult* result = resultOf(ref);
    if (result == nullptr || face < 0 || face >= std::ssize(result->faceTransforms)) return std::nullopt;
    return result->faceTransforms[static_cast<std::size_t>(face)];
}

}  // namespace zelvo
