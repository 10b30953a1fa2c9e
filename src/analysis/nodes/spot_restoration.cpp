// Restores the painted part of a crop. Its tone is inpainted from the rim (Telea, "An Image Inpainting Technique Based
// on the Fast Marching Method", 2004). What inpainting cannot know, texture and edges, is what it would have missed at
// the most alike place nearby, which comes to the cloning of Perez, Gangnet and Blake, "Poisson Image Editing", 2003.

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
constexpr int rimPixels = 5;
// Finer than an edge is wide: along an edge that the grid does not follow, a coarser search finds only flat places.
constexpr int searchStepPixels = 2;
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

/// Marching leaves streaks and creases, which relax from coarse to fine while the rim holds still.
cv::Mat3f inpainted(const cv::Mat& crop, const cv::Mat1b& hole) {
    cv::Mat marched;
    cv::inpaint(crop, hole, marched, inpaintRadiusPixels, cv::INPAINT_TELEA);
    cv::Mat3f filled;
    marched.convertTo(filled, CV_32F);
    cv::Mat1f depth;
    cv::distanceTransform(hole, depth, cv::DIST_L2, cv::DIST_MASK_3);
    for (const double sigma : {8.0, 4.0, 2.0, 2.0, 1.0, 1.0}) {
        cv::Mat relaxed;
        cv::GaussianBlur(filled, relaxed, {}, sigma);
        relaxed.copyTo(filled, depth > sigma - 0.5);
    }
    return filled;
}

/// At most a few hundred of the mask's pixels, evenly spread.
std::vector<cv::Point> samplesOf(const cv::Mat1b& mask) {
    constexpr std::size_t sampleCount = 300;
    std::vector<cv::Point> all;
    cv::findNonZero(mask, all);
    std::vector<cv::Point> samples;
    for (std::size_t i = 0; i < all.size(); i += all.size() / sampleCount + 1) samples.push_back(all[i]);
    return samples;
}

/// The shift at which the rim is matched best, and the inside holds no surprise.
cv::Point bestSource(const cv::Mat3f& filled, const cv::Mat1b& hole, const cv::Mat1b& rim) {
    const auto mismatch = [&](const std::vector<cv::Point>& samples, cv::Point shift) {
        constexpr float unusable = 100000;
        // An even difference in tone is put right by the inpainting, and so counts for little.
        constexpr float evenDiscount = 0.8F;
        float squares = 0;
        cv::Vec3f sum;
        for (const cv::Point at : samples) {
            const bool usable = cv::Rect({}, hole.size()).contains(at + shift) && hole(at + shift) == 0;
            const cv::Vec3f apart = usable ? filled(at + shift) - filled(at) : cv::Vec3f();
            squares += usable ? apart.dot(apart) : unusable;
            sum += apart;
        }
        const auto count = static_cast<float>(samples.size() + 1);
        return (squares - evenDiscount * sum.dot(sum) / count) / count;
    };
    const std::vector<cv::Point> around = samplesOf(rim);
    const std::vector<cv::Point> within = samplesOf(hole);
    std::pair<float, cv::Point> best{std::numeric_limits<float>::max(), {}};
    const auto search = [&](cv::Point centre, int reach, int step) {
        for (int y = -reach; y <= reach; y += step) {
            for (int x = -reach; x <= reach; x += step) {
                const cv::Point shift = centre + cv::Point(x, y);
                const float cost = mismatch(around, shift) + mismatch(within, shift) / 2;
                if (cost < best.first) best = {cost, shift};
            }
        }
    };
    search({}, searchReachPixels, searchStepPixels);
    search(best.second, searchStepPixels / 2, 1);
    return best.second;
}

cv::Mat3b restored(const cv::Mat3b& crop, const cv::Mat1b& hole) {
    cv::Mat1b rim;
    cv::dilate(hole, rim, {}, {-1, -1}, rimPixels);
    rim &= ~hole;
    const cv::Mat3f filled = inpainted(crop, hole);
    const cv::Point shift = bestSource(filled, hole, rim);

    cv::Mat source;
    filled.convertTo(source, CV_8U);
    cv::warpAffine(source.clone(), source, cv::Matx23d(1, 0, -shift.x, 0, 1, -shift.y), source.size(),
                   cv::INTER_NEAREST, cv::BORDER_REFLECT);
    cv::Mat missed;
    cv::subtract(source, inpainted(source, hole), missed, cv::noArray(), CV_32F);

    // Anything much stronger than what the rim shows is a feature of the other place, and would come over as a ghost.
    cv::Scalar mean;
    cv::Scalar spread;
    cv::meanStdDev(crop, mean, spread, rim);
    const double limit = 2 + 2 * std::max({spread[0], spread[1], spread[2]});
    const cv::Mat borrowed = cv::max(cv::min(missed.reshape(1), limit), -limit);
    cv::Mat3b result;
    cv::add(filled, borrowed.reshape(3), result, cv::noArray(), CV_8U);
    return result;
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

        const auto field = [&](const char* key) { return fieldOf(payload, key).value_or(0); };
        last_ = NodeResult{
            .info = {{"crop", imageOf(restored(crop, painted > 0))},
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
