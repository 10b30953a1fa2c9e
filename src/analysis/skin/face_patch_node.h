#pragma once

#include "analysis/node.h"
#include "analysis/skin/face_crop.h"

namespace zelvo {

/// Gives one face patch for each of the first faces, by detection index. That of a face which cannot be worked on is
/// an empty texture.
class FacePatchNode final : public Node {
public:
    /// What to add to each colour of the crop.
    using Method = cv::Mat3f (*)(const FaceCrop&);

    FacePatchNode(Method method, int cropSide, int maxFaces)
        : method_(method), cropSide_(cropSide), maxFaces_(maxFaces) {}

    std::optional<NodeResult> run(const NodeInput& input) override;

private:
    Method method_;
    int cropSide_;
    int maxFaces_;
};

}  // namespace zelvo
