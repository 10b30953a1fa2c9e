/*
 * Checks when the scheduler runs, prepares and silences a node. A counting node reports how often
 * it was run and prepared, and the fixture reads that report through the graph after each frame. A
 * count that stands still thus means a result was reused, and -1 means none was delivered.
 */
#include "analysis/node_scheduler.h"

#include <gmock/gmock.h>

namespace zelvo {
namespace {

// Its counts live as long as the node does, so a result also shows whether the scheduler kept the
// same node.
class Counter final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& /*input*/) override {
        return NodeResult{{{"runs", ++runs_}, {"prepared", prepared_}}};
    }
    void prepare(Analyzer& /*analyzer*/) override { ++prepared_; }

private:
    int runs_ = 0;
    int prepared_ = 0;
};

class Nodes : public testing::Test {
protected:
    static constexpr GraphNodeRef ref{"effect", "node"};

    /// The value that the node gives in the next frame; -1 for no result.
    double next(std::string_view key = "runs") {
        // Each call is one frame, so the calls in a test are steps in time and cannot be reordered
        // or dropped.
        scheduler.run(analyzer, {});
        const NodeInfoMap* info = AlgorithmFrameResult(findings, graph).nodeResultOf(ref);
        return info != nullptr ? info->real(key) : -1;
    }

    PictureFindings findings;
    Analyzer analyzer;
    // The graph comes before the scheduler, which is built on it and sees later changes to it. It
    // answers to both "effect" and "identifier".
    AlgorithmGraph graph{"effect", "identifier", {{"node", "counter"}}};
    NodeScheduler scheduler{graph,
                            {{"counter", []() -> std::unique_ptr<Node> { return std::make_unique<Counter>(); }}}};
};

TEST_F(Nodes, ComputeAgainOnlyForANewPictureOrParameter) {
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(next(), 1);
    graph.setGraphNodeFloat(ref, "angle", 2);
    EXPECT_TRUE(scheduler.pending());
    EXPECT_EQ(next(), 2);
    // Setting the value that is already there is no change, so nothing is pending.
    graph.setGraphNodeFloat(ref, "angle", 2);
    EXPECT_FALSE(scheduler.pending());
    // Setting a picture counts as a new one even when it is null.
    analyzer.setPicture(nullptr);
    EXPECT_EQ(next(), 3);
}

TEST_F(Nodes, GiveNothingWhilePausedOrOffUnderAnyNameOfTheirGraph) {
    EXPECT_EQ(next(), 1);
    graph.setGraphNodeInt({"identifier", "node"}, "base_skip_frames", -1);
    EXPECT_EQ(next(), -1);
    // An empty graph name reaches the node too. Lifting the pause is pending work, but the count
    // stays at 1: the node was not run again.
    graph.setGraphNodeInt({"", "node"}, "base_skip_frames", 0);
    EXPECT_TRUE(scheduler.pending());
    EXPECT_EQ(next(), 1);
    graph.enableGraphNode({"stranger", "node"}, false);
    EXPECT_EQ(next(), 1);
    graph.enableGraphNode(ref, false);
    EXPECT_EQ(next(), -1);
}

TEST_F(Nodes, PrepareOnceForEachPictureWhetherOrNotTheyRun) {
    graph.enableGraphNode(ref, false);
    EXPECT_EQ(next(), -1);
    EXPECT_EQ(next(), -1);
    analyzer.setPicture(nullptr);
    EXPECT_EQ(next(), -1);
    graph.enableGraphNode(ref, true);
    // Five frames have passed with two pictures, the first being the state before any was set. The
    // node was prepared once for each, although it was off both times.
    EXPECT_EQ(next("prepared"), 2);
    EXPECT_EQ(next("prepared"), 2);
}

TEST_F(Nodes, DeliverWhatTheAppGivesOnlyWhileTheyRun) {
    // The given 0.5 is a value that the counter can never produce, so it shows that the app's
    // result took the place of the node's.
    analyzer.setGiven({.nodes = {{"node", {{"runs", 0.5}}}}});
    EXPECT_EQ(next(), 0.5);
    graph.pauseGraphNode(ref, true);
    EXPECT_EQ(next(), -1);
    graph.pauseGraphNode(ref, false);
    analyzer.setGiven({.available = false});
    EXPECT_EQ(next(), -1);
    EXPECT_FALSE(scheduler.pending());
}

}  // namespace
}  // namespace zelvo
