// Finds the object under a rough stroke with Rother, Kolmogorov and Blake, "GrabCut", 2004, on a small picture, and
// places its edge anew on a larger one. Each mask is answered by itself, since the canvas is what adds them up.

#include <utility>

#include <opencv2/imgproc.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"

namespace zelvo::nodes {
namespace {

constexpr int maskSlot = 1;
/// Longer sides, in pixels.
constexpr int cutSide = 224;
constexpr int fineCutSide = 320;
constexpr int matteSide = 1280;
constexpr int refitCount = 2;
/// The colour models cannot be fitted to fewer pixels.
constexpr int leastSamples = 8;
/// Specks of light or dirt inside the object are smaller than this share of it, and real openings larger.
constexpr double largestHoleShare = 0.02;

cv::Mat resized(const cv::Mat& matrix, cv::Size size) {
    cv::Mat result;
    cv::resize(matrix, result, size, 0, 0, size.width < matrix.cols ? cv::INTER_AREA : cv::INTER_LINEAR);
    return result;
}

/// The pixels that the first colour models are fitted to, in one column, with their labels. Near the stroke much of
/// what is unpainted is still the object, so a pixel counts as background the more, the further away it is.
std::pair<cv::Mat, cv::Mat> firstSamples(const cv::Mat3b& picture, const cv::Mat1b& stroke) {
    cv::Mat1f distance;
    cv::distanceTransform(~stroke, distance, cv::DIST_L2, cv::DIST_MASK_3);
    cv::normalize(distance, distance, 1, 0, cv::NORM_INF);
    cv::Mat3b colours;
    cv::Mat1b labels;
    float owed = 0;
    for (int i = 0; i < static_cast<int>(stroke.total()); ++i) {
        owed += stroke(i) != 0 ? 1 : 0.05F + distance(i) * distance(i);
        if (owed < 1) continue;
        owed -= 1;
        colours.push_back(picture(i));
        labels.push_back(static_cast<std::uint8_t>(stroke(i) != 0 ? cv::GC_PR_FGD : cv::GC_PR_BGD));
    }
    return {colours, labels};
}

/// The stroke is only probably the object, since it may well run over the object's edge.
cv::Mat1b cutAround(const cv::Mat3b& picture, const cv::Mat1b& stroke) {
    auto [colours, sampleLabels] = firstSamples(picture, stroke);
    const int painted = cv::countNonZero(stroke);
    if (painted < leastSamples || colours.rows - painted < leastSamples) return stroke;
    cv::Mat background;
    cv::Mat foreground;
    // The models start from the thread's random numbers, and the same stroke must give the same cut.
    const cv::RNG callers = std::exchange(cv::theRNG(), cv::RNG());
    cv::grabCut(colours, sampleLabels, {}, background, foreground, 0, cv::GC_INIT_WITH_MASK);
    cv::theRNG() = callers;

    cv::Mat1b labels(stroke.size(), cv::GC_PR_BGD);
    cv::grabCut(picture, labels, {}, background, foreground, 1, cv::GC_EVAL_FREEZE_MODEL);
    for (int round = 0; round < refitCount; ++round) {
        const int object = cv::countNonZero(labels == cv::GC_PR_FGD);
        if (object < leastSamples || static_cast<int>(labels.total()) - object < leastSamples) break;
        cv::grabCut(picture, labels, {}, background, foreground, 1, cv::GC_EVAL);
    }
    return labels == cv::GC_PR_FGD;
}

/// The connected parts of the mask for which `wanted` holds, given each as a mask and its area.
template <class Wanted>
cv::Mat1b partsOf(const cv::Mat1b& mask, Wanted wanted) {
    cv::Mat1i labels;
    cv::Mat1i statistics;
    cv::Mat centres;
    const int count = cv::connectedComponentsWithStats(mask, labels, statistics, centres, 4);
    cv::Mat1b parts = cv::Mat1b::zeros(mask.size());
    for (int label = 1; label < count; ++label) {
        const cv::Mat1b part = labels == label;
        if (wanted(part, statistics(label, cv::CC_STAT_AREA))) parts |= part;
    }
    return parts;
}

/// What only looks like the object, elsewhere in the picture, is dropped. Where nothing stands out, the stroke stays.
cv::Mat1b objectUnder(const cv::Mat3b& picture, const cv::Mat1b& stroke) {
    const cv::Mat1b object = partsOf(cutAround(picture, stroke),
                                     [&](const cv::Mat1b& part, int) { return cv::countNonZero(part & stroke) > 0; });
    const int area = cv::countNonZero(object);
    if (area == 0 || area == static_cast<int>(object.total())) return stroke;
    return object | partsOf(~object, [&](const cv::Mat1b&, int hole) { return hole < largestHoleShare * area; });
}

/// The colour that the marked pixels have nearby, as four channels of which the last is their weight.
cv::Mat4f colourNear(const cv::Mat3b& picture, const cv::Mat1b& marked, cv::Size size) {
    cv::Mat opaque;
    cv::cvtColor(picture, opaque, cv::COLOR_RGB2RGBA);
    cv::Mat4f weighted;
    opaque.convertTo(weighted, CV_32F, 1.0 / 255);
    weighted.setTo(0, ~marked);
    cv::GaussianBlur(weighted, weighted, {}, 2);
    return resized(weighted, size);
}

/// Near the cut, a pixel's alpha is how far its colour lies on the way from the background's to the object's, as in
/// Wang and Cohen, "Optimized Color Sampling for Robust Matting", 2007. Where those are alike, the cut stays.
cv::Mat1b matteOf(const cv::Mat4b& large, const cv::Mat3b& small, const cv::Mat1b& object) {
    cv::Mat1b inside;
    cv::Mat1b outside;
    cv::erode(object, inside, {});
    cv::erode(~object, outside, {});
    const cv::Mat4f foreground = colourNear(small, inside, large.size());
    const cv::Mat4f background = colourNear(small, outside, large.size());
    cv::Mat1b soft;
    cv::GaussianBlur(object, soft, {5, 5}, 0.9);
    cv::Mat1b matte = resized(soft, large.size());
    matte.forEach([&](std::uint8_t& alpha, const int* at) {
        if (alpha == 0 || alpha == 255) return;
        const auto colourOf = [&](const auto& pixel) {
            return cv::Vec3f(pixel[0], pixel[1], pixel[2]) / std::max<float>(pixel[3], 1e-4F);
        };
        const cv::Vec4b& pixel = large(at[0], at[1]);
        const cv::Vec4f& front = foreground(at[0], at[1]);
        const cv::Vec4f& back = background(at[0], at[1]);
        const float cut = std::clamp(4 * (static_cast<float>(alpha) / 255 - 0.5F) + 0.5F, 0.0F, 1.0F);
        const float sampled = std::min(20 * std::min(front[3], back[3]), 1.0F);
        const cv::Vec3f axis = (colourOf(front) - colourOf(back)) * sampled;
        const cv::Vec3f offset = cv::Vec3f(pixel[0], pixel[1], pixel[2]) / 255 - colourOf(back);
        constexpr float trustInCut = 0.01F;
        const float share = (offset.dot(axis) * sampled + trustInCut * cut) / (axis.dot(axis) + trustInCut);
        // Towards the rim of the band, the cut has the last word.
        const float certainty = std::min(8 * static_cast<float>(alpha) / 255, 1.0F);
        const float doubt = std::min(8 * (1 - static_cast<float>(alpha) / 255), 1.0F);
        alpha = cv::saturate_cast<std::uint8_t>(255 * std::clamp(share, 1 - doubt, certainty));
    });
    return matte;
}

/// Left, bottom, right and top in device space, with room for the spread of the matte when it is enlarged.
glm::vec4 rectangleOf(const cv::Mat1b& matte) {
    const cv::Rect box = cv::boundingRect(matte);
    const glm::vec2 size(matte.cols, matte.rows);
    return {pictureToDevice(glm::vec2(box.x - 1, box.br().y + 1) / size),
            pictureToDevice(glm::vec2(box.br().x + 1, box.y - 1) / size)};
}

class InteractiveMatting final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        // Asked for first, so that it is made while the finger is still down.
        const ImagePtr picture = input.analyzer.reducedPicture(matteSide);
        const ImagePtr mask = input.boundInput(maskSlot);
        if (!mask) return std::nullopt;

        const bool fine = input.parameters.get("model_name").text() == "rq_interactive_matting";
        cv::Mat3b small;
        cv::cvtColor(reduced(viewOf(*picture), fine ? fineCutSide : cutSide), small, cv::COLOR_RGBA2RGB);
        cv::Mat1b coverage;
        cv::extractChannel(resized(viewOf(*mask), small.size()), coverage, 0);
        double strongest = 0;
        cv::minMaxLoc(coverage, nullptr, &strongest);

        const cv::Mat1b matte = matteOf(viewOf(*picture), small, objectUnder(small, coverage > strongest / 2));
        return NodeResult{.info = {{"alpha", imageOf(matte)}, {"rect", rectangleOf(matte)}}};
    }
};

}  // namespace

std::unique_ptr<Node> interactive_matting() {
    return std::make_unique<InteractiveMatting>();
}

}  // namespace zelvo::nodes
