#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace zelvo {

/// Which analyses of the picture the host runs.
struct AlgorithmRequirement {
    bool faces = false;
    bool skinMask = false;
    bool subject = false;
    bool skinUnify = false;

    AlgorithmRequirement& operator|=(const AlgorithmRequirement& other) {
        faces |= other.faces;
        skinMask |= other.skinMask;
        subject |= other.subject;
        skinUnify |= other.skinUnify;
        return *this;
    }
};

/// The graph is the effect's name, the identifier that the package declares, or the default graph.
struct GraphNodeRef {
    static constexpr std::string_view defaultGraph{};

    std::string_view graph;
    std::string_view node;
};

struct NodeDeclaration {
    std::string name;
    /// The name of the file in analysis/nodes that computes it; empty for a node that only feeds others.
    std::string method;
    ValueMap parameters;
    bool enabled = true;
};

using NodeInfoMap = ValueMap;

struct NodeResult {
    NodeInfoMap info;
    std::vector<TexturePtr> outputTextures;
    /// By face index: the matrix that places the node's image of that face over the picture.
    std::vector<glm::mat4> faceTransforms;
};

struct GraphNode : NodeDeclaration {
    /// Grows with every change of a parameter that can change the result.
    std::uint64_t revision = 0;
    /// What the node gave in this frame, if anything.
    std::shared_ptr<const NodeResult> result;

    /// Switched on and not paused.
    [[nodiscard]] bool running() const;
};

/// The analysis nodes of one package as its scripts have set them. A reference to an unknown node is ignored.
class AlgorithmGraph {
public:
    /// The parameter that pauses a node at -1 and runs it in every frame at 0.
    static constexpr std::string_view baseSkipFrames = "base_skip_frames";

    AlgorithmGraph(std::string effectName, std::string identifier, const std::vector<NodeDeclaration>& nodes);

    void enableGraphNode(GraphNodeRef ref, bool enabled);
    void setGraphNodeInt(GraphNodeRef ref, std::string_view key, int value) { setParameter(ref, key, value); }
    void setGraphNodeFloat(GraphNodeRef ref, std::string_view key, double value) { setParameter(ref, key, value); }
    void setGraphNodeText(GraphNodeRef ref, std::string_view key, std::string_view text) {
        setParameter(ref, key, text);
    }
    void pauseGraphNode(GraphNodeRef ref, bool paused) { setGraphNodeInt(ref, baseSkipFrames, paused ? -1 : 0); }

    /// The nodes read the texture as it is after the frame that binds it. Null empties the slot.
    void bindAlgorithmInput(int slot, TexturePtr texture);
    [[nodiscard]] TexturePtr boundInput(int slot) const;

    [[nodiscard]] const GraphNode* find(GraphNodeRef ref) const;
    [[nodiscard]] std::vector<GraphNode>& nodes() { return nodes_; }
    [[nodiscard]] const std::vector<GraphNode>& nodes() const { return nodes_; }

private:
    void setParameter(GraphNodeRef ref, std::string_view key, Value value);
    [[nodiscard]] std::size_t indexOf(GraphNodeRef ref) const;

    std::string effectName_;
    std::string identifier_;
    std::vector<GraphNode> nodes_;
    std::map<int, TexturePtr> inputs_;
};

}  // namespace zelvo
