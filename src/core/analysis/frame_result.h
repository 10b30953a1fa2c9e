#pragma once

#include <optional>

#include "core/analysis/algorithm_graph.h"

namespace zelvo {

/// What the analysis found in the input picture. All packages of a player see the same.
struct PictureFindings {
    /// Masks cover the picture at any size. Null where there is none or no package asked.
    ImagePtr skinMask;
    ImagePtr hairMask;
};

/// One package's view of the frame's analysis. What it hands out by pointer is valid until the next frame.
class AlgorithmFrameResult {
public:
    AlgorithmFrameResult(const PictureFindings& findings, const AlgorithmGraph& graph)
        : findings_(findings), graph_(graph) {}

    [[nodiscard]] const ImagePtr& skinMask() const { return findings_.skinMask; }
    [[nodiscard]] const ImagePtr& hairMask() const { return findings_.hairMask; }

    // Each of these gives nothing if the node produced no such thing in this frame.
    [[nodiscard]] const NodeInfoMap* nodeResultOf(GraphNodeRef ref) const;
    [[nodiscard]] TexturePtr nodeOutputTexture(GraphNodeRef ref, int output) const;
    [[nodiscard]] std::optional<glm::mat4> nodeFaceTransform(GraphNodeRef ref, int face) const;

private:
    [[nodiscard]] const NodeResult* resultOf(GraphNodeRef ref) const;

    const PictureFindings& findings_;
    const AlgorithmGraph& graph_;
};

}  // namespace zelvo
