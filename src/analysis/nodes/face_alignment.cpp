/*
 * Builds one device transform per face, in the order the analyzer lists them, from the face's base
 * record and the picture's size.
 */
#include "analysis/node.h"
#include "analysis/skin/face_crop.h"

namespace zelvo::nodes {
namespace {

/// Gives the transforms that lay face patches over their faces.
class FaceAlignment final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        NodeResult result;
        for (const FaceRecords& face : *input.analyzer.faces()) {
            result.faceTransforms.push_back(FaceSquare(face.base, input.analyzer.picture().size()).deviceTransform());
        }
        // A picture without faces yields no result at all, not one with an empty list.
        if (result.faceTransforms.empty()) return std::nullopt;
        return result;
    }
};

}  // namespace

std::unique_ptr<Node> face_alignment() {
    return std::make_unique<FaceAlignment>();
}

}  // namespace zelvo::nodes
