/*
 * Keeps a package's analysis nodes with their switches, parameters and bound input textures.
 * Changes that can affect a result raise a node's revision, so comparing revisions shows whether a
 * result is out of date. The setters and find share indexOf, which gives the number of nodes for
 * an unknown reference.
 */
#include "core/analysis/algorithm_graph.h"

#include <algorithm>

namespace zelvo {

bool GraphNode::running() const {
    return enabled && parameters.real(AlgorithmGraph::baseSkipFrames) >= 0;
}

AlgorithmGraph::AlgorithmGraph(std::string effectName, std::string identifier,
                               const std::vector<NodeDeclaration>& nodes)
    : effectName_(std::move(effectName)), identifier_(std::move(identifier)) {
    for (const NodeDeclaration& node : nodes) nodes_.push_back({node});
}

void AlgorithmGraph::enableGraphNode(GraphNodeRef ref, bool enabled) {
    if (const std::size_t index = indexOf(ref); index < nodes_.size()) nodes_[index].enabled = enabled;
}

void AlgorithmGraph::setParameter(GraphNodeRef ref, std::string_view key, Value value) {
    const std::size_t index = indexOf(ref);
    if (index == nodes_.size()) return;
    GraphNode& node = nodes_[index];
    // Pausing and resuming leave the revision alone, as they don't change what the node would
    // compute.
    if (node.parameters.set(key, std::move(value)) && key != baseSkipFrames) ++node.revision;
}

void AlgorithmGraph::bindAlgorithmInput(int slot, TexturePtr texture) {
    // Binding the same texture again says that it has been drawn anew.
    if (!texture && !boundInput(slot)) return;
    inputs_[slot] = std::move(texture);
    // No record is kept of which node reads which slot, so all of them count as changed.
    for (GraphNode& node : nodes_) ++node.revision;
}

TexturePtr AlgorithmGraph::boundInput(int slot) const {
    const auto input = inputs_.find(slot);
    return input != inputs_.end() ? input->second : nullptr;
}

const GraphNode* AlgorithmGraph::find(GraphNodeRef ref) const {
    const std::size_t index = indexOf(ref);
    return index < nodes_.size() ? &nodes_[index] : nullptr;
}

std::size_t AlgorithmGraph::indexOf(GraphNodeRef ref) const {
    if (ref.graph != GraphNodeRef::defaultGraph && ref.graph != effectName_ && ref.graph != identifier_) {
        return nodes_.size();
    }
    // The first node of that name wins. If there is none, the end iterator gives nodes_.size(),
    // the same answer as for a wrong graph.
    return static_cast<std::size_t>(std::ranges::find(nodes_, ref.node, &GraphNode::name) - nodes_.begin());
}

}  // namespace zelvo
