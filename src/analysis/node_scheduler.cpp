/*
 * Each graph node is paired by index with a slot that keeps its method and last result. Running a
 * frame copies the kept result into the graph, computing it anew only when the analyzer's or the
 * node's revision has moved. The pending check compares the graph with what the last run recorded,
 * so it says nothing new about availability until the next run.
 */
#include "analysis/node_scheduler.h"

#include <algorithm>

#include "zelvo/error.h"

namespace zelvo {

NodeScheduler::NodeScheduler(AlgorithmGraph& graph, const std::vector<nodes::Factory>& methods) : graph_(graph) {
    for (const GraphNode& node : graph.nodes()) {
        Slot& slot = slots_.emplace_back();
        // The slot is added before this skip, so indices still match the graph's; such a node can
        // still get values from the app.
        if (node.method.empty()) continue;
        const auto factory = std::ranges::find(methods, node.method, &nodes::Factory::method);
        if (factory == methods.end()) throw Error("node " + node.name + " names the unknown method " + node.method);
        slot.method = factory->make();
    }
}

void NodeScheduler::run(Analyzer& analyzer, const ReadTexture& readTexture) {
    available_ = analyzer.given().available;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        GraphNode& node = graph_.nodes()[i];
        Slot& slot = slots_[i];
        if (available_ && slot.method && slot.preparedRevision != analyzer.revision()) {
            slot.method->prepare(analyzer);
            slot.preparedRevision = analyzer.revision();
        }
        slot.ran = available_ && node.running();
        // An empty analyzerRevision equals no number, so the first run computes even where both
        // node revisions are 0.
        if (slot.ran && (slot.analyzerRevision != analyzer.revision() || slot.nodeRevision != node.revision)) {
            slot.result = compute(node, slot.method.get(), analyzer, readTexture);
            slot.analyzerRevision = analyzer.revision();
            slot.nodeRevision = node.revision;
        }
        // The slot keeps its result while the node is stopped, so a restart at unchanged revisions
        // shows it without computing.
        node.result = slot.ran ? slot.result : nullptr;
    }
}

std::shared_ptr<const NodeResult> NodeScheduler::compute(const GraphNode& node, Node* method, Analyzer& analyzer,
                                                         const ReadTexture& readTexture) const {
    std::optional<NodeResult> result;
    if (method != nullptr) {
        const std::function<ImagePtr(int)> boundInput = [&](int slot) {
            const TexturePtr texture = graph_.boundInput(slot);
            return texture ? readTexture(texture) : nullptr;
        };
        result = method->run({analyzer, node.parameters, boundInput});
    }
    // The app can give values but no images, so its values are laid over what was computed.
    if (const auto given = analyzer.given().nodes.find(node.name); given != analyzer.given().nodes.end()) {
        // Without a computed result, the app's values stand alone in an empty one.
        if (!result) result.emplace();
        for (const auto& [key, datum] : given->second) result->info.set(key, Value::fromDatum(datum));
    }
    return result ? std::make_shared<NodeResult>(std::move(*result)) : nullptr;
}

bool NodeScheduler::pending() const {
    for (std::size_t i = 0; available_ && i < slots_.size(); ++i) {
        const GraphNode& node = graph_.nodes()[i];
        // A node switched on since the last run counts even at an unchanged revision, since its
        // slot did not run.
        if (node.running() && (!slots_[i].ran || slots_[i].nodeRevision != node.revision)) return true;
    }
    return false;
}

}  // namespace zelvo
