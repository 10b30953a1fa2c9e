#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"

namespace zelvo::nodes {

namespace {

/// Gives the subject's mask as "rgba", white on the subject, with "valid" and the box "ltwh". A picture without a
/// subject gives a mask that holds nothing, so that whoever waits for it can stop.
class WhiteBalanceMatting final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        const auto& subject = input.analyzer.subject();
        if (!subject || !subject->mask) {
            return NodeResult{{{"rgba", imageOf(cv::Mat4b(1, 1, cv::Vec4b(0, 0, 0, 255)))}, {"valid", 0}}};
        }
        cv::Mat4b rgba;
        cv::cvtColor(viewOf(*subject->mask), rgba, cv::COLOR_GRAY2RGBA);
        const Box& box = subject->resultRect;
        return NodeResult{
            {{"rgba", imageOf(rgba)}, {"valid", 1}, {"ltwh", glm::vec4(box.x, box.y, box.width, box.height)}}};
    }
};

}  // namespace

std::unique_ptr<Node> white_balance_matting() {
    return std::make_unique<WhiteBalanceMatting>();
}

}  // namespace zelvo::nodes
