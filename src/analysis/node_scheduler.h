#pragma once

#include "analysis/node.h"

namespace zelvo {

/// Runs the nodes of one package's graph as its scripts have switched and paused them.
class NodeScheduler {
public:
    using ReadTexture = std::function<ImagePtr(const TexturePtr&)>;

    /// Throws Error if the graph names a method that is not among the given ones.
    NodeScheduler(AlgorithmGraph& graph, const std::vector<nodes::Factory>& methods);

    /// Gives every node its result for this frame, or none.
    void run(Analyzer& analyzer, const ReadTexture& readTexture);
    /// Whether a script has asked a node for something since it last ran.
    [[nodiscard]] bool pending() const;

private:
    struct Slot {
        std::unique_ptr<Node> method;
        std::shared_ptr<const NodeResult> result;
        std::optional<std::uint64_t> analyzerRevision;
        std::optional<std::uint64_t> preparedRevision;
        std::uint64_t nodeRevision = 0;
        bool ran = false;
    };

    [[nodiscard]] std::shared_ptr<const NodeResult> compute(const GraphNode& node, Node* method, Analyzer& analyzer,
                                                            const ReadTexture& readTexture) const;

    AlgorithmGraph& graph_;
    std::vector<Slot> slots_;
    bool available_ = true;
};

}  // namespace zelvo
