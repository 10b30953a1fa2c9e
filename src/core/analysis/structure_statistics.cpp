/*
 * Declares a pair of analysis nodes, pauses or enables them together, and uploads the images that
 * the second one delivers. A package polls takeOver, which leaves the textures as they were until
 * both images are there.
 */
#include "core/analysis/structure_statistics.h"

namespace zelvo {

std::vector<NodeDeclaration> StructureStatistics::nodes() {
    // The input node has no method, since it only feeds the other.
    return {{.name = std::string(inputNode)}, {.name = std::string(node), .method = "structure_statistics"}};
}

const NodeInfoMap* StructureStatistics::resultIn(const HostServices& host) {
    const auto result = host.currentAlgorithmResult();
    return result ? result->nodeResultOf({host.effectName(), node}) : nullptr;
}

void StructureStatistics::pause(HostServices& host, bool paused) {
    for (const std::string_view name : {inputNode, node})
        host.graph().pauseGraphNode({host.effectName(), name}, paused);
}

void StructureStatistics::enable(HostServices& host, bool enabled) {
    for (const std::string_view name : {inputNode, node})
        host.graph().enableGraphNode({host.effectName(), name}, enabled);
}

bool StructureStatistics::takeOver(const HostServices& host) {
    const NodeInfoMap* info = resultIn(host);
    if (info == nullptr) return false;
    auto histogram = info->get(histogramKey).valueOr<ImagePtr>();
    auto base = info->get(baseKey).valueOr<ImagePtr>();
    // Both are checked before either is uploaded, so the two textures come from the same result.
    if (!histogram || !base) return false;
    texH_->uploadImage(std::move(histogram));
    texS_->uploadImage(std::move(base));
    return true;
}

}  // namespace zelvo
