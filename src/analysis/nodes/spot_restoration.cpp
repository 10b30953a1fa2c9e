// Restores the painted part of a crop. Its tone is inpainted from the rim (Telea, "An Image Inpainting Technique Based
// on the Fast Marching Method", 2004), and its fine texture is borrowed from the most alike place nearby.

#include <charconv>

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include "analysis/matrices.h"
#include "analysis/node.h"

namespace zelvo::nodes {
namespace {

constexpr int imageSlot = 1;
constexpr int maskSlot = 2;
constexpr double inpaintRadiusPixels = 3;
/// Where tone ends and texture begins, in pixels.
constexpr double textureSigma = 2.5;
constexpr int rimPixels = 5;
constexpr int searchStepPixels = 6;
constexpr int searchReachPixels = 126;

/// The number after "key=" in a payload of such fields between semicolons.
std::optional<double> fieldOf(std::string_view payload, const std::string& key) {
    const std::string text = ";" + std::string(payload);
    const std::size_t at = text.find(";" + key + "=");
    double value = 0;
    if (at == std::string::npos) return std::nullopt;
    const auto parsed = std::from_chars(text.data() + at + key.size() + 2, text.data() + text.size(), value);
    return parsed.ec == std::errc() ? std::optional(value) : std::nullopt;
}

cv::Mat3f blurred(const cv::Mat3f& picture, double sigma) {
    cv::Mat3f result;
    cv::GaussianBlur(picture, result, {}, sigma);
    return result;
}

/// Marching leaves streaks and creases, which relax from coarse to fine while the rim holds still.
cv::Mat3f inpainted(const cv::Mat3b& crop, const cv::Mat1b& hole) {
    cv::Mat marched;
    cv::inpaint(crop, hole, marched, inpaintRadiusPixels, cv::INPAINT_TELEA);
    cv::Mat3f filled;
    marched.convertTo(filled, CV_32F);
    cv::Mat1f depth;
    cv::distanceTransform(hole, depth, cv::DIST_L2, cv::DIST_MASK_3);
    for (const double sigma : {8.0, 4.0, 2.0, 2.0, 1.0, 1.0})
        blurred(filled, sigma).copyTo(filled, depth > sigma - 0.5);
    return filled;
}

/// The shift at which the surroundings match the hole's best, and the inside has no features of its own.
cv::Point bestSource(const cv::Mat3f& tone, const cv::Mat3f& texture, const cv::Mat1b& hole) {
    cv::Mat1b withRim;
    cv::dilate(hole, withRim, {}, {-1, -1}, rimPixels);
    std::vector<cv::Point> all;
    cv::findNonZero(withRim, all);
    constexpr std::size_t sampleCount = 600;
    const cv::Rect frame({}, hole.size());
    const auto costOf = [&](cv::Point shift) {
        constexpr float unusable = 2000;
        constexpr float textureWeight = 4;
        float cost = 0;
        for (std::size_t i = 0; i < all.size(); i += all.size() / sampleCount + 1) {
            const cv::Point from = all[i] + shift;
            if (!frame.contains(from) || hole(from) != 0) {
                cost += unusable;
                continue;
            }
            const cv::Vec3f apart = tone(from) - tone(all[i]);
            cost += apart.dot(apart) + textureWeight * texture(from).dot(texture(from));
        }
        return cost;
    };

    std::pair<float, cv::Point> best{costOf({}), {}};
    for (int y = -searchReachPixels; y <= searchReachPixels; y += searchStepPixels) {
        for (int x = -searchReachPixels; x <= searchReachPixels; x += searchStepPixels) {
            if (const float cost = costOf({x, y}); cost < best.first) best = {cost, {x, y}};
        }
    }
    return best.second;
}

cv::Mat3f restored(const cv::Mat3b& crop, const cv::Mat1b& hole) {
    cv::Mat3f filled = inpainted(crop, hole);
    const cv::Mat3f tone = blurred(filled, textureSigma);
    const cv::Mat3f texture = filled - tone;
    const cv::Point shift = bestSource(tone, texture, hole);
    const cv::Rect inside = cv::Rect({}, crop.size()) & cv::Rect(-shift, crop.size());
    // What is stronger than pores and grain would come over as a ghost.
    constexpr double strongestTexture = 14;
    const cv::Mat borrowed = cv::max(cv::min(texture(inside + shift).reshape(1), strongestTexture), -strongestTexture);
    cv::add(filled(inside), borrowed.reshape(3), filled(inside), hole(inside));
    return filled;
}

class SpotRestoration final : public Node {
public:
    std::optional<NodeResult> run(const NodeInput& input) override {
        const std::string_view payload = input.parameters.get("brush_stroke").text();
        const auto revision = fieldOf(payload, "revision");
        if (!revision) return std::nullopt;
        // Every stroke has a higher revision than the one before, and is restored once.
        if (last_ && last_->info.real("commit_revision") == *revision) return last_;
        const ImagePtr image = input.boundInput(imageSlot);
        const ImagePtr mask = input.boundInput(maskSlot);
        if (!image || !mask || image->size() != mask->size()) return std::nullopt;

        cv::Mat3b crop;
        cv::cvtColor(viewOf(*image), crop, cv::COLOR_RGBA2RGB);
        cv::Mat1b painted;
        cv::extractChannel(viewOf(*mask), painted, 3);
        restored(crop, painted > 0).convertTo(crop, CV_8U);

        const auto field = [&](const char* key) { return fieldOf(payload, key).value_or(0); };
        last_ = NodeResult{
            .info = {{"crop", imageOf(crop)},
                     {"crop_rect", glm::vec4(field("crop_x"), field("crop_y"), field("crop_w"), field("crop_h"))},
                     {"valid", true},
                     {"commit_revision", *revision}}};
        return last_;
    }

private:
    std::optional<NodeResult> last_;
};

}  // namespace

std::unique_ptr<Node> spot_restoration() {
    return std::make_unique<SpotRestoration>();
}

}  // namespace zelvo::nodes
