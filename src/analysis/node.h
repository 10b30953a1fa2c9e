#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/analyzer.h"

namespace zelvo {

struct NodeInput {
    /// The picture and what is known about it.
    Analyzer& analyzer;
    const ValueMap& parameters;
    /// Reads back the texture that a script bound to a slot, as Rgba8; null for an empty slot.
    const std::function<ImagePtr(int slot)>& boundInput;
};

/// The computation behind one node of one loaded package. It runs again only when the picture, a parameter or a bound
/// input has changed.
class Node {
public:
    virtual ~Node() = default;

    /// Nothing if there is nothing to work on.
    virtual std::optional<NodeResult> run(const NodeInput& input) = 0;

    /// Called for each picture, before the node is first asked to run on it and whether or not it ever is, to start
    /// in the background what that run would else wait for. It returns at once.
    virtual void prepare(Analyzer& /*analyzer*/) {}
};

/// Each file analysis/nodes/some_method.cpp defines `std::unique_ptr<Node> nodes::some_method()`, and the build lists
/// them here.
namespace nodes {

struct Factory {
    std::string_view method;
    std::unique_ptr<Node> (*make)();
};

std::vector<Factory> all();

}  // namespace nodes
}  // namespace zelvo
